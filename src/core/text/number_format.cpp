// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/number_format.h"

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace hexoria {

namespace {

// Digits and decimal exponent of |value| rounded to 15 significant digits, trailing zeros dropped.
void SignificantDigits(double value, std::string& digits, int& exponent) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
  // buffer: d.dddddddddddddde±XX
  digits.clear();
  const char* p = buffer;
  for (; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') digits += *p;
  exponent = *p == 'e' ? std::atoi(p + 1) : 0;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

}  // namespace

std::string FormatNumber(double value, const std::string& decimalSeparator) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  if (value == 0.0) return "0";
  std::string digits;
  int exponent = 0;
  SignificantDigits(value, digits, exponent);
  if (digits == "0") return "0";
  std::string out;
  if (value < 0) out += '-';
  const int count = static_cast<int>(digits.size());
  if (exponent < 0) {
    out += "0" + decimalSeparator + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
  } else if (exponent + 1 >= count) {
    out += digits + std::string(static_cast<size_t>(exponent + 1 - count), '0');
  } else {
    out += digits.substr(0, static_cast<size_t>(exponent + 1)) + decimalSeparator +
           digits.substr(static_cast<size_t>(exponent + 1));
  }
  return out;
}

double RoundDigits(double x, int d) {
  const double f = std::pow(10.0, d);
  const int saved = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const double q = std::nearbyint(x / f);
  std::fesetround(saved);
  return q * f;
}

std::string GroupDigits(const std::string& text, const std::string& separator) {
  // Groups are counted in characters: a UTF-8 character of several bytes counts once.
  std::vector<std::string> chars;
  for (size_t i = 0; i < text.size();) {
    size_t length = 1;
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    if (lead >= 0xF0) length = 4;
    else if (lead >= 0xE0) length = 3;
    else if (lead >= 0xC0) length = 2;
    chars.push_back(text.substr(i, length));
    i += length;
  }
  std::string r;
  size_t rest = chars.size();
  while (rest > 3) {
    r = chars[rest - 3] + chars[rest - 2] + chars[rest - 1] + r;
    rest -= 3;
    r = separator + r;
  }
  std::string head;
  for (size_t i = 0; i < rest; ++i) head += chars[i];
  return head + r;
}

}  // namespace hexoria

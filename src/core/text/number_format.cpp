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

namespace {

// Ten to the power d, exact to the last bit where a double can hold it: the system's pow is not
// correctly rounded everywhere (Windows' gives 1e-5 one bit off), and a rounded figure must come out
// the same on every system.
double PowerOfTen(int d) {
  static constexpr double kUp[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  static constexpr double kDown[] = {1e-0, 1e-1, 1e-2, 1e-3, 1e-4, 1e-5, 1e-6, 1e-7, 1e-8, 1e-9, 1e-10, 1e-11, 1e-12, 1e-13, 1e-14, 1e-15, 1e-16, 1e-17, 1e-18, 1e-19, 1e-20, 1e-21, 1e-22};
  if (d >= 0 && d <= 22) return kUp[d];
  if (d < 0 && d >= -22) return kDown[-d];
  return std::pow(10.0, d);
}

}  // namespace

double RoundDigits(double x, int d) {
  const double f = PowerOfTen(d);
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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/text_conversion.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "text/day_numbers.h"

namespace hexoria {

// A single shared, mutable instance is created on first use. Changing a separator here changes
// every later float, currency, date and time conversion, for both reading and writing.
XmlFormatSettings& CurrentXmlFormatSettings() {
  static XmlFormatSettings settings;
  return settings;
}

namespace {

[[noreturn]] void NotInteger(std::string_view text) {
  throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Parses as the integer conversion of the original platform: magnitude limits are the caller's.
// Returns the value as unsigned magnitude with its sign; `hex` tells which limit applies.
struct Parsed {
  bool negative = false;
  bool hex = false;
  uint64_t magnitude = 0;
};

// Only leading blanks are skipped. A sign may come before the hex prefix, as in "-$1F" or "+0x10".
// Text that ends after the blanks, sign or prefix fails, and so does any trailing blank.
Parsed ParseInteger(std::string_view text, uint64_t decimalLimit, uint64_t hexLimit) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  Parsed p;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) p.negative = text[i++] == '-';
  if (i < text.size() && text[i] == '$') {
    p.hex = true, ++i;
  } else if (i < text.size() && (text[i] == 'x' || text[i] == 'X')) {
    p.hex = true, ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    p.hex = true, i += 2;
  }
  if (i >= text.size()) NotInteger(text);
  const uint64_t limit = p.hex ? hexLimit : decimalLimit;
  const unsigned base = p.hex ? 16 : 10;
  for (; i < text.size(); ++i) {
    const int d = p.hex ? HexDigit(text[i]) : (text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : -1);
    if (d < 0) NotInteger(text);
    // Checks before multiplying that magnitude * base + d cannot pass the limit. With the decimal
    // limit 2147483648 and magnitude 214748364, d = 8 passes because (2147483648 - 8) / 10 =
    // 214748364, but d = 9 fails.
    if (p.magnitude > (limit - static_cast<uint64_t>(d)) / base) NotInteger(text);
    p.magnitude = p.magnitude * base + static_cast<uint64_t>(d);
  }
  return p;
}

}  // namespace

int32_t StrToInt32(std::string_view text) {
  // Fast path for the plain non-negative decimals that make up nearly every document.
  if (!text.empty() && text.size() <= 9) {
    // At most nine digits stay below 999999999, so the value fits without overflow checks. A sign,
    // blank or prefix sends the text to the full parser.
    uint32_t v = 0;
    bool plain = true;
    for (char c : text) {
      if (c < '0' || c > '9') {
        plain = false;
        break;
      }
      v = v * 10 + static_cast<uint32_t>(c - '0');
    }
    if (plain) return static_cast<int32_t>(v);
  }
  // The decimal limit allows 2147483648 so that "-2147483648" parses; the positive case is
  // rejected below. The hex limit accepts any 32-bit pattern.
  const Parsed p = ParseInteger(text, 2147483648ull, 0xFFFFFFFFull);
  if (p.hex) {
    const uint32_t bits = static_cast<uint32_t>(p.magnitude);
    const int32_t value = static_cast<int32_t>(bits);
    // Hex magnitudes are bit patterns: "$FFFFFFFF" gives -1. A minus sign negates the pattern
    // modulo 2^32, so "-$FFFFFFFF" gives 1.
    return p.negative ? static_cast<int32_t>(0u - bits) : value;
  }
  if (!p.negative && p.magnitude > 2147483647ull) NotInteger(text);
  return p.negative ? static_cast<int32_t>(-static_cast<int64_t>(p.magnitude)) : static_cast<int32_t>(p.magnitude);
}

int64_t StrToInt64(std::string_view text) {
  const Parsed p = ParseInteger(text, 9223372036854775808ull, 0xFFFFFFFFFFFFFFFFull);
  if (p.hex) {
    const uint64_t bits = p.negative ? 0 - p.magnitude : p.magnitude;
    return static_cast<int64_t>(bits);
  }
  if (!p.negative && p.magnitude > 9223372036854775807ull) NotInteger(text);
  // 2^63 cannot be negated as an int64, so that magnitude maps straight to INT64_MIN.
  if (p.negative) return p.magnitude == 9223372036854775808ull ? INT64_MIN : -static_cast<int64_t>(p.magnitude);
  return static_cast<int64_t>(p.magnitude);
}

std::string FloatToText(double value) {
  char buf[64];
  // %.15G chooses fixed or exponent form with 15 significant digits and an uppercase E. For
  // example, 1.5e15 prints as "1.5E+15", which the loop turns into "1,5E15" with the default
  // comma.
  std::snprintf(buf, sizeof buf, "%.15G", value);
  std::string s;
  for (const char* c = buf; *c; ++c) {
    if (*c == '.') {
      s += CurrentXmlFormatSettings().decimalSeparator;
    } else if (*c == '+') {
      continue;  // "1E15", not "1E+15"
    } else if (*c == '0' && !s.empty() && (s.back() == 'E' || (s.back() == '-' && s.size() > 1 && s[s.size() - 2] == 'E'))) {
      continue;  // no leading zeros in the exponent
    } else {
      s += *c;
    }
  }
  return s;
}

double TextToFloat(std::string_view text) {
  std::string s(text);
  const auto start = s.find_first_not_of(' ');
  const auto end = s.find_last_not_of(' ');
  s = start == std::string::npos ? std::string() : s.substr(start, end - start + 1);
  bool ok = !s.empty();
  for (char& c : s) {
    // Only the configured separator becomes '.'. With the default comma, a text that uses '.'
    // fails. Letters other than e and E also fail, so "inf" and "nan" are rejected.
    if (c == CurrentXmlFormatSettings().decimalSeparator) {
      c = '.';
    } else if (!((c >= '0' && c <= '9') || c == '-' || c == '+' || c == 'e' || c == 'E')) {
      ok = false;
    }
  }
  double value = 0;
  if (ok) {
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole text must be consumed and the result must be finite. An out-of-range exponent such
    // as "1e400" sets an error code and fails.
    ok = ec == std::errc() && ptr == s.data() + s.size() && std::isfinite(value);
  }
  if (!ok) throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
  return value;
}

std::string CurrencyToText(int64_t scaled) {
  const bool negative = scaled < 0;
  const uint64_t mag = negative ? 0 - static_cast<uint64_t>(scaled) : static_cast<uint64_t>(scaled);
  std::string s = negative ? "-" : "";
  s += std::to_string(mag / 10000);
  uint64_t frac = mag % 10000;
  if (frac != 0) {
    // Adding 10000 pads the fraction to four digits before the leading 1 is cut off. For example,
    // 15000 gives frac 5000, which becomes "5" and then "1,5", and -50 gives "-0,005".
    std::string digits = std::to_string(frac + 10000).substr(1);
    while (digits.back() == '0') digits.pop_back();
    s += CurrentXmlFormatSettings().decimalSeparator;
    s += digits;
  }
  return s;
}

int64_t TextToCurrency(std::string_view text) {
  const double v = TextToFloat(text);
  const double scaled = std::nearbyint(v * 10000.0);
  // The bound stays below the int64 maximum so the cast is defined. An infinite product fails the
  // comparison and throws.
  if (!(std::fabs(scaled) < 9.2e18)) throw EConvertError("'" + std::string(text) + "' is not a valid currency value");
  return static_cast<int64_t>(scaled);
}

namespace {


[[noreturn]] void NotDate(std::string_view text) {
  throw EConvertError("'" + std::string(text) + "' is not a valid date and time");
}

std::string Two(int64_t v) {
  std::string s = v < 10 ? "0" : "";
  s += std::to_string(v);
  return s;
}

// Reads unsigned numbers separated by `sep`; returns how many were read.
int ReadNumbers(std::string_view s, char sep, int64_t* out, int maxCount) {
  int count = 0;
  size_t i = 0;
  while (i < s.size() && count < maxCount) {
    size_t j = i;
    int64_t v = 0;
    while (j < s.size() && s[j] >= '0' && s[j] <= '9' && j - i < 9) v = v * 10 + (s[j++] - '0');
    if (j == i) return -1;
    out[count++] = v;
    // Success needs the text to end right after a number. A trailing separator, an empty field or
    // more than maxCount numbers ends in -1.
    if (j == s.size()) return count;
    if (s[j] != sep) return -1;
    i = j + 1;
  }
  return i >= s.size() ? -1 : -1;
}

double ParseDatePart(std::string_view text, std::string_view part) {
  int64_t n[3];
  // Exactly three numbers are read as day, month and year. A text with a time after a blank fails
  // here, because the blank is not the separator.
  if (ReadNumbers(part, CurrentXmlFormatSettings().dateSeparator, n, 3) != 3) NotDate(text);
  const int64_t day = n[0], month = n[1], year = n[2];
  if (year > 9999 || month > 12 || day > 31) NotDate(text);
  const CivilDate date{static_cast<int>(year), static_cast<int>(month), static_cast<int>(day)};
  if (!IsValidDate(date)) NotDate(text);
  return static_cast<double>(DayNumberOfDate(date));
}

double ParseTimePart(std::string_view text, std::string_view part) {
  int64_t n[3] = {0, 0, 0};
  const int count = ReadNumbers(part, CurrentXmlFormatSettings().timeSeparator, n, 3);
  // Takes two or three numbers, and missing seconds stay 0. So "14:30" gives 52200 / 86400, about
  // 0.6042.
  if (count < 2 || n[0] > 23 || n[1] > 59 || n[2] > 59) NotDate(text);
  return (static_cast<double>(n[0]) * 3600 + static_cast<double>(n[1]) * 60 + static_cast<double>(n[2])) / 86400.0;
}

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

}  // namespace

std::string DateToText(double days) {
  if (!std::isfinite(days) || std::fabs(days) > 3.0e6) return "";
  // Uses floor rather than truncation, so -0.25 belongs to day -1.
  const CivilDate date = DateOfDayNumber(static_cast<int64_t>(std::floor(days)));
  const char sep = CurrentXmlFormatSettings().dateSeparator;
  return Two(date.day) + sep + Two(date.month) + sep + std::to_string(date.year);
}

std::string TimeToText(double days) {
  if (!std::isfinite(days) || std::fabs(days) > 3.0e6) return "";
  const double frac = days - std::floor(days);
  // Rounds to whole seconds. A fraction within half a second of midnight would give 86400, so it
  // is held at 23:59:59 instead of wrapping. Hours are not padded: 0.25 gives "6:00:00".
  int64_t seconds = static_cast<int64_t>(std::llround(frac * 86400.0));
  if (seconds >= 86400) seconds = 86399;
  const char sep = CurrentXmlFormatSettings().timeSeparator;
  return std::to_string(seconds / 3600) + sep + Two(seconds / 60 % 60) + sep + Two(seconds % 60);
}

std::string DateTimeToText(double days) {
  std::string s = DateToText(days);
  if (std::isfinite(days) && days != std::floor(days)) {
    s += ' ';
    s += TimeToText(days);
  }
  return s;
}

double TextToDate(std::string_view text) { return ParseDatePart(text, Trimmed(text)); }

double TextToTime(std::string_view text) { return ParseTimePart(text, Trimmed(text)); }

double TextToDateTime(std::string_view text) {
  const std::string_view s = Trimmed(text);
  // Splits at the first blank. Without a blank the text must be a date alone; with one, the rest,
  // after any further blanks, must be a time.
  const size_t blank = s.find(' ');
  if (blank == std::string_view::npos) return ParseDatePart(text, s);
  return ParseDatePart(text, s.substr(0, blank)) + ParseTimePart(text, Trimmed(s.substr(blank + 1)));
}

}  // namespace hexoria

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace hexoria {

// A text that does not convert to the value asked for ("'7a' is not a valid integer value").
// Not an EXMLException: the reader wraps it where the element name is known.
class EConvertError : public std::runtime_error {
 public:
  explicit EConvertError(const std::string& message) : std::runtime_error(message) {}
};

// The user's formats that floating-point, currency, date and time texts follow. Documents hold
// none of these kinds; the defaults are those of a Russian system.
struct XmlFormatSettings {
  char decimalSeparator = ',';
  char dateSeparator = '.';
  char timeSeparator = ':';
};
XmlFormatSettings& CurrentXmlFormatSettings();

// A 32-bit integer: optional leading blanks, optional sign, decimal digits, or hexadecimal digits
// after "$", "x" or "0x" (either case; hexadecimal up to FFFFFFFF wraps to negative values).
// Anything else throws EConvertError "'<text>' is not a valid integer value".
int32_t StrToInt32(std::string_view text);
// The same for 64-bit integers.
int64_t StrToInt64(std::string_view text);

// General format with 15 significant digits and the decimal separator of the settings.
std::string FloatToText(double value);
double TextToFloat(std::string_view text);

// Currency: a 64-bit integer scaled by 10000, written with up to four decimals.
std::string CurrencyToText(int64_t scaled);
int64_t TextToCurrency(std::string_view text);

// Day numbers counted from 1899-12-30, the fraction being the time of day.
std::string DateTimeToText(double days);  // the time is left out at midnight
std::string DateToText(double days);
std::string TimeToText(double days);
double TextToDateTime(std::string_view text);
double TextToDate(std::string_view text);  // a text with a time of day fails
double TextToTime(std::string_view text);

}  // namespace hexoria

// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "text/number_format.h"

namespace hexoria {
namespace {

// The separator stands for the decimal point, -0.0 prints as "0", and no exponent form is used
// even for 1e-20. At most 15 significant digits are kept, so the float 0.8 shows its widened
// digits and 123456789012345678 ends in "346000".
TEST(NumberFormat, ShortestDecimalWithTheGivenSeparator) {
  struct Case {
    double value;
    const char* text;
  };
  for (Case c : {Case{84.5, "84,5"}, Case{0, "0"}, Case{-0.0, "0"}, Case{5, "5"}, Case{-22, "-22"},
                 Case{0.8f, "0,800000011920929"}, Case{0.1 + 0.2, "0,3"}, Case{1234567, "1234567"},
                 Case{1e15, "1000000000000000"}, Case{123456789012345678.0, "123456789012346000"},
                 Case{0.00001, "0,00001"}, Case{-0.0125, "-0,0125"}, Case{2.0 / 3, "0,666666666666667"},
                 Case{12.8, "12,8"}, Case{1e-20, "0,00000000000000000001"}})
    EXPECT_EQ(FormatNumber(c.value, ","), c.text) << c.value;
  EXPECT_EQ(FormatNumber(84.5, "."), "84.5");
}

// A negative d keeps -d digits after the point, so -4 gives 1.2346. Exact halves go to the even
// neighbour: 2.5 → 2, 3.5 → 4, -2.5 → -2.
TEST(NumberFormat, RoundDigitsTiesToEven) {
  struct Case {
    double x;
    int d;
    double expected;
  };
  for (Case c : {Case{2.5, 0, 2}, Case{3.5, 0, 4}, Case{-2.5, 0, -2}, Case{0.0166666, -2, 0.02},
                 Case{0.800000011920929, -4, 0.8}, Case{1.23456, -4, 1.2346}, Case{-22.4, 0, -22},
                 Case{12.345678, -5, 12.34568}})
    EXPECT_DOUBLE_EQ(RoundDigits(c.x, c.d), c.expected) << c.x << " " << c.d;
}

// Groups of three are counted in UTF-8 characters: "абвг" is eight bytes but four characters, so
// only one separator goes in, after "а".
TEST(NumberFormat, GroupDigitsCountsCharactersFromTheRight) {
  EXPECT_EQ(GroupDigits("1234567", ","), "1,234,567");
  EXPECT_EQ(GroupDigits("123", ","), "123");
  EXPECT_EQ(GroupDigits("", ","), "");
  EXPECT_EQ(GroupDigits("1000", " "), "1 000");
  EXPECT_EQ(GroupDigits("1234", "."), "1.234");
  EXPECT_EQ(GroupDigits("123456", " "), "123 456");
  EXPECT_EQ(GroupDigits("абвг", "."), "а.бвг");
}

}  // namespace
}  // namespace hexoria

// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "persistence/cp1251.h"
#include "persistence/fast_strings.h"
#include "persistence/text_conversion.h"
#include "persistence/xml_works.h"

namespace hexoria {
namespace {

struct EscapeCase {
  std::string utf8;
  std::string escaped;
};

class EscapeTest : public ::testing::TestWithParam<EscapeCase> {};

// Text is converted to Windows-1251 first, so each Cyrillic letter becomes one byte and one
// reference.
TEST_P(EscapeTest, WritesWindows1251ReferencesAndReadsThemBack) {
  const EscapeCase& c = GetParam();
  EXPECT_EQ(EscapeText(Utf8ToCp1251(c.utf8)), c.escaped);
  EXPECT_EQ(Cp1251ToUtf8(UnescapeText(c.escaped)), c.utf8);
}

// Letters, digits and the characters of the fourth case pass unchanged. Every other printable
// ASCII character, each control character and each byte from 0x80 becomes "&#x", two uppercase
// hexadecimal digits and ";".
INSTANTIATE_TEST_SUITE_P(
    Texts, EscapeTest,
    ::testing::Values(EscapeCase{"a<b & c", "a&#x3C;b &#x26; c"},
                      EscapeCase{"Имя Игрока", "&#xC8;&#xEC;&#xFF; &#xC8;&#xE3;&#xF0;&#xEE;&#xEA;&#xE0;"},
                      EscapeCase{"Ёё№—«»", "&#xA8;&#xB8;&#xB9;&#x97;&#xAB;&#xBB;"},
                      EscapeCase{"!,-./:;=[\\]_ 09AZaz", "!,-./:;=[\\]_ 09AZaz"},
                      EscapeCase{"\"#$%&'()*+<>?@^`{|}~", "&#x22;&#x23;&#x24;&#x25;&#x26;&#x27;&#x28;&#x29;&#x2A;&#x2B;"
                                                          "&#x3C;&#x3E;&#x3F;&#x40;&#x5E;&#x60;&#x7B;&#x7C;&#x7D;&#x7E;"},
                      EscapeCase{"a\tb\x7f", "a&#x09;b&#x7F;"}));

// Feeds all 256 byte values. The escaped text must hold only ASCII bytes, and converting to UTF-8
// and back must return every byte.
TEST(EscapeTest, EveryByteFrom128UpIsAReferenceAndAFileStaysAscii) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const std::string escaped = EscapeText(all);
  for (char c : escaped) ASSERT_LT(static_cast<unsigned char>(c), 128);
  EXPECT_NE(escaped.find("&#xFF;"), std::string::npos);
  EXPECT_NE(escaped.find("&#x80;"), std::string::npos);
  EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(all)), all);  // the table is a bijection, 0x98 included
}

TEST(EscapeTest, CharactersWithoutAWindows1251FormBecomeQuestionMarks) {
  EXPECT_EQ(Utf8ToCp1251("日本 x €"), "?? x \x88");
  EXPECT_EQ(Utf8ToCp1251("\xC3"), "?");      // cut sequence
  EXPECT_EQ(Utf8ToCp1251("\xC0\x80"), "?");  // overlong NUL
}

struct UnescapeCase {
  std::string raw;
  std::string result;
};

class UnescapeTest : public ::testing::TestWithParam<UnescapeCase> {};

TEST_P(UnescapeTest, DecodesAsTheFormatDoes) { EXPECT_EQ(UnescapeText(GetParam().raw), GetParam().result); }

// A reference is decoded only in the form lowercase "&#x", two hexadecimal digits and any sixth
// character, with all six consumed; uppercase X, named, decimal and shorter forms stay as they
// are. Blanks are trimmed at both ends. CDATA markers are dropped in either letter case, their
// content kept untrimmed and undecoded, and an unclosed CDATA gives "". In "&#x4&#x31;Z" the inner
// reference decodes to "1", completing "&#x41", whose sixth character "Z" is consumed, giving "A".
INSTANTIATE_TEST_SUITE_P(
    Texts, UnescapeTest,
    ::testing::Values(UnescapeCase{"&#x41;", "A"}, UnescapeCase{"&#x41,", "A"},       // the sixth character is consumed
                      UnescapeCase{"&#X41;", "&#X41;"}, UnescapeCase{"&amp;", "&amp;"},
                      UnescapeCase{"&#65;", "&#65;"}, UnescapeCase{"&#x41", "&#x41"},  // shorter than six: never decoded
                      UnescapeCase{"x&#x41", "x&#x41"},                                // no character after the digits
                      UnescapeCase{"  \t a b \r\n", "a b"}, UnescapeCase{"   ", ""},
                      UnescapeCase{"<![CDATA[ x ]]>", " x "}, UnescapeCase{"<![cdata[&#x41;]]>", "&#x41;"},
                      UnescapeCase{"<![CDATA[", ""},
                      UnescapeCase{"&#x26;#x41;", "&#x41;"},      // a decoded "&" left of the rest is not read again
                      UnescapeCase{"&#x4&#x31;Z", "A"},           // ... but a decoded digit right of an "&#x4" is
                      UnescapeCase{"&#x20;a&#x20;", "a"}));       // decoded blanks are trimmed too

// The two characters after "&#x" go to the integer reader with a "$" prefix, so its error quotes
// "$G1".
TEST(UnescapeTest, BadHexadecimalDigitsAreAConversionError) {
  try {
    UnescapeText("ab&#xG1;");
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "'$G1' is not a valid integer value");
  }
}

struct SearchCase {
  std::string text;
  std::string pattern;
  size_t start;
  size_t forward;
  size_t backward;
};

class SearchTest : public ::testing::TestWithParam<SearchCase> {};

// Positions are 1-based and 0 means not found. Forward gives the first match starting at or after
// start; backward gives the last match starting at or before start, or searches from the end when
// start is 0. In "abcabc" from 2, forward finds 4 and backward finds 1. Matches may overlap, case
// counts, and an empty pattern never matches.
TEST_P(SearchTest, FindsTheFirstAndLastOccurrence) {
  const SearchCase& c = GetParam();
  EXPECT_EQ(SearchForward(c.text, c.pattern, c.start), c.forward);
  EXPECT_EQ(SearchBackward(c.text, c.pattern, c.start), c.backward);
}

// "<Sota>" stands at positions 101 and 207, after 100 a's, the tag's six characters and 100 b's.
// Start 300 lies past the 212 characters, so only the backward search finds a match.
const std::string kLong = std::string(100, 'a') + "<Sota>" + std::string(100, 'b') + "<Sota>";

INSTANTIATE_TEST_SUITE_P(Texts, SearchTest,
                         ::testing::Values(SearchCase{"abcabc", "abc", 1, 1, 1}, SearchCase{"abcabc", "abc", 2, 4, 1},
                                           SearchCase{"abcabc", "abc", 4, 4, 4}, SearchCase{"abcabc", "abc", 5, 0, 4},
                                           SearchCase{"abcabc", "abc", 0, 1, 4},  // start 0: backward from the end
                                           SearchCase{"abcabc", "", 1, 0, 0}, SearchCase{"ab", "abc", 1, 0, 0},
                                           SearchCase{"aaaa", "aa", 2, 2, 2}, SearchCase{"abcABC", "ABC", 1, 4, 0},
                                           SearchCase{kLong, "<Sota>", 1, 101, 0}, SearchCase{kLong, "<Sota>", 102, 207, 101},
                                           SearchCase{kLong, "<Sota>", 300, 0, 207}));

struct ElementCase {
  std::string text;
  std::string name;
  size_t start;
  std::string content;
  size_t after;
};

class ExtractElementTest : public ::testing::TestWithParam<ElementCase> {};

// p is a 1-based start. On success it moves just past the closing tag; on failure the result is ""
// and p becomes 0.
TEST_P(ExtractElementTest, FindsTheContentWithNestingCounted) {
  const ElementCase& c = GetParam();
  size_t p = c.start;
  EXPECT_EQ(ExtractElement(c.text, c.name, p), c.content);
  EXPECT_EQ(p, c.after);
}

// In "<a>1</a><a>2</a>" from 2 the search skips the first element, takes "2" and sets p to 17,
// just after the 16th character. Nested same-name tags are counted, so "<a><a>x</a></a>" yields
// the inner element whole. Attributes, self-closing or differently cased tags, an empty name,
// start 0 and a start past the last element all fail.
INSTANTIATE_TEST_SUITE_P(
    Texts, ExtractElementTest,
    ::testing::Values(ElementCase{"<a>1</a><a>2</a>", "a", 1, "1", 9}, ElementCase{"<a>1</a><a>2</a>", "a", 2, "2", 17},
                      ElementCase{"<a><a>x</a></a>y", "a", 1, "<a>x</a>", 16},
                      ElementCase{"<a><b><a></a></b></a>", "a", 1, "<b><a></a></b>", 22},
                      ElementCase{"<a>open", "a", 1, "", 0}, ElementCase{"<a x=\"1\">v</a>", "a", 1, "", 0},
                      ElementCase{"<a/>", "a", 1, "", 0}, ElementCase{"<A>v</A>", "a", 1, "", 0},
                      ElementCase{"<a>v</a>", "", 1, "", 0}, ElementCase{"<a>v</a>", "a", 0, "", 0},
                      ElementCase{"<a>v</a>", "a", 8, "", 0}));

// p is 1-based and ends just past the closing delimiter: "<" at 2 and ">" at 5 give "ab" and p =
// 6.
TEST(ExtractBetweenTest, TakesTheTextBetweenDelimiters) {
  size_t p = 1;
  EXPECT_EQ(ExtractBetween("x<ab>y<cd>", "<", ">", p), "ab");
  EXPECT_EQ(p, 6u);
  EXPECT_EQ(ExtractBetween("x<ab>y<cd>", "<", ">", p), "cd");
  EXPECT_EQ(p, 11u);
  EXPECT_EQ(ExtractBetween("x<ab>y<cd>", "<", ">", p), "");  // p beyond the text
  EXPECT_EQ(p, 0u);
  p = 1;
  EXPECT_EQ(ExtractBetween("x<ab", "<", ">", p), "");
  EXPECT_EQ(p, 0u);
  p = 1;
  // Empty content with p = 4 tells an empty match apart from a failure, where p is 0.
  EXPECT_EQ(ExtractBetween("x<>", "<", ">", p), "");
  EXPECT_EQ(p, 4u);
}

struct RootCase {
  std::string text;
  bool found;
  std::string content;
};

class FindRootTest : public ::testing::TestWithParam<RootCase> {};

// The root name matches without regard to case. A declaration, a DOCTYPE or other elements may
// come before it, but a comment or processing instruction before it, or an unclosed root, leaves
// it not found.
TEST_P(FindRootTest, SkipsWhatComesBeforeTheRoot) {
  bool found = false;
  EXPECT_EQ(FindRootContent(GetParam().text, "Sota-list", &found), GetParam().content);
  EXPECT_EQ(found, GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FindRootTest,
    ::testing::Values(RootCase{"<?xml version = \"1.0\"?><Sota-list>c</Sota-list>", true, "c"},
                      RootCase{"<Sota-list>c</Sota-list>", true, "c"}, RootCase{"<sota-list>c</sota-list>", true, "c"},
                      RootCase{"<Other>x</Other><Sota-list>c</Sota-list>", true, "c"},
                      RootCase{"<!DOCTYPE d [<!ENTITY e \"<\">]><Sota-list>c</Sota-list>", true, "c"},
                      RootCase{"<!-- note --><Sota-list>c</Sota-list>", false, ""},
                      RootCase{"<?pi x?><Sota-list>c</Sota-list>", false, ""},
                      RootCase{"<Other>x</Other>", false, ""}, RootCase{"", false, ""},
                      RootCase{"<Sota-list>c", false, ""}, RootCase{"<Sota-list></Sota-list>", true, ""}));

// Leading blanks and a sign are allowed. "$", "0x" and "X" mark hexadecimal, which wraps into 32
// bits so that "$FFFFFFFF" is -1, but a ninth digit is refused. Trailing characters, decimal
// values past INT32_MAX, bare prefixes and doubled or spaced signs all throw, and the message
// quotes the input exactly.
TEST(IntegerTextTest, ReadsDecimalAndHexadecimalFormsOnly) {
  EXPECT_EQ(StrToInt32("7"), 7);
  EXPECT_EQ(StrToInt32("  -12"), -12);
  EXPECT_EQ(StrToInt32("+5"), 5);
  EXPECT_EQ(StrToInt32("$1F"), 31);
  EXPECT_EQ(StrToInt32("0x1f"), 31);
  EXPECT_EQ(StrToInt32("X1F"), 31);
  EXPECT_EQ(StrToInt32("$FFFFFFFF"), -1);
  EXPECT_EQ(StrToInt32("-2147483648"), INT32_MIN);
  EXPECT_EQ(StrToInt32("2147483647"), INT32_MAX);
  for (const char* bad : {"", " ", "7a", "7 ", "2147483648", "$", "0x", "1.5", "$100000000", "--1", "- 1"}) {
    try {
      StrToInt32(bad);
      ADD_FAILURE() << bad;
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.what(), "'" + std::string(bad) + "' is not a valid integer value");
    }
  }
}

}  // namespace
}  // namespace hexoria

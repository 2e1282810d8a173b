// SPDX-License-Identifier: GPL-3.0-or-later
#include "service/orma_base64.h"

#include <gtest/gtest.h>

namespace hexoria {
namespace {

TEST(OrmaBase64, EncodeGroupsAndRows) {
  struct Case {
    std::string input;
    int charInRow;
    std::string encoded;
  };
  const Case cases[] = {
      {"abc", 0, "YWJj"},
      {"ab", 0, "YWI="},
      {"a", 0, "YQ=="},
      {"abcdef", 4, "YWJj\r\nZGVm"},           // no line break after the last row
      {"abcdefg", 4, "YWJj\r\nZGVm\r\nZw=="},  // the last row holds the rest
      {"abcdef", 260, "YWJj\r\nZGVm"},         // only the low byte counts
      {"abcdef", 256, "YWJjZGVm"},
      {"abc", 8, "YWJj"},
      {"\xff\xfe\xfd", 0, "//79"},
  };
  for (const Case& c : cases) {
    TOrmaBase64 base64;
    base64.CharInRow = c.charInRow;
    EXPECT_EQ(base64.EncodeText(c.input), c.encoded) << c.input << " in rows of " << c.charInRow;
    EXPECT_EQ(base64.TextOut(), c.encoded);
  }
}

TEST(OrmaBase64, DecodeSkipsForeignCharactersAndKeepsPartialGroups) {
  struct Case {
    std::string input;
    std::string decoded;
  };
  const Case cases[] = {
      {"YWJj", "abc"},
      {"YW Jj", "abc"},
      {"YWJj\r\nZGVm", "abcdef"},
      {"YWI=", "ab"},
      {"YQ==", "a"},
      {"YWI", "ab"},
      {"YQ", "a"},
      {"Y", ""},
      {"YWJjZ", "abc"},
      {"*Y!W?J.j", "abc"},
      {"YQ==YWJj", "aabc"},
      {"//79", "\xff\xfe\xfd"},
      {"====", ""},
      {"\xd0\x90YWJj", "abc"},  // a Cyrillic letter is two foreign bytes
  };
  for (const Case& c : cases) {
    TOrmaBase64 base64;
    EXPECT_EQ(base64.DecodeText(c.input), c.decoded) << c.input;
    EXPECT_EQ(base64.TextOut(), c.decoded);
  }
}

TEST(OrmaBase64, EmptyInputTakesTextProperty) {
  TOrmaBase64 base64;
  EXPECT_EQ(base64.EncodeText(""), "");
  base64.Text = "abc";
  EXPECT_EQ(base64.EncodeText(""), "YWJj");
  base64.Text = "YWJj";
  EXPECT_EQ(base64.DecodeText(), "abc");
  EXPECT_EQ(base64.EncodeText("ab"), "YWI=");  // a given input wins over Text
}

TEST(OrmaBase64, EveryByteRoundTrips) {
  std::string all;
  for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
  for (size_t length : {size_t{1}, size_t{2}, size_t{3}, size_t{255}, size_t{256}}) {
    TOrmaBase64 base64;
    base64.CharInRow = 76;
    const std::string input = all.substr(0, length);
    EXPECT_EQ(base64.DecodeText(base64.EncodeText(input)), input) << length;
  }
}

TEST(OrmaBase64, StrictForm) {
  for (const char* good : {"", "YWJj", "YWI=", "YQ==", "YWJjZGVm", "+/+/"})
    EXPECT_TRUE(TOrmaBase64::IsStrict(good)) << good;
  for (const char* bad : {"YWJ", "YW Jj", "YWJj\r\n", "Y===", "YQ=a", "=YWJ", "YW=j", "Y\xd0\x90j"})
    EXPECT_FALSE(TOrmaBase64::IsStrict(bad)) << bad;
}

}  // namespace
}  // namespace hexoria

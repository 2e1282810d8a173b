// SPDX-License-Identifier: GPL-3.0-or-later
// Texts of a document as windows and pictures show them, and the warning about absurd ones.
#include <gtest/gtest.h>

#include "document/document_values.h"
#include "document/sota_collection.h"
#include "text/shown_text.h"

namespace hexoria {
namespace {

std::string Repeat(const std::string& piece, size_t times) {
  std::string text;
  for (size_t i = 0; i < times; ++i) text += piece;
  return text;
}

// A text longer than maxChars keeps maxChars − 1 characters and gains "…", so the result never
// exceeds maxChars. A two-byte Cyrillic letter counts as one character, each byte that is not
// valid UTF-8 counts as one, and a limit of 0 gives "".
TEST(ShownTextTest, LongTextsKeepTheirBeginningAndWholeCharacters) {
  const struct {
    std::string text;
    size_t maxChars;
    std::string shown;
  } cases[] = {
      {"", 5, ""},
      {"abcde", 5, "abcde"},
      {"abcdef", 5, "abcd…"},
      {Repeat("я", 5), 5, Repeat("я", 5)},  // ten bytes, five characters
      {Repeat("я", 6), 5, Repeat("я", 4) + "…"},
      {"ab" + Repeat("я", 10), 4, "abя…"},
      {std::string(16 * 1024 * 1024, 'a'), kShownTextChars, std::string(kShownTextChars - 1, 'a') + "…"},
      {"abc\xff\xfe\xfd", 4, "abc…"},  // bytes that are no UTF-8 count as characters
      {"abcdef", 0, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ShownText(c.text, c.maxChars), c.shown) << c.text.substr(0, 20);
}

// Only texts longer than kAbsurdTextBytes are listed; the 65537 in the message shows that limit is
// 65536, and a text of exactly that length passes. Player fields are listed before settlements. A
// settlement's name is quoted cut to 40 characters, and the full warning stays under 2000 bytes
// despite the 16 MiB text.
TEST(ShownTextTest, AbsurdlyLongTextsAreListedWithValuesOutsideTheModel) {
  TSotaCollection doc;
  doc.NewDocument();
  EXPECT_EQ(ValuesOutsideModelWarning(doc, "doc.xml"), "");
  doc.Adresses[2] = std::string(kAbsurdTextBytes, 'a');  // long, but not absurd
  doc.SotaNames[1] = std::string(kAbsurdTextBytes + 1, 'b');
  doc.WorldName = std::string(16 * 1024 * 1024, 'w');
  const std::vector<ValueOutsideModel> found = FindValuesOutsideModel(doc);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].where, "игрок");
  EXPECT_EQ(found[0].what, "текст WorldName длиной 16777216 байт (бывает не больше 65536; показано только начало)");
  EXPECT_EQ(found[1].where, "поселение 1 «" + std::string(39, 'b') + "…»");
  EXPECT_EQ(found[1].what, "текст SotaName1 длиной 65537 байт (бывает не больше 65536; показано только начало)");
  EXPECT_LT(ValuesOutsideModelWarning(doc, "doc.xml").size(), 2000u);
}

}  // namespace
}  // namespace hexoria

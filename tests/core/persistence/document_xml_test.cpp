// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "document/default_geography.h"
#include "persistence/cp1251.h"
#include "persistence/text_conversion.h"
#include "persistence/xml_works.h"
#include "persistence_fixtures.h"

namespace hexoria {
namespace {

std::vector<std::string> SplitCrLf(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      return lines;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
}

std::string Escaped(const std::string& utf8) { return EscapeText(Utf8ToCp1251(utf8)); }

std::string IntArrayLine(const std::string& name, const std::string& bounds, int count, const std::string& value) {
  std::string line = "<" + name + "><VariantType>8195</VariantType><VariantData><VariantType>8195</VariantType>" + bounds +
                     "<VariantArrayElements>";
  for (int k = 0; k < count; ++k) {
    line += "<ArrayElement" + std::to_string(k) + ">" + value + "</ArrayElement" + std::to_string(k) + ">";
  }
  return line + "</VariantArrayElements></VariantData></" + name + ">";
}

// The lines of a new document, put together from the layout of the format rather than by the writer.
std::vector<std::string> ExpectedNewDocumentLines() {
  const char* colonies[] = {"Первая колония", "Вторая колония", "Третья колония", "Четвертая колония", "Пятая колония",
                            "Шестая колония", "Седьмая колония", "Восьмая колония", "Девятая колония"};
  std::vector<std::string> l;
  l.push_back("<?xml version = \"1.0\"?><Sota-list><AdressSota>1.1.1</AdressSota>");
  for (int k = 1; k <= 9; ++k) l.push_back("<AdressSota" + std::to_string(k) + ">1.1.1</AdressSota" + std::to_string(k) + ">");
  l.push_back("<FileVersion>1.18</FileVersion>");
  l.push_back("<HowSotas>3</HowSotas>");
  l.push_back(IntArrayLine("NaukaLevel", "<DimCount>1</DimCount><DimBound1>1:5</DimBound1>", 5, "1"));
  l.push_back("<PlayerName>&#xC8;&#xEC;&#xFF; &#xC8;&#xE3;&#xF0;&#xEE;&#xEA;&#xE0;</PlayerName>");
  l.push_back(IntArrayLine("PrihodArray",
                           "<DimCount>3</DimCount><DimBound1>1:10</DimBound1><DimBound2>1:5</DimBound2><DimBound3>1:2</DimBound3>",
                           100, "0"));
  l.push_back("<RasaPlayer>0</RasaPlayer>");
  l.push_back("<ReligionPlayer>0</ReligionPlayer>");
  l.push_back("<SotaIndex>0</SotaIndex>");
  l.push_back("<SotaName>&#xC3;&#xEB;&#xE0;&#xE2;&#xED;&#xE0;&#xFF; &#xF1;&#xEE;&#xF2;&#xE0;</SotaName>");
  for (int k = 1; k <= 9; ++k) {
    l.push_back("<SotaName" + std::to_string(k) + ">" + Escaped(colonies[k - 1]) + "</SotaName" + std::to_string(k) + ">");
  }
  l.push_back(IntArrayLine("SpisokArt", "<DimCount>2</DimCount><DimBound1>0:0</DimBound1><DimBound2>1:3</DimBound2>", 3, "0"));
  l.push_back("<SpisokArtCount>0</SpisokArtCount>");
  l.push_back(IntArrayLine("TowerArray", "<DimCount>2</DimCount><DimBound1>1:200</DimBound1><DimBound2>1:2</DimBound2>", 400, "0"));
  l.push_back(IntArrayLine("TowerArrayWar", "<DimCount>2</DimCount><DimBound1>1:100</DimBound1><DimBound2>1:2</DimBound2>", 200, "0"));
  l.push_back("<WorldName>&#xD1;&#xF4;&#xE5;&#xF0;&#xE0; &#xCE;&#xF0;&#xE8;&#xEE;&#xED;&#xE0;</WorldName>");
  for (int item = 0; item < 4620; ++item) {
    l.push_back("<Sota><Art1>0</Art1>");
    l.push_back("<Art2>0</Art2>");
    l.push_back("<Art3>0</Art3>");
    l.push_back("<Art4>0</Art4>");
    l.push_back("<MaxArt>1</MaxArt>");
    l.push_back("<N>" + CellKeyOfIndex(item % 462) + "</N>");
    l.push_back("<TypeR>6</TypeR>");
    l.push_back("<TypeZ>" + std::to_string(DefaultGeography(item % 462)) + "</TypeZ>");
    l.push_back("</Sota>");
  }
  l.push_back("</Sota-list>");
  return l;
}

TEST(DocumentXmlTest, NewDocumentIsWrittenAsTheFormatsLinesTwiceIdentically) {
  TSotaCollection doc;
  doc.NewDocument();
  const std::string text = FileText(doc);
  const std::vector<std::string> lines = SplitCrLf(text);
  const std::vector<std::string> expected = ExpectedNewDocumentLines();
  ASSERT_EQ(lines.size(), 41614u);
  ASSERT_EQ(expected.size(), 41614u);
  for (size_t i = 0; i < lines.size(); ++i) ASSERT_EQ(lines[i], expected[i]) << "line " << i + 1;
  EXPECT_EQ(text.substr(text.size() - 14), "\r\n</Sota-list>");  // no break after the last line
  for (char c : text) ASSERT_LT(static_cast<unsigned char>(c), 128);
  EXPECT_EQ(FileText(doc), text);
  // The stored fixture (what the format's users hold) is the same bytes.
  EXPECT_EQ(testing::ReadBytes(testing::DataFile("documents/new_document.xml")), text);
}

// A recovery copy is written on a worker thread while the window's thread reads or saves: both
// threads must get the same texts as one thread alone (the sanitizer build watches the rest).
TEST(DocumentXmlTest, WritingAndReadingOnTwoThreadsAtOnceGiveTheSameTexts) {
  // The stored bytes, not FileText: both threads then meet the property tables for the first time.
  const std::string text = testing::ReadBytes(testing::DataFile("documents/new_document.xml"));
  std::string written[2];
  bool readBack[2] = {true, true};
  auto work = [&](int t) {
    for (int i = 0; i < 5; ++i) {
      TSotaCollection copy;
      copy.NewDocument();
      ReadFromText(copy, text);
      written[t] = FileText(copy);
      readBack[t] = readBack[t] && written[t] == text;
    }
  };
  std::thread a(work, 0);
  std::thread b(work, 1);
  a.join();
  b.join();
  EXPECT_TRUE(readBack[0]);
  EXPECT_TRUE(readBack[1]);
}

TEST(DocumentXmlTest, EveryWrittenDocumentReadsBackToTheSameValues) {
  const TSotaCollection full = testing::FullDocument();
  TSotaCollection read;
  read.NewDocument();
  ReadFromText(read, FileText(full));
  EXPECT_TRUE(read == full);
  EXPECT_EQ(read.PlayerName, "Игрок <№1> & \"друзья\"");
  EXPECT_EQ(read.SpisokArt.At({300, 3}), 300);
  EXPECT_EQ(FileText(read), FileText(full));
}

// A small document around one cell, for the reading cases below.
std::string Doc(const std::string& props, const std::string& cells) {
  return "<?xml version = \"1.0\"?><Sota-list>" + props + cells + "</Sota-list>";
}

struct ReadCase {
  const char* name;
  std::string text;
  std::string player;  // PlayerName after reading (it starts as "before")
  std::vector<std::string> keys;
  int firstTypeR;      // TypeR of the first cell, -1 when there is none
};

class DocumentReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(DocumentReadTest, ReadsAsTheFormatPrescribes) {
  const ReadCase& c = GetParam();
  TSotaCollection doc;
  doc.PlayerName = "before";
  doc.AddCell("old", 1, 1, 0, 0, 0, 0);
  ReadFromText(doc, c.text);
  EXPECT_EQ(doc.PlayerName, c.player);
  std::vector<std::string> keys;
  for (size_t i = 0; i < doc.Count(); ++i) keys.push_back(doc.ItemAt(i).N);
  EXPECT_EQ(keys, c.keys);
  if (c.firstTypeR >= 0 && doc.Count() > 0) EXPECT_EQ(doc.ItemAt(0).TypeR, c.firstTypeR);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DocumentReadTest,
    ::testing::Values(
        ReadCase{"Trimmed", Doc("<PlayerName> \t x y \r\n</PlayerName>", "<Sota><TypeR> 7 </TypeR><N>1_1</N></Sota>"), "x y", {"1_1"}, 7},
        ReadCase{"BlanksOnly", Doc("<PlayerName>   </PlayerName>", ""), "", {}, -1},
        ReadCase{"EmptyKeepsValue", Doc("<PlayerName></PlayerName>", ""), "before", {}, -1},
        ReadCase{"Hexadecimal", Doc("", "<Sota><TypeR>$1F</TypeR></Sota><Sota><TypeR>0x1F</TypeR></Sota>"), "before", {"", ""}, 31},
        ReadCase{"UnknownSkippedWhole", Doc("<Colour><Colour>1</Colour><PlayerName>no</PlayerName></Colour>", "<Sota><N>a</N></Sota>"), "before", {"a"}, 0},
        ReadCase{"CaseOfProperties", Doc("<playername>Test</playername>", "<sota><N>x</N></sota>"), "Test", {}, -1},
        ReadCase{"LowerCaseRoot", "<sota-list><PlayerName>r</PlayerName></sota-list>", "r", {}, -1},
        ReadCase{"OtherRoot", "<Other><PlayerName>r</PlayerName></Other>", "before", {}, -1},
        ReadCase{"NoFile", "", "before", {}, -1},
        ReadCase{"Doctype", "<!DOCTYPE x [<!ENTITY a \"b\">]><Sota-list><PlayerName>d</PlayerName></Sota-list>", "d", {}, -1},
        ReadCase{"CommentHidesRoot", "<!-- c --><Sota-list><PlayerName>d</PlayerName></Sota-list>", "before", {}, -1},
        ReadCase{"UnclosedInCell",
                 Doc("", "<Sota><N>a</N><MaxArt>2<TypeR>3</TypeR></Sota><Sota><N>b</N><TypeR>4</TypeR></Sota>"), "before", {"a", "b"}, 0},
        ReadCase{"References", Doc("<PlayerName>&#x41;&#x42, &#X43; &amp;</PlayerName>", ""), "AB &#X43; &amp;", {}, -1},
        ReadCase{"Cdata", Doc("<PlayerName><![CDATA[ x ]]></PlayerName>", ""), " x ", {}, -1},
        ReadCase{"Interleaved",
                 Doc("<PlayerName>p1</PlayerName><Sota><N>a</N></Sota><PlayerName>p2</PlayerName><PlayerName></PlayerName>",
                     "<Sota><N>b</N></Sota>"), "p2", {"a", "b"}, -1},
        ReadCase{"AttributesEndContent", Doc("<PlayerName>p</PlayerName><Sota x=\"1\"><N>a</N></Sota><WorldName>w</WorldName>", ""), "p", {}, -1},
        ReadCase{"RawCyrillicBytes", Doc("<PlayerName>\xC8\xEC\xFF</PlayerName>", ""), "Имя", {}, -1}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

TEST(DocumentReadErrorTest, ConversionErrorsNameTheElementInsideCellsOnly) {
  TSotaCollection doc;
  try {
    ReadFromText(doc, Doc("", "<Sota><N>a</N></Sota><Sota><N>b</N><TypeR>7a</TypeR></Sota><Sota><N>c</N></Sota>"));
    FAIL();
  } catch (const EXMLException& e) {
    EXPECT_STREQ(e.what(), "('7a' is not a valid integer value)Error Processing XML - TypeR");
  }
  // Reading stopped there: the cells before it stay, the rest are missing.
  ASSERT_EQ(doc.Count(), 2u);
  EXPECT_EQ(doc.ItemAt(1).N, "b");
  try {
    ReadFromText(doc, Doc("<HowSotas>x</HowSotas>", ""));
    FAIL();
  } catch (const EXMLException&) {
    FAIL() << "the collection's own errors are not wrapped";
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "'x' is not a valid integer value");
  }
  try {
    ReadFromText(doc, Doc("", "<Sota><N>&#xZZ;abc</N></Sota>"));
    FAIL();
  } catch (const EXMLException& e) {
    EXPECT_STREQ(e.what(), "('$ZZ' is not a valid integer value)Error Processing XML - N");
  }
}

TEST(DocumentReadErrorTest, NulByteEndsAFile) {
  testing::ScratchDir dir;
  const std::string path = dir.File("nul.xml");
  testing::WriteBytes(path, std::string("<Sota-list><PlayerName>a</PlayerName>") + '\0' + "<WorldName>w</WorldName></Sota-list>");
  TSotaCollection doc;
  doc.PlayerName = "before";
  ReadFromFile(doc, path);  // the root is no longer closed: nothing is read
  EXPECT_EQ(doc.PlayerName, "before");
  ReadFromFile(doc, dir.File("missing.xml"));  // no file: an empty text, no error
  EXPECT_EQ(doc.Count(), 0u);
}

}  // namespace
}  // namespace hexoria

// SPDX-License-Identifier: GPL-3.0-or-later
// What a document that opens may still hold that the user must hear about (values outside the
// data model, a newer format, elements this version does not know), and refusals that say what is
// really wrong and where.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/cli.h"
#include "document/document_values.h"
#include "persistence/document_file.h"
#include "persistence/xml_works.h"
#include "persistence_fixtures.h"

namespace hexoria {
namespace {

using testing::NewDocumentText;
using testing::ReadBytes;
using testing::Replaced;
using testing::ScratchDir;
using testing::WriteBytes;

// The warning of a text that loads; "(refused) ..." with the message when it does not.
std::string WarningOf(const std::string& text, TSotaCollection* loaded = nullptr) {
  TSotaCollection doc;
  doc.NewDocument();
  std::string warning;
  try {
    LoadDocumentText(text, "doc.xml", doc, &warning);
  } catch (const EXMLException& e) {
    return std::string("(refused) ") + e.what();
  }
  if (loaded) *loaded = doc;
  return warning;
}

std::string RefusalOf(const std::string& text) {
  TSotaCollection doc;
  doc.NewDocument();
  try {
    LoadDocumentText(text, "doc.xml", doc);
  } catch (const EXMLException& e) {
    return e.what();
  }
  return "(loaded)";
}

struct Damage {
  const char* name;
  std::string text;
  std::string place;  // the line the warning names, after "— "
};

class ValuesOutsideModelTest : public ::testing::TestWithParam<Damage> {};

const std::string kHome = "поселение 0 «Главная сота»";
// Row 3 of the resource tower is slot 3 of settlement 0: elements 2 (code) and 202 (resource).
const std::string kTowerRow = "<ArrayElement2>0</ArrayElement2>";

// One changed value is named with its place, kept as read, and never passes in silence.
TEST_P(ValuesOutsideModelTest, IsNamedWithItsPlaceAndKept) {
  TSotaCollection loaded;
  const std::string warning = WarningOf(GetParam().text, &loaded);
  EXPECT_EQ(warning.rfind("В документе \"doc.xml\" есть значения, которых программа не записывает (", 0), 0u) << warning;
  EXPECT_NE(warning.find("\n— " + GetParam().place), std::string::npos) << warning;
  EXPECT_NE(warning.find("Значения оставлены как прочитаны."), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ValuesOutsideModelTest,
    ::testing::Values(
        Damage{"OneChangedByteInACell", Replaced(NewDocumentText(), "</TypeR>", "</TypeQ>", "<N>1_5</N>"),
               kHome + ", ячейка 1_5: назначение TypeR = 0 (бывает 1 .. 11)"},
        Damage{"SmallestInteger", Replaced(NewDocumentText(), "<TypeR>6</TypeR>", "<TypeR>-2147483648</TypeR>", "<N>2_7</N>"),
               kHome + ", ячейка 2_7: назначение TypeR = -2147483648 (бывает 1 .. 11)"},
        Damage{"Geography", Replaced(NewDocumentText(), "<TypeZ>", "<TypeZ>9", "<N>3_28</N>"),
               kHome + ", ячейка 3_28: география TypeZ = 9"},
        Damage{"Capacity", Replaced(NewDocumentText(), "<MaxArt>1</MaxArt>", "<MaxArt>5</MaxArt>"),
               kHome + ", ячейка 1_1: число мест MaxArt = 5 (бывает 1 .. 4)"},
        Damage{"LocalArtifact", Replaced(NewDocumentText(), "<Art3>0</Art3>", "<Art3>43</Art3>"),
               kHome + ", ячейка 1_1: артефакт Art3 = 43 (бывает 0, 1 .. 42, 101 .. 103)"},
        Damage{"SphereBeyondTheLast", Replaced(NewDocumentText(), "<Art1>0</Art1>", "<Art1>104</Art1>", "<N>1_1</N>"),
               kHome + ", ячейка 1_2: артефакт Art1 = 104 (бывает 0, 1 .. 42, 101 .. 103)"},
        Damage{"TowerCode", Replaced(NewDocumentText(), kTowerRow, "<ArrayElement2>127</ArrayElement2>", "<TowerArray>"),
               "башня артефактов, " + kHome + ", место 3 (строка 3): код артефакта 127 (бывает 0, 1 .. 126, 300, 301)"},
        Damage{"TowerResourceOfAFilledSlot",
               Replaced(NewDocumentText(), kTowerRow, "<ArrayElement2>300</ArrayElement2>", "<TowerArray>"),
               "башня артефактов, " + kHome + ", место 3 (строка 3): ресурс 0 (бывает 1 .. 5)"},
        Damage{"WarClass", Replaced(NewDocumentText(), "<ArrayElement100>0</ArrayElement100>", "<ArrayElement100>5</ArrayElement100>", "<TowerArrayWar>"),
               "военная башня, " + kHome + ", место 1 (строка 1): класс 5 (бывает 1 .. 4)"},
        Damage{"Race", Replaced(NewDocumentText(), "<RasaPlayer>0</RasaPlayer>", "<RasaPlayer>4</RasaPlayer>"),
               "игрок: раса RasaPlayer = 4 (бывает 0 .. 3)"},
        Damage{"LongNameOfASettlement",
               Replaced(NewDocumentText(), "<SotaName3>", "<SotaName3>" + std::string(70000, 'x')),
               "поселение 3 «" + std::string(39, 'x') + "…»: текст SotaName3 длиной 70027 байт (бывает не больше 65536; "
               "показано только начало)"},
        Damage{"LongWorldName", Replaced(NewDocumentText(), "<WorldName>", "<WorldName>" + std::string(65537, 'w')),
               "игрок: текст WorldName длиной 65560 байт"}),
    [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

// An archive entry is checked against the family its category names.
TEST(ValuesOutsideModelTest, ArchiveEntriesAndTheCountOfPlaces) {
  TSotaCollection doc;
  doc.NewDocument();
  doc.SpisokArtCount = 3;
  doc.SpisokArt = Variant::IntArray({{0, 3}, {1, 3}});
  const int entries[3][3] = {{103, 5, 1}, {126, 6, 2}, {55, 4, 3}};  // a sound one, a bad resource, a bad war code
  for (int row = 1; row <= 3; ++row)
    for (int col = 1; col <= 3; ++col) doc.SpisokArt.Set({row, col}, entries[row - 1][col - 1]);
  for (int cell = 0; cell < 7; ++cell) doc.ItemAt(static_cast<size_t>(cell)).MaxArt = 0;
  const std::string warning = ValuesOutsideModelWarning(doc, "doc.xml");
  EXPECT_EQ(warning.rfind("В документе \"doc.xml\" есть значения, которых программа не записывает (9 мест)", 0), 0u)
      << warning;
  EXPECT_NE(warning.find("\n— и ещё 4;"), std::string::npos) << warning;
  const std::vector<ValueOutsideModel> found = FindValuesOutsideModel(doc);
  ASSERT_EQ(found.size(), 9u);
  EXPECT_EQ(found[7].where + ": " + found[7].what, "архив артефактов, запись 2: ресурс 6 (бывает 1 .. 5)");
  EXPECT_EQ(found[8].where + ": " + found[8].what,
            "архив артефактов, запись 3: код артефакта 55 (в категории 3 бывает 1 .. 54)");
  doc.NewDocument();
  EXPECT_EQ(ValuesOutsideModelWarning(doc, "doc.xml"), "");
}

// A document of a later format opens with a warning; its unknown elements survive a save.
TEST(DocumentWarningsTest, NewerVersionsAndUnknownElements) {
  for (const char* version : {"1.19", "9.99", "2.0", "1.18.1"}) {
    EXPECT_TRUE(IsNewerFileVersion(version)) << version;
    const std::string warning =
        WarningOf(Replaced(NewDocumentText(), "<FileVersion>1.18</FileVersion>", std::string("<FileVersion>") + version + "</FileVersion>"));
    EXPECT_EQ(warning, std::string("Документ \"doc.xml\" записан более новой версией программы (формат ") + version +
                           ", а эта версия знает форматы до 1.18). Если сохранить его этой версией, может пропасть "
                           "то, что добавила новая версия.");
  }
  for (const char* version : {"1.18", "1.17", "1.9", "", "abc", "1.", "1..2"}) EXPECT_FALSE(IsNewerFileVersion(version)) << version;
  EXPECT_EQ(WarningOf(NewDocumentText()), "");

  // Unknown elements anywhere in the document's own content are written back in the order of names.
  std::string text = Replaced(NewDocumentText(), "<AdressSota>", "<Zeta>z<Inner>1</Inner></Zeta>\r\n<AdressSota>");
  text = Replaced(text, "</Sota>\r\n<Sota>", "</Sota>\r\n<Alpha>a</Alpha><HowSotasExtra>7</HowSotasExtra>\r\n<Sota>");
  TSotaCollection loaded;
  EXPECT_EQ(WarningOf(text, &loaded),
            "В документе \"doc.xml\" есть элементы, которых эта версия не знает: <Zeta>, <Alpha>, <HowSotasExtra>. Они "
            "сохранятся в файле без изменений.");
  std::string expected = Replaced(NewDocumentText(), "<FileVersion>", "<Alpha>a</Alpha>\r\n<FileVersion>");
  expected = Replaced(expected, "<NaukaLevel>", "<HowSotasExtra>7</HowSotasExtra>\r\n<NaukaLevel>");
  expected = Replaced(expected, "</WorldName>\r\n", "</WorldName>\r\n<Zeta>z<Inner>1</Inner></Zeta>\r\n");
  EXPECT_EQ(FileText(loaded), expected);
  TSotaCollection again;
  WarningOf(FileText(loaded), &again);
  EXPECT_EQ(FileText(again), expected);
  // A new document forgets them.
  loaded.NewDocument();
  EXPECT_EQ(FileText(loaded), NewDocumentText());
}

// The command-line tool prints the same warning on standard error and still does its work.
TEST(DocumentWarningsTest, TheCommandLineToolPrintsTheWarning) {
  ScratchDir dir;
  WriteBytes(dir.File("doc.xml"), Replaced(NewDocumentText(), "</TypeR>", "</TypeQ>", "<N>1_5</N>"));
  std::ostringstream out, err;
  ASSERT_EQ(cli::Run({"convert", dir.File("doc.xml"), dir.File("copy.xml")}, out, err), 0) << err.str();
  EXPECT_EQ(err.str(), Replaced(WarningOf(ReadBytes(dir.File("doc.xml"))), "\"doc.xml\"", "\"" + dir.File("doc.xml") + "\"") + "\n");
}

struct Refusal {
  const char* name;
  std::string text;
  std::string message;
};

class RefusalTest : public ::testing::TestWithParam<Refusal> {};

// A refusal says what is wrong and where; the format's own English words stay first where they were.
TEST_P(RefusalTest, SaysWhatIsWrongAndWhere) { EXPECT_EQ(RefusalOf(GetParam().text), GetParam().message); }

const std::string kHalf = NewDocumentText().substr(0, NewDocumentText().size() / 2);
const size_t kNulAt = NewDocumentText().find("<N>1_9</N>");

INSTANTIATE_TEST_SUITE_P(
    Texts, RefusalTest,
    ::testing::Values(
        Refusal{"Truncated", kHalf,
                "Файл \"doc.xml\" обрезан или повреждён: элемент Sota-list не закрыт (нет тега </Sota-list>)."},
        Refusal{"NulByte", Replaced(NewDocumentText(), "<N>1_9</N>", std::string("\0", 1) + "N>1_9</N>"),
                "Файл \"doc.xml\" обрезан или повреждён: элемент Sota-list не закрыт (нет тега </Sota-list>). В файле "
                "нулевой байт (позиция " + std::to_string(kNulAt) +
                    "): текст документа на нём заканчивается, поэтому файл, видимо, повреждён."},
        Refusal{"AttributeOnACell", Replaced(NewDocumentText(), "<Sota>", "<Sota id=\"1\">"),
                "Документ \"doc.xml\" повреждён: в нём 0 ячеек вместо 4620. Чтение остановилось на ячейке 1 (ключ 1_1) "
                "поселения 0: тег <Sota id=\"1\"> с атрибутами или пробелами (элементы документа пишутся без них)."},
        Refusal{"SelfClosingCellLater", Replaced(NewDocumentText(), "<Sota><Art1>0</Art1>\r\n<Art2>0</Art2>\r\n<Art3>0</Art3>\r\n<Art4>0</Art4>\r\n<MaxArt>1</MaxArt>\r\n<N>1_4</N>",
                                                  "<Sota/><Sota><Art1>0</Art1>\r\n<Art2>0</Art2>\r\n<Art3>0</Art3>\r\n<Art4>0</Art4>\r\n<MaxArt>1</MaxArt>\r\n<N>1_4</N>"),
                "Документ \"doc.xml\" повреждён: в нём 3 ячеек вместо 4620. Чтение остановилось на ячейке 4 (ключ 1_4) "
                "поселения 0: тег <Sota/> в сокращённой форме (элементы документа пишутся парой тегов)."},
        Refusal{"CellWithoutKey", Replaced(NewDocumentText(), "<MaxArt>1</MaxArt>", "<MaxArt>1", "<N>1_3</N>"),
                "Документ \"doc.xml\" повреждён: ячейка 4 поселения 0 без ключа: элемента N в ней нет, или её чтение "
                "остановилось раньше него (незакрытый элемент внутри ячейки), ожидался ключ \"1_4\"."},
        Refusal{"HexInACell", Replaced(NewDocumentText(), "<TypeR>6</TypeR>", "<TypeR>$ZZ</TypeR>", "<N>1_5</N>"),
                "('$ZZ' is not a valid integer value)Error Processing XML - TypeR\nЯчейка 5 (ключ 1_5) поселения 0, "
                "элемент TypeR: значение «$ZZ» не является целым числом (32 бита)."},
        Refusal{"TooLargeInACell", Replaced(NewDocumentText(), "<MaxArt>1</MaxArt>", "<MaxArt>2147483648</MaxArt>", "<N>2_1</N>"),
                "('2147483648' is not a valid integer value)Error Processing XML - MaxArt\nЯчейка 219 (ключ 2_2) "
                "поселения 0, элемент MaxArt: значение «2147483648» не является целым числом (32 бита)."},
        Refusal{"DocumentElement", Replaced(NewDocumentText(), "<HowSotas>3</HowSotas>", "<HowSotas>three</HowSotas>"),
                "'three' is not a valid integer value\nЭлемент HowSotas документа: значение «three» не является целым "
                "числом (32 бита)."},
        Refusal{"ArrayBeyondItsText", Replaced(NewDocumentText(), "<DimBound1>1:200</DimBound1>", "<DimBound1>1:2000000000</DimBound1>"),
                "Массив объявляет 4000000000 элементов, а его текст вмещает не больше 464\nЭлемент TowerArray документа."}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hexoria

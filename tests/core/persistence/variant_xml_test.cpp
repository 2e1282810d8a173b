// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "document/sota_collection.h"
#include "persistence/text_conversion.h"
#include "persistence/xml_variants.h"
#include "persistence/xml_works.h"

namespace hexoria {
namespace {

// A one-dimension array with bounds 1:5 and every element 1. The type code appears both before and
// inside VariantData, and elements are numbered from 0 whatever the lower bound.
constexpr const char* kNaukaText =
    "<VariantType>8195</VariantType><VariantData><VariantType>8195</VariantType><DimCount>1</DimCount><DimBound1>1:5</DimBound1>"
    "<VariantArrayElements><ArrayElement0>1</ArrayElement0><ArrayElement1>1</ArrayElement1><ArrayElement2>1</ArrayElement2>"
    "<ArrayElement3>1</ArrayElement3><ArrayElement4>1</ArrayElement4></VariantArrayElements></VariantData>";

TEST(VariantXmlTest, IntegerArrayIsWrittenAndReadExactly) {
  // IntArray takes the bounds of each dimension and a value for every element.
  const Variant nauka = Variant::IntArray({{1, 5}}, 1);
  EXPECT_EQ(VariantText(nauka), kNaukaText);
  // Variant{} as the current value has another shape, so a new array is built from the text alone.
  const Variant read = ReadVariant(kNaukaText, Variant{});
  EXPECT_EQ(read, nauka);
}

// Elements are numbered with the first index varying fastest. Element (i, j) within bounds
// {1,200},{1,2} gets (i - 1) + 200 * (j - 1), so (3,1) is 2, (3,2) is 2 + 200 = 202, (200,2) is
// 199 + 200 = 399 and (1,2) is 200.
TEST(VariantXmlTest, StorageNumbersPutTheFirstIndexFastest) {
  Variant tower = Variant::IntArray({{1, 200}, {1, 2}});
  tower.Set({3, 1}, 17);
  tower.Set({3, 2}, 42);
  tower.Set({200, 2}, 9);
  tower.Set({1, 2}, 5);
  const std::string text = VariantText(tower);
  EXPECT_NE(text.find("<ArrayElement2>17</ArrayElement2>"), std::string::npos);
  EXPECT_NE(text.find("<ArrayElement202>42</ArrayElement202>"), std::string::npos);
  EXPECT_NE(text.find("<ArrayElement399>9</ArrayElement399>"), std::string::npos);
  EXPECT_NE(text.find("<ArrayElement200>5</ArrayElement200>"), std::string::npos);
  EXPECT_EQ(ReadVariant(text, Variant{}), tower);

  Variant archive = Variant::IntArray({{0, 4}, {1, 3}});
  archive.Set({2, 3}, 77);  // row r, column c: number r + 5 * (c - 1)
  const std::string archiveText = VariantText(archive);
  EXPECT_NE(archiveText.find("<DimBound1>0:4</DimBound1><DimBound2>1:3</DimBound2>"), std::string::npos);
  // Element (2, 3) gives 2 + 5 * 2 = 12. Five rows by three columns make 15 elements, numbered 0
  // to 14, so no ArrayElement15 is written.
  EXPECT_NE(archiveText.find("<ArrayElement12>77</ArrayElement12>"), std::string::npos);
  EXPECT_EQ(archiveText.find("ArrayElement15"), std::string::npos);

  // Negative lower bounds are written as they are and read back unchanged.
  const Variant negative = Variant::IntArray({{-3, 2}}, -8);
  EXPECT_NE(VariantText(negative).find("<DimBound1>-3:2</DimBound1>"), std::string::npos);
  EXPECT_EQ(ReadVariant(VariantText(negative), Variant{}), negative);
}

TEST(VariantXmlTest, TheFirstElementOfANumberFromTheStartIsTheOneRead) {
  // Elements may stand in any order and repeat; the first of each number wins.
  const std::string text =
      "<VariantType>8195</VariantType><VariantData><VariantType>8195</VariantType><DimCount>1</DimCount>"
      "<DimBound1>0:2</DimBound1><VariantArrayElements><ArrayElement2> 30</ArrayElement2><ArrayElement1>$10</ArrayElement1>"
      "<ArrayElement01>99</ArrayElement01><ArrayElement0>-1</ArrayElement0><ArrayElement1>11</ArrayElement1>"
      "</VariantArrayElements></VariantData>";
  // ArrayElement0 is -1. ArrayElement1 first holds "$10", hexadecimal 16, so the later 11 is
  // ignored. ArrayElement01 is a different tag and never matches element 1. " 30" reads as 30
  // because the integer reader allows a leading blank.
  EXPECT_EQ(ReadVariant(text, Variant{}).ints, (std::vector<int64_t>{-1, 16, 30}));
}

// Elements of string arrays are written but not parsed back, so the result depends on the current
// value passed in.
TEST(VariantXmlTest, SameShapeReusesTheValueOtherShapeReplacesIt) {
  Variant strings;
  strings.type = vt::ArrayFlag | vt::OleStr;
  strings.bounds = {{1, 2}};
  strings.items.assign(2, Variant{});
  strings.items[0].text = "kept";
  const std::string text = VariantText(strings);
  // String elements are not read back: a value of the same shape keeps them ...
  EXPECT_EQ(ReadVariant(text, strings).items[0].text, "kept");
  // ... a value of another shape is replaced by a new array.
  Variant other = strings;
  // Only the bounds differ, and a differing shape is enough to discard the current items.
  other.bounds = {{1, 3}};
  other.items.resize(3);
  const Variant replaced = ReadVariant(text, other);
  EXPECT_EQ(replaced.bounds, (std::vector<VarBound>{{1, 2}}));
  EXPECT_EQ(replaced.items[0].text, "");
}

TEST(VariantXmlTest, EveryKindSurvivesARoundTrip) {
  // array builds a one-dimension integer array indexed from 0. items builds an array of element
  // variants indexed from 1. scalar sets all three value fields, whichever one the type uses.
  auto array = [](uint16_t type, std::vector<int64_t> ints) {
    Variant v;
    v.type = type;
    v.bounds = {{0, static_cast<int32_t>(ints.size()) - 1}};
    v.ints = std::move(ints);
    return v;
  };
  auto items = [](uint16_t type, std::vector<Variant> elements) {
    Variant v;
    v.type = type;
    v.bounds = {{1, static_cast<int32_t>(elements.size())}};
    v.items = std::move(elements);
    return v;
  };
  auto scalar = [](uint16_t type, int64_t i, double d, std::string s) {
    Variant v;
    v.type = type;
    v.intValue = i;
    v.floatValue = d;
    v.text = std::move(s);
    return v;
  };
  // Each integer array holds the extremes of its range. One element-variant array mixes kinds and
  // nests an integer array, and the texts hold characters that need escaping as well as Cyrillic
  // letters.
  const std::vector<Variant> values = {
      array(8194, {-32768, 32767}), array(8195, {INT32_MIN, INT32_MAX}), array(8208, {-128, 127}),
      array(8209, {0, 255}), array(8210, {0, 65535}), array(8211, {0, 2147483647}), array(8212, {INT32_MIN, 5}),
      array(8203, {0, -1}),
      items(8197, {scalar(5, 0, 0.5, ""), scalar(5, 0, -1234.25, "")}),
      items(8196, {scalar(4, 0, 0.25, "")}),
      items(8198, {scalar(6, 123450, 0, ""), scalar(6, -5, 0, "")}),
      items(8199, {scalar(7, 0, 45000, "")}),
      items(8204, {scalar(3, 7, 0, ""), scalar(256, 0, 0, "Имя <x>"), Variant::IntArray({{1, 2}}, 4)}),
      scalar(0, 0, 0, ""), scalar(1, 0, 0, ""), scalar(2, -7, 0, ""), scalar(3, 123456, 0, ""),
      scalar(5, 0, 2.5, ""), scalar(6, 15000, 0, ""), scalar(7, 0, 45000.5, ""), scalar(8, 0, 0, "a&b"),
      scalar(11, -1, 0, ""), scalar(16, -5, 0, ""), scalar(17, 200, 0, ""), scalar(18, 60000, 0, ""),
      scalar(19, 4000000000, 0, ""), scalar(20, INT64_MIN, 0, ""), scalar(256, 0, 0, "Ёлка")};
  // Each value must read back equal from its own text, with no current value to borrow from.
  for (const Variant& v : values) {
    const std::string text = VariantText(v);
    EXPECT_EQ(ReadVariant(text, Variant{}), v) << text;
  }
  // The element -1 is written as 65535, yet, as the loop above shows, it reads back as -1.
  EXPECT_NE(VariantText(array(8203, {0, -1})).find("<ArrayElement1>65535</ArrayElement1>"), std::string::npos);
  EXPECT_EQ(VariantText(scalar(1, 0, 0, "")), "<VariantType>1</VariantType><VariantData>null</VariantData>");
  // Type 14 is written with a placeholder text and is left out of the round trip above.
  EXPECT_EQ(VariantText(scalar(14, 0, 0, "")), "<VariantType>14</VariantType><VariantData>Unsupported Variant Type</VariantData>");
  // Bounds 1:0 give the first dimension no elements, which is a valid empty array, unlike the
  // reversed 5:1 below that is refused.
  Variant empty = Variant::IntArray({{1, 0}, {1, 3}});
  EXPECT_EQ(ReadVariant(VariantText(empty), Variant{}), empty);
}

// name becomes the generated test name, and message is the exact what() text expected.
struct FailureCase {
  const char* name;
  std::string text;
  std::string message;
};

class VariantFailureTest : public ::testing::TestWithParam<FailureCase> {};

// Any exception other than EConvertError escapes and fails the test as well.
TEST_P(VariantFailureTest, FailsWithItsMessage) {
  try {
    ReadVariant(GetParam().text, Variant{});
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.what(), GetParam().message);
  }
}

// Builds the text of an array value from its type code, dimension tags and element tags, repeating
// the type inside VariantData as the writer does.
std::string Array(const std::string& type, const std::string& dims, const std::string& elements) {
  return "<VariantType>" + type + "</VariantType><VariantData><VariantType>" + type + "</VariantType>" + dims +
         "<VariantArrayElements>" + elements + "</VariantArrayElements></VariantData>";
}

// A missing element, bound part, type or count reads as empty text and fails in the integer reader
// with ''. A trailing blank in an element fails although a leading one does not. Structural
// problems give "Error creating variant array". Declared counts are reported in full:
// -2147483648:2147483647 makes 2^32 = 4294967296 elements, and three bounds of 1:2000000 make
// 2000000^3 = 8000000000000000000. A scalar of 70000 does not fit the type named Smallint in its
// message.
INSTANTIATE_TEST_SUITE_P(
    Texts, VariantFailureTest,
    ::testing::Values(
        FailureCase{"MissingElement", Array("8195", "<DimCount>1</DimCount><DimBound1>1:2</DimBound1>", "<ArrayElement0>1</ArrayElement0>"),
                    "'' is not a valid integer value"},
        FailureCase{"TrailingBlank", Array("8195", "<DimCount>1</DimCount><DimBound1>1:1</DimBound1>", "<ArrayElement0>1 </ArrayElement0>"),
                    "'1 ' is not a valid integer value"},
        FailureCase{"NoType", "<VariantData></VariantData>", "'' is not a valid integer value"},
        FailureCase{"NoDimCount", Array("8195", "", ""), "'' is not a valid integer value"},
        FailureCase{"BoundWithoutColon", Array("8195", "<DimCount>1</DimCount><DimBound1>5</DimBound1>", ""), "'' is not a valid integer value"},
        FailureCase{"BoundEndsWithColon", Array("8195", "<DimCount>1</DimCount><DimBound1>1:</DimBound1>", ""), "'' is not a valid integer value"},
        FailureCase{"ZeroDimensions", Array("8195", "<DimCount>0</DimCount>", ""), "Error creating variant array"},
        FailureCase{"TooManyDimensions", Array("8195", "<DimCount>65</DimCount>", ""), "'' is not a valid integer value"},
        FailureCase{"EmptyElementType", Array("8192", "<DimCount>1</DimCount><DimBound1>1:1</DimBound1>", ""), "Error creating variant array"},
        FailureCase{"ByReferenceElements", Array("24579", "<DimCount>1</DimCount><DimBound1>1:1</DimBound1>", ""), "Error creating variant array"},
        FailureCase{"ReversedBounds", Array("8195", "<DimCount>1</DimCount><DimBound1>5:1</DimBound1>", ""), "Error creating variant array"},
        FailureCase{"HugeBounds", Array("8195", "<DimCount>1</DimCount><DimBound1>-2147483648:2147483647</DimBound1>", ""),
                    "Массив объявляет 4294967296 элементов, а его текст вмещает не больше 6"},
        FailureCase{"HugeProduct",
                    Array("8200", "<DimCount>3</DimCount><DimBound1>1:2000000</DimBound1><DimBound2>1:2000000</DimBound2><DimBound3>1:2000000</DimBound3>", ""),
                    "Массив объявляет 8000000000000000000 элементов, а его текст вмещает не больше 8"},
        FailureCase{"ScalarOutOfRange", "<VariantType>2</VariantType><VariantData>70000</VariantData>",
                    "Could not convert variant of type (String) into type (Smallint)"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// Elements in the written order are read in one pass; any other arrangement, met at any element,
// must give what the search for each element from the start gives.
TEST(VariantXmlTest, ElementsInOrderAndOutOfOrderReadAlike) {
  // An empty ints means the case must fail with exactly message.
  struct Case {
    const char* name;
    std::string elements;
    std::vector<int64_t> ints;  // empty: `message` expected
    std::string message;
  };
  auto e = [](int k, const std::string& v) {
    return "<ArrayElement" + std::to_string(k) + ">" + v + "</ArrayElement" + std::to_string(k) + ">";
  };
  // In EarlierCopyOfALaterElement the first ArrayElement1 from the start holds 7, so it wins over
  // the later 2 even though elements 0 to 2 then follow in order. An unknown tag in front is
  // skipped. CDATA and a nested same-name element are taken as raw element text and fail as
  // integers. An unclosed last element reads as ''.
  const std::vector<Case> cases = {
      {"InOrder", e(0, "1") + e(1, "-2") + e(2, "$10"), {1, -2, 16}, ""},
      {"EarlierCopyOfALaterElement", e(1, "7") + e(0, "1") + e(1, "2") + e(2, "3"), {1, 7, 3}, ""},
      {"GapBeforeTheLast", e(0, "1") + e(1, "2") + " " + e(2, "3"), {1, 2, 3}, ""},
      {"OddTagFirst", "<ArrayElementX>" + e(0, "4") + e(1, "5") + e(2, "6"), {4, 5, 6}, ""},
      {"CdataInTheMiddle", e(0, "1") + e(1, "<![CDATA[2]]>") + e(2, "3"), {}, "'<![CDATA[2]]>' is not a valid integer value"},
      {"NestedSameName", e(0, "1") + e(1, e(1, "5")) + e(2, "3"), {}, "'<ArrayElement1>5</ArrayElement1>' is not a valid integer value"},
      {"BadValueInOrder", e(0, "1") + e(1, "x") + e(2, "3"), {}, "'x' is not a valid integer value"},
      {"LastUnclosed", e(0, "1") + e(1, "2") + "<ArrayElement2>3", {}, "'' is not a valid integer value"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string text = Array("8195", "<DimCount>1</DimCount><DimBound1>0:2</DimBound1>", c.elements);
    // Filled with 9 and of the same shape, so reading starts from a copy of it. Every success case
    // must give the same numbers as reading with Variant{}, so no 9 may leak through.
    const Variant current = Variant::IntArray({{0, 2}}, 9);  // same shape: reading starts from a copy
    if (c.ints.empty()) {
      try {
        ReadVariant(text, current);
        ADD_FAILURE() << "no error";
      } catch (const EConvertError& err) {
        EXPECT_EQ(err.what(), c.message);
      }
    } else {
      EXPECT_EQ(ReadVariant(text, current).ints, c.ints);
      EXPECT_EQ(ReadVariant(text, Variant{}).ints, c.ints);
    }
  }
}

// The text declares five elements but holds only ArrayElement0, so reading fails. NaukaLevel must
// keep both the 9 set here and the 1 it had after NewDocument, and the 3 from the text must not be
// applied.
TEST(VariantXmlTest, AFailedArrayLeavesThePropertyAsItWas) {
  TSotaCollection doc;
  doc.NewDocument();
  doc.NaukaLevel.Set({2}, 9);
  const std::string bad = "<Sota-list><NaukaLevel>" +
                          Array("8195", "<DimCount>1</DimCount><DimBound1>1:5</DimBound1>", "<ArrayElement0>3</ArrayElement0>") +
                          "</NaukaLevel></Sota-list>";
  EXPECT_THROW(ReadFromText(doc, bad), EConvertError);
  EXPECT_EQ(doc.NaukaLevel.At({2}), 9);
  EXPECT_EQ(doc.NaukaLevel.At({1}), 1);
}

}  // namespace
}  // namespace hexoria

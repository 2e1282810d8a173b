// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sstream>

#include "persistence/text_conversion.h"
#include "persistence/xml_variants.h"
#include "persistence/xml_works.h"

namespace hexoria {
namespace {

// A small object of every property kind, as a persistable class of the program would declare it.
class TTestObject : public TXMLObject {
 public:
  // The writer puts red, green and blue in hex after a $, so 0x00ABCDEF is written as $EFCDAB.
  int64_t colour = 0x00332211;  // 0x00BBGGRR
  int64_t count = 0;
  int64_t mask = 0;
  int64_t letter = 'a';
  int64_t wide = 0x0416;  // Ж
  int64_t flag = 0;
  int64_t shade = 0;
  double ratio = 0;
  double when = 0;
  double day = 0;
  double clock = 0;
  std::string raw;
  std::string mime;
  std::string plain;
  int64_t big = 0;
  Variant any;
  // Not owned; the Child property loads into whatever object this points at, so it must be set
  // before reading.
  TTestObject* child = nullptr;
  // Has a getter but no setter, so it is written out but never changed by reading.
  int64_t readOnly = 5;

  std::string ClassName() const override { return "TTestObject"; }
  const PropertyTable& Properties() const override;
};

template <typename T>
PublishedProperty Prop(std::string name, PropertyKind kind, std::string type, T TTestObject::*m, std::vector<std::string> names = {}) {
  return {std::move(name), kind, std::move(type),
          [m](const TPersistent& p) -> PropertyValue { return static_cast<const TTestObject&>(p).*m; },
          [m](TPersistent& p, const PropertyValue& v) {
            if (auto x = std::get_if<T>(&v)) static_cast<TTestObject&>(p).*m = *x;
          },
          std::move(names)};
}

const PropertyTable& TTestObject::Properties() const {
  static const PropertyTable table = [] {
    PropertyTable t;
    t.push_back(Prop("Colour", PropertyKind::Integer, "XMLRGBTColor", &TTestObject::colour));
    t.push_back(Prop("count", PropertyKind::Integer, "Integer", &TTestObject::count));
    t.push_back(Prop("Mask", PropertyKind::Set, "TMask", &TTestObject::mask));
    t.push_back(Prop("Letter", PropertyKind::Char, "Char", &TTestObject::letter));
    t.push_back(Prop("Wide", PropertyKind::WChar, "WideChar", &TTestObject::wide));
    t.push_back(Prop("Flag", PropertyKind::Enumeration, "Boolean", &TTestObject::flag, {"False", "True"}));
    t.push_back(Prop("Shade", PropertyKind::Enumeration, "TShade", &TTestObject::shade, {"shLight", "shDark"}));
    t.push_back(Prop("Ratio", PropertyKind::Float, "Double", &TTestObject::ratio));
    t.push_back(Prop("When", PropertyKind::Float, "TDateTime", &TTestObject::when));
    t.push_back(Prop("Day", PropertyKind::Float, "tdate", &TTestObject::day));
    t.push_back(Prop("Clock", PropertyKind::Float, "TTime", &TTestObject::clock));
    t.push_back(Prop("Raw", PropertyKind::String, "XMLString", &TTestObject::raw));
    t.push_back(Prop("Mime", PropertyKind::String, "XMLMIMEString", &TTestObject::mime));
    t.push_back(Prop("Plain", PropertyKind::String, "String", &TTestObject::plain));
    t.push_back(Prop("Big", PropertyKind::Int64, "Int64", &TTestObject::big));
    t.push_back(Prop("Any", PropertyKind::Variant, "Variant", &TTestObject::any));
    // The getter hands out the child pointer and the setter is empty, so reading fills the
    // existing child in place rather than creating a new one.
    t.push_back({"Child", PropertyKind::Class, "TTestObject",
                 [](const TPersistent& p) -> PropertyValue {
                   return static_cast<TPersistent*>(static_cast<const TTestObject&>(p).child);
                 },
                 {}, {}});
    // The Method property does not appear in the written output at all, while the Array property
    // is written as an empty element.
    t.push_back({"OnClick", PropertyKind::Method, "TNotifyEvent", [](const TPersistent&) -> PropertyValue { return {}; }, {}, {}});
    t.push_back({"Points", PropertyKind::Array, "TPoints", [](const TPersistent&) -> PropertyValue { return {}; }, {}, {}});
    t.push_back({"ReadOnly", PropertyKind::Integer, "Integer",
                 [](const TPersistent& p) -> PropertyValue { return static_cast<const TTestObject&>(p).readOnly; }, {}, {}});
    return t;
  }();
  return table;
}

class TTestList : public TXMLList {
 public:
  int64_t count = 0;
  // The class name ends in s; ListTagName still yields TestList, dropping the leading T and that
  // final letter.
  std::string ClassName() const override { return "TTestLists"; }
  const PropertyTable& Properties() const override {
    static const PropertyTable real = {{"Count", PropertyKind::Integer, "Integer",
                                        [](const TPersistent& p) -> PropertyValue { return static_cast<const TTestList&>(p).count; },
                                        [](TPersistent& p, const PropertyValue& v) {
                                          // Takes the value as an integer alternative.
                                          static_cast<TTestList&>(p).count = std::get<int64_t>(v);
                                        },
                                        {}}};
    return real;
  }
};

// Every field is set away from its default, so each round-trip check can tell a value that was
// read from one left untouched.
TTestObject Filled(TTestObject* child) {
  TTestObject o;
  o.colour = 0x00ABCDEF;
  o.count = -42;
  // With bit 31 set, the Set kind is written as a signed 32-bit number, -2147483647.
  o.mask = 0x80000001;
  o.letter = '<';
  // A WideChar is written as a reference to a single byte, not to its Unicode value 0x451.
  o.wide = 0x0451;  // ё
  o.flag = 1;
  o.shade = 1;
  o.ratio = -12.5;
  // Date values are day counts with the fraction as the time of day: .25 is 6:00, and Clock's 0.75
  // is written as 18:00:00.
  o.when = 45000.25;
  o.day = 45001;
  o.clock = 0.75;
  o.raw = "<b>raw</b>";
  // Written encoded rather than escaped, so the stored text holds no markup characters.
  o.mime = "Имя";
  o.plain = "a<b & c";
  o.big = -9000000000;
  o.any = Variant::IntArray({{1, 2}}, 3);
  o.child = child;
  return o;
}

TEST(PropertyKindsTest, WritesEveryKindInElementOrder) {
  TTestObject child;
  child.count = 9;
  const TTestObject o = Filled(&child);
  const std::string lines = PropertyLines(o);
  // Elements come sorted by name ignoring case (count sits between Colour and Day), and each line
  // ends in CR LF; Raw is copied unescaped, while Plain, Letter and Wide use hex character
  // references, and Ratio uses a comma as the decimal separator.
  const std::string expected =
      "<Any>" + VariantText(o.any) + "</Any>\r\n"
      "<Big>-9000000000</Big>\r\n"
      "<Child>" + PropertyLines(child) + "</Child>\r\n"
      "<Clock>18:00:00</Clock>\r\n"
      "<Colour>$EFCDAB</Colour>\r\n"
      "<count>-42</count>\r\n"
      "<Day>16.03.2023</Day>\r\n"
      "<Flag>True</Flag>\r\n"
      "<Letter>&#x3C;</Letter>\r\n"
      "<Mask>-2147483647</Mask>\r\n"
      "<Mime>yOz/</Mime>\r\n"
      "<Plain>a&#x3C;b &#x26; c</Plain>\r\n"
      "<Points></Points>\r\n"
      "<Ratio>-12,5</Ratio>\r\n"
      "<Raw><b>raw</b></Raw>\r\n"
      "<ReadOnly>5</ReadOnly>\r\n"
      "<Shade>shDark</Shade>\r\n"
      "<When>15.03.2023 6:00:00</When>\r\n"
      "<Wide>&#xB8;</Wide>\r\n";
  EXPECT_EQ(lines, expected);
}

TEST(PropertyKindsTest, ReadsEveryKindBack) {
  TTestObject child;
  child.count = 9;
  const TTestObject written = Filled(&child);
  // The wrapper tag is the class name without its leading T, as TagName gives it.
  const std::string text = "<TestObject>" + PropertyLines(written) + "</TestObject>";
  TTestObject childRead;
  TTestObject read;
  // Child has no setter, so the reader needs this object ready to load into.
  read.child = &childRead;
  read.readOnly = 1;
  CreateFromXML(read, text);
  EXPECT_EQ(read.colour, written.colour);
  EXPECT_EQ(read.count, -42);
  EXPECT_EQ(read.mask, 0x80000001);
  EXPECT_EQ(read.letter, '<');
  EXPECT_EQ(read.wide, 0x0451);
  EXPECT_EQ(read.flag, 1);
  EXPECT_EQ(read.shade, 1);
  EXPECT_EQ(read.ratio, -12.5);
  EXPECT_EQ(read.when, 45000.25);
  EXPECT_EQ(read.day, 45001);
  EXPECT_EQ(read.clock, 0.75);
  EXPECT_EQ(read.raw, "<b>raw</b>");
  EXPECT_EQ(read.mime, "Имя");
  EXPECT_EQ(read.plain, "a<b & c");
  EXPECT_EQ(read.big, -9000000000);
  EXPECT_EQ(read.any, written.any);
  EXPECT_EQ(childRead.count, 9);  // loaded in place through the object reference
  EXPECT_EQ(read.readOnly, 1);    // no setter: left alone
}

TEST(PropertyKindsTest, NamesComeFromClassNames) {
  // Item tag names drop a leading T and a trailing CollectionItem; a name without the T, or with
  // nothing left between the two, gives an empty tag.
  EXPECT_EQ(ItemTagNameOf("TSotaCollectionItem"), "Sota");
  EXPECT_EQ(ItemTagNameOf("TCollectionItem"), "");
  EXPECT_EQ(ItemTagNameOf("XCollection"), "");
  EXPECT_EQ(ItemTagNameOf("TItem"), "");
  TTestObject o;
  EXPECT_EQ(TagName(o), "TestObject");
  TTestList list;
  EXPECT_EQ(ListTagName(list), "TestList");
}

TEST(PropertyKindsTest, ListsWriteAndReadTheirStrings) {
  TTestList list;
  list.count = 2;
  list.strings = {"one", "two"};
  const std::string content = ContentText(list);
  // Count comes first, then one value element for each string.
  EXPECT_EQ(content, "<Count>2</Count>\r\n<value>one</value>\r\n<value>two</value>\r\n");
  TTestList read;
  read.strings = {"old"};
  // The old string is replaced, and the trailing <Value> with a capital V is not taken as a
  // string.
  LoadContentText(read, content + "<Value>x</Value>");
  EXPECT_EQ(read.strings, (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(read.count, 2);
}

TEST(PropertyKindsTest, ErrorsCarryTheirMessages) {
  TTestObject o;
  auto message = [&](const std::string& text) -> std::string {
    try {
      CreateFromXML(o, "<TestObject>" + text + "</TestObject>");
    } catch (const std::exception& e) {
      return e.what();
    }
    return "";
  };
  // Each message wraps the inner cause in parentheses and adds the name of the failing element; a
  // nested object adds another layer that names the class property.
  EXPECT_EQ(message("<count>7a</count>"), "('7a' is not a valid integer value)Error Processing XML - count");
  EXPECT_EQ(message("<Shade>shGrey</Shade>"), "('shGrey' is not a valid value of TShade)Error Processing XML - Shade");
  TTestObject child;
  o.child = &child;
  EXPECT_EQ(message("<Child><count>x</count></Child>"),
            "(('x' is not a valid integer value)Error Processing XML - count)Error with property - Child");
  // A single space inside an element is kept as the character, not trimmed to nothing.
  EXPECT_EQ(message("<Letter> </Letter>"), "");
  EXPECT_EQ(o.letter, ' ');  // a blank character survives
  try {
    // A null stream throws EXMLIOException for both writing and reading, instead of being skipped.
    WriteTextToStream(nullptr, "x");
    FAIL();
  } catch (const EXMLIOException& e) {
    EXPECT_STREQ(e.what(), "Could not save to Stream: Stream is not assigned");
  }
  try {
    ReadStreamToText(nullptr);
    FAIL();
  } catch (const EXMLIOException& e) {
    EXPECT_STREQ(e.what(), "Could not load from Stream: Stream is not assigned");
  }
  // A real stream carries the text through a write and a read unchanged.
  std::stringstream s;
  WriteTextToStream(&s, "abc");
  EXPECT_EQ(ReadStreamToText(&s), "abc");
}

}  // namespace
}  // namespace hexoria

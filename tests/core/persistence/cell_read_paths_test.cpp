// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/sota_collection.h"
#include "persistence/xml_exception.h"
#include "persistence/xml_works.h"

namespace hexoria {
namespace {

// The first cell of a document is read element by element; the cells after it are read in the pass
// that finds their end, falling back to the first way for anything unusual. Every cell content
// below, put in a document twice, must give two equal cells and the same cells after them.
struct CellCase {
  const char* what;
  std::string content;
};

std::string Document(const std::string& cell, int copies) {
  std::string text = "<?xml version = \"1.0\"?><Sota-list>";
  for (int i = 0; i < copies; ++i) text += "<Sota>" + cell + "</Sota>\r\n";
  return text + "<Sota><Art1>7</Art1></Sota>\r\n</Sota-list>";
}

TEST(CellReadPaths, EveryCellReadsAlikeWhereverItStands) {
  const std::string plain = "<Art1>1</Art1>\r\n<Art2>22</Art2>\r\n<MaxArt>4</MaxArt>\r\n<N>3_5</N>\r\n<TypeR>2</TypeR>\r\n";
  const std::vector<CellCase> cases = {
      {"ordinary", plain},
      {"out of order and in other letter case", "<TYPER>3</TYPER><art1>9</art1><N>1_2</N><Art1>5</Art1>"},
      {"values that are not plain digits", "<Art1> 12 </Art1><Art2>-3</Art2><Art3>$1F</Art3><Art4></Art4>"},
      {"references and a CDATA section", "<N>&#x31;_&#x32;</N><Art1><![CDATA[8]]></Art1>"},
      {"a nested element of the same name", "<Extra><Extra>4</Extra></Extra><Art2>6</Art2>"},
      {"an unknown element and text between", "junk<Unknown>x</Unknown> more <MaxArt>2</MaxArt>"},
      {"an element of a name with other bytes", "<Art-1>1</Art-1><TypeZ>3</TypeZ>"},
      {"a stray closing tag", "<Art1>1</Art1></Art2><Art2>2</Art2>"},
      {"an unclosed element", "<Art1>1</Art1><Art2>2"},
      {"an empty tag", "<>x</><Art1>1</Art1>"},
      {"nothing", ""},
  };
  for (const CellCase& c : cases) {
    SCOPED_TRACE(c.what);
    TSotaCollection doc;
    ReadFromText(doc, Document(c.content, 3));
    ASSERT_EQ(doc.Count(), 4u);
    EXPECT_TRUE(doc.ItemAt(1) == doc.ItemAt(0));
    EXPECT_TRUE(doc.ItemAt(2) == doc.ItemAt(0));
    EXPECT_EQ(doc.ItemAt(3).Art[0], 7);
  }
}

TEST(CellReadPaths, ACellInsideACellIsPartOfItsValue) {
  // The inner cell's tags are counted to find where the outer one ends; it is no cell of its own.
  TSotaCollection doc;
  ReadFromText(doc, "<Sota-list><Sota><Art1>1</Art1></Sota><Sota><Art1>2</Art1><Sota><Art1>3</Art1></Sota>"
                    "<Art2>4</Art2></Sota><Sota><Art1>5</Art1></Sota></Sota-list>");
  ASSERT_EQ(doc.Count(), 3u);
  EXPECT_EQ(doc.ItemAt(1).Art[0], 2);
  EXPECT_EQ(doc.ItemAt(1).Art[1], 4);
  EXPECT_EQ(doc.ItemAt(2).Art[0], 5);
}

TEST(CellReadPaths, AnUnclosedCellEndsTheDocumentSilently) {
  TSotaCollection doc;
  ReadFromText(doc, "<Sota-list><Sota><Art1>1</Art1></Sota><Sota><Art1>2</Art1></Sota><Sota><Art1>3</Art1>"
                    "</Sota-list>");
  EXPECT_EQ(doc.Count(), 2u);
}

TEST(CellReadPaths, ABadValueInALaterCellNamesItsElement) {
  TSotaCollection doc;
  try {
    ReadFromText(doc, "<Sota-list><Sota><Art1>1</Art1></Sota><Sota><Art1>1</Art1><Art2>1z</Art2></Sota></Sota-list>");
    FAIL() << "no error";
  } catch (const EXMLException& e) {
    EXPECT_NE(std::string(e.what()).find("Error Processing XML - Art2"), std::string::npos) << e.what();
  }
}

// Reading refills a document's cells in place: whatever the document held before, a read leaves
// the cells a fresh document gets from the same text, also when it stops at an error.
TEST(CellReadPaths, ADocumentReadAgainHoldsOnlyTheNewCells) {
  const std::string full = Document("<Art1>9</Art1><Art2>8</Art2><Art3>7</Art3><Art4>6</Art4><MaxArt>4</MaxArt>"
                                    "<N>3_9</N><TypeR>5</TypeR><TypeZ>2</TypeZ>",
                                    5);
  const std::vector<CellCase> texts = {
      {"fewer cells with fewer elements", Document("<Art2>1</Art2>", 2)},
      {"more cells", Document("<N>1_1</N>", 8)},
      {"no cells", "<Sota-list></Sota-list>"},
      {"a bad value in the third cell",
       "<Sota-list><Sota><Art1>1</Art1></Sota><Sota><N>x</N></Sota><Sota><Art1>1</Art1><Art2>1z</Art2></Sota>"
       "<Sota><Art1>4</Art1></Sota></Sota-list>"},
      {"a bad value in the first cell", "<Sota-list><Sota><Art2>z</Art2></Sota><Sota><Art1>1</Art1></Sota></Sota-list>"},
  };
  auto read = [](TSotaCollection& doc, const std::string& text) {
    try {
      ReadFromText(doc, text);
      return std::string();
    } catch (const EXMLException& e) {
      return std::string(e.what());
    }
  };
  for (const CellCase& c : texts) {
    SCOPED_TRACE(c.what);
    TSotaCollection fresh;
    const std::string freshError = read(fresh, c.content);
    TSotaCollection reused;
    ASSERT_EQ(read(reused, full), "");
    ASSERT_EQ(reused.Count(), 6u);
    EXPECT_EQ(read(reused, c.content), freshError);
    ASSERT_EQ(reused.Count(), fresh.Count());
    for (size_t i = 0; i < fresh.Count(); ++i) {
      EXPECT_TRUE(reused.ItemAt(i) == fresh.ItemAt(i)) << "cell " << i;
    }
  }
}

}  // namespace
}  // namespace hexoria

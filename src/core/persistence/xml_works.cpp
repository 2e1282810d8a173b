// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/xml_works.h"

// The element names of the classes: the reader and the writer (xml_reading.cpp, xml_writing.cpp)
// and the searches they share (xml_element_search.cpp) live beside this file.

namespace hexoria {

namespace {

std::string ClassNameTail(const std::string& className, size_t dropAtEnd) {
  if (className.size() < 1 + dropAtEnd) return {};
  return className.substr(1, className.size() - 1 - dropAtEnd);
}

}  // namespace

// Names -----------------------------------------------------------------------------------------

std::string ItemTagNameOf(const std::string& className) {
  const size_t p = className.find("Collection");  // 0-based; the rule counts from 1
  if (p == std::string::npos || p < 2) return {};
  return className.substr(1, p - 1);
}

std::string ListTagName(const TXMLCollection& collection) { return ItemTagNameOf(collection.ClassName()) + "-list"; }
std::string ItemTagName(const TXMLCollection& collection) { return ItemTagNameOf(collection.ItemClassName()); }
std::string TagName(const TXMLCollectionItem& item) { return ItemTagNameOf(item.ClassName()); }
std::string TagName(const TXMLObject& object) { return ClassNameTail(object.ClassName(), 0); }
std::string ListTagName(const TXMLList& list) { return ClassNameTail(list.ClassName(), 1); }

}  // namespace hexoria

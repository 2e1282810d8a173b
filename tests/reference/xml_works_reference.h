// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The document reader and writer as they stood before they were rewritten for speed, kept only to
// compare the new ones against: the differential fuzz target runs both on the same bytes. Never
// linked into the planner.

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

#include "document/published_property.h"
#include "persistence/xml_exception.h"

namespace hexoria::reference {

// (hexoria::reference) The XML persistence of objects with published properties: a restricted dialect written by
// concatenation and read by plain text search. Texts inside it are Windows-1251 bytes; property
// values outside it are UTF-8. Positions are 1-based and 0 means "nothing found".

// Keeps blanks, letters, digits and ! , - . / : ; = [ \ ] _; every other byte becomes "&#xHH;"
// with the byte's value in two upper-case hexadecimal digits.
std::string EscapeText(std::string_view bytes);
void AppendEscaped(std::string& out, std::string_view bytes);

// "<![CDATA[...]]>" gives its inner text as it stands. Otherwise every "&#xHH" followed by one more
// character becomes the byte HH (that character, normally ";", is consumed), scanning from the end;
// then leading and trailing bytes 0 .. 32 are removed. Bad hexadecimal digits throw EConvertError.
std::string UnescapeText(std::string_view raw);

// The text between the first `open` at or after p and the next `close`; p moves past `close`.
std::string_view ExtractBetween(std::string_view text, std::string_view open, std::string_view close, size_t& p);
// The content of the first element <name> at or after p, nested elements of the same name counted;
// p moves past its closing tag.
std::string_view ExtractElement(std::string_view text, std::string_view name, size_t& p);
// The content of the outermost element named `rootName` (letter case ignored), skipping a DOCTYPE,
// the XML declaration and elements that come before it. Empty when there is none; `found` tells the
// two cases apart.
std::string_view FindRootContent(std::string_view text, std::string_view rootName, bool* found = nullptr);

// Element names derived from class names.
std::string ItemTagNameOf(const std::string& itemClassName);  // "TSotaCollectionItem" -> "Sota"
std::string ListTagName(const TXMLCollection& collection);     // "TSotaCollection" -> "Sota-list"
std::string ItemTagName(const TXMLCollection& collection);
std::string TagName(const TXMLCollectionItem& item);
std::string TagName(const TXMLObject& object);
std::string ListTagName(const TXMLList& list);
inline constexpr const char* kListItemTagName = "value";

// Writing.
std::string PropertyText(const TPersistent& object, const PublishedProperty& property);
std::string PropertyLines(const TPersistent& object);
std::string ContentText(const TPersistent& object);
std::string DocumentText(const TXMLCollection& collection);
// The whole file: the XML declaration followed directly by the document text.
std::string FileText(const TXMLCollection& collection);

// Reading. Items of a collection are replaced; its own properties keep their values unless an
// element with a non-empty text sets them.
void ApplyPropertyText(TPersistent& object, std::string_view name, std::string_view raw);
void LoadContentText(TPersistent& object, std::string_view content);
void ReadFromText(TXMLCollection& collection, std::string_view text);
void CreateFromXML(TXMLObject& object, std::string_view text);

}  // namespace hexoria::reference

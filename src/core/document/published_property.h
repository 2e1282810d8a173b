// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "document/variant.h"

namespace hexoria {

class TPersistent;

// The kinds a published property can have; the persistence writes and reads each its own way.
enum class PropertyKind {
  Integer,
  Char,
  WChar,
  Enumeration,
  Float,
  String,
  Set,
  Class,
  Method,
  Variant,
  Array,
  Record,
  Interface,
  Int64,
};

// The value of a property as getters hand it out and setters take it:
// integers, sets, characters and enumerations as int64_t (an enumeration by ordinal),
// floating kinds as double, strings as UTF-8 text, variants as Variant, object references as a
// pointer (null for none).
using PropertyValue = std::variant<std::monostate, int64_t, double, std::string, Variant, TPersistent*>;

struct PublishedProperty {
  std::string name;
  PropertyKind kind = PropertyKind::Integer;
  std::string typeName;
  std::function<PropertyValue(const TPersistent&)> get;
  std::function<void(TPersistent&, const PropertyValue&)> set;  // empty: read-only
  std::vector<std::string> enumNames;                            // identifiers of an enumeration
  // An integer kept in a plain 32-bit field: the field read straight, without a PropertyValue
  // (null for every other property). Gives the same value as `get`.
  int32_t (*getInt32)(const TPersistent&) = nullptr;
  // The field written straight (null unless getInt32 is set). Does what `set` does with the value.
  void (*setInt32)(TPersistent&, int32_t) = nullptr;
  // A text kept in a plain string field: the field written straight with UTF-8 text, without a
  // PropertyValue (null for every other property). Does what `set` does with the text.
  void (*setText)(TPersistent&, std::string_view) = nullptr;
};

using PropertyTable = std::vector<PublishedProperty>;

// An object with published properties: the persistence reads and writes it through its table.
class TPersistent {
 public:
  virtual ~TPersistent() = default;
  // The class name as declared, from which the element names are derived.
  virtual std::string ClassName() const = 0;
  // Every published property, inherited ones included, in declaration order.
  virtual const PropertyTable& Properties() const = 0;
};

class TXMLCollectionItem : public TPersistent {};

class TXMLObject : public TPersistent {};

// A collection that owns its items, all of one item class, kept in index order.
class TXMLCollection : public TPersistent {
 public:
  virtual size_t Count() const = 0;
  virtual TXMLCollectionItem& ItemAt(size_t index) = 0;
  virtual const TXMLCollectionItem& ItemAt(size_t index) const = 0;
  // Appends a new item of the item class and returns it.
  virtual TXMLCollectionItem& Add() = 0;
  virtual void Clear() = 0;
  // Refilling the collection in place, as reading does: the item at `index` (at most Count()) made
  // a new item again, its storage kept (at Count(), a new item appended) ...
  virtual TXMLCollectionItem& Renew(size_t index) = 0;
  // ... and then the items from `count` on dropped.
  virtual void Truncate(size_t count) = 0;
  // Class name of the items, from which the item element name is derived.
  virtual std::string ItemClassName() const = 0;

  // An element of the collection's own content that names neither a property nor an item (one a
  // newer version added): its name and its text as read.
  struct KeptElement {
    std::string name;
    std::string raw;
    bool operator==(const KeptElement&) const = default;
  };
  // Such elements of the last text read, in their order; written back among the property lines
  // where the order of names puts them, so that a file opened and saved loses nothing it held.
  std::vector<KeptElement> keptElements;
};

// A string list with published properties of its own.
class TXMLList : public TPersistent {
 public:
  std::vector<std::string> strings;
};

}  // namespace hexoria

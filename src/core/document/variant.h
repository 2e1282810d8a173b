// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace hexoria {

// Type codes of tagged values, as documents store them.
namespace vt {
constexpr uint16_t Empty = 0;
constexpr uint16_t Null = 1;
constexpr uint16_t Int16 = 2;
constexpr uint16_t Int32 = 3;
constexpr uint16_t Single = 4;
constexpr uint16_t Double = 5;
constexpr uint16_t Currency = 6;
constexpr uint16_t Date = 7;
constexpr uint16_t OleStr = 8;
constexpr uint16_t Dispatch = 9;
constexpr uint16_t Error = 10;
constexpr uint16_t Boolean = 11;
constexpr uint16_t Variant = 12;
constexpr uint16_t Unknown = 13;
constexpr uint16_t Int8 = 16;
constexpr uint16_t UInt8 = 17;
constexpr uint16_t UInt16 = 18;
constexpr uint16_t UInt32 = 19;
constexpr uint16_t Int64 = 20;
constexpr uint16_t StrArg = 72;
constexpr uint16_t String = 256;
constexpr uint16_t ArrayFlag = 0x2000;
constexpr uint16_t ByRefFlag = 0x4000;
constexpr uint16_t Int32Array = ArrayFlag | Int32;  // 8195, the only array kind documents hold
}  // namespace vt

struct VarBound {
  int32_t low = 0;
  int32_t high = -1;
  int64_t Count() const { return high >= low ? int64_t(high) - int64_t(low) + 1 : 0; }
  bool operator==(const VarBound&) const = default;
};

// A tagged value: a scalar of one of the type codes above, or an array of any number of
// dimensions with bounds of its own. Array elements lie in storage order, the first index
// varying fastest. Integer-like elements live in `ints`; elements of other kinds in `items`.
struct Variant {
  uint16_t type = vt::Empty;

  // Scalar payload: integers (and Booleans) in intValue, floating kinds in floatValue,
  // texts in text.
  int64_t intValue = 0;
  double floatValue = 0.0;
  std::string text;

  std::vector<VarBound> bounds;
  std::vector<int64_t> ints;
  std::vector<Variant> items;

  bool IsArray() const { return (type & vt::ArrayFlag) != 0; }
  bool operator==(const Variant&) const = default;

  // Number of elements the bounds describe (0 when any dimension is empty).
  int64_t ElementCount() const;

  // A new array of 32-bit integers with the given bounds, every element `fill`.
  static Variant IntArray(std::vector<VarBound> bounds, int64_t fill = 0);

  // Storage number of an element, or -1 when the indices do not fit the bounds.
  int64_t StorageIndex(std::initializer_list<int32_t> indices) const;
  // Element of an integer array; 0 for indices outside the bounds.
  int64_t At(std::initializer_list<int32_t> indices) const;
  // Writes an element of an integer array; indices outside the bounds are ignored.
  void Set(std::initializer_list<int32_t> indices, int64_t value);
  // High bound of a dimension (1-based), or -1 when the array has no such dimension.
  int32_t HighBound(size_t dimension) const;
};

}  // namespace hexoria

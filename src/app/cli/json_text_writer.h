// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hexoria::cli {

// Writes JSON text straight into one buffer, value by value, without building a tree first.
// The text is the one the tool prints for a tree (`dump(1)`): one space per level, "key": value,
// every element of an array on a line of its own, "{}" and "[]" for empty ones, the same escaping
// of strings and the same forms of numbers.
class JsonTextWriter {
 public:
  explicit JsonTextWriter(std::string& out) : out_(out) {}

  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  // The key of the next value of the open object.
  void Key(std::string_view name);

  void Int(int64_t value);
  void Double(double value);
  void Bool(bool value);
  void String(std::string_view value);
  void Null();

 private:
  void BeforeValue();
  void NewLine();
  void Close(char bracket);
  void Quoted(std::string_view text);

  std::string& out_;
  // One entry per open object or array: whether it has an element yet.
  std::vector<bool> filled_;
  bool afterKey_ = false;
};

}  // namespace hexoria::cli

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
  // Appends to `out`, which holds the whole text once the value at the top is complete.
  explicit JsonTextWriter(std::string& out) : out_(out), used_(out.size()) {}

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
  // Members name: whole number of the open object, written at once (the cells of a document).
  void IntMembers(const std::string_view* names, const int64_t* values, size_t count);

 private:
  // Makes room for at most `most` bytes at the end of the text; Done cuts it back to what was
  // written, ending at `end`.
  char* Room(size_t most);
  void Done(const char* end);
  // Writes a line break and `depth` spaces.
  static char* Break(char* p, size_t depth);
  // Writes what stands before a value: a comma after an earlier element and the line break, or
  // nothing straight after a key or at the top.
  char* Separator(char* p);
  void Open(char bracket);
  void Close(char bracket);
  // A value already written as JSON text.
  void Scalar(std::string_view text);
  // Plain text in quotes, followed by `tail`.
  void Quoted(std::string_view text, std::string_view tail);
  static std::string Escaped(std::string_view text);

  std::string& out_;
  // The length of the text written so far (out_ may be longer while a value is open).
  size_t used_;
  // One entry per open object or array: whether it has an element yet.
  std::vector<unsigned char> filled_;
  bool afterKey_ = false;
};

}  // namespace hexoria::cli

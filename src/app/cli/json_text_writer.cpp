// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/json_text_writer.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace hexoria::cli {

void JsonTextWriter::NewLine() {
  out_ += '\n';
  out_.append(filled_.size(), ' ');
}

void JsonTextWriter::BeforeValue() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (filled_.empty()) return;
  if (filled_.back()) out_ += ',';
  filled_.back() = true;
  NewLine();
}

void JsonTextWriter::Key(std::string_view name) {
  if (filled_.back()) out_ += ',';
  filled_.back() = true;
  NewLine();
  Quoted(name);
  out_ += ": ";
  afterKey_ = true;
}

void JsonTextWriter::BeginObject() {
  BeforeValue();
  out_ += '{';
  filled_.push_back(false);
}

void JsonTextWriter::BeginArray() {
  BeforeValue();
  out_ += '[';
  filled_.push_back(false);
}

void JsonTextWriter::Close(char bracket) {
  const bool filled = filled_.back();
  filled_.pop_back();
  if (filled) NewLine();
  out_ += bracket;
}

void JsonTextWriter::EndObject() { Close('}'); }
void JsonTextWriter::EndArray() { Close(']'); }

void JsonTextWriter::Int(int64_t value) {
  BeforeValue();
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out_.append(digits, end);
}

void JsonTextWriter::Double(double value) {
  BeforeValue();
  // The shortest form that reads back as the same number, "5.0" for a whole one, null for NaN:
  // the JSON library's own, so that both ways of printing agree.
  out_ += nlohmann::ordered_json(value).dump();
}

void JsonTextWriter::Bool(bool value) {
  BeforeValue();
  out_ += value ? "true" : "false";
}

void JsonTextWriter::Null() {
  BeforeValue();
  out_ += "null";
}

void JsonTextWriter::String(std::string_view value) {
  BeforeValue();
  Quoted(value);
}

void JsonTextWriter::Quoted(std::string_view value) {
  // Printable ASCII without quote or backslash stands as it is (cell keys, most names); anything
  // else goes through the library's escaping, which also refuses text that is no UTF-8.
  for (const char c : value) {
    if (c < 0x20 || c > 0x7E || c == '"' || c == '\\') {
      out_ += nlohmann::ordered_json(std::string(value)).dump();
      return;
    }
  }
  out_ += '"';
  out_ += value;
  out_ += '"';
}

}  // namespace hexoria::cli

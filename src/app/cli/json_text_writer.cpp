// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/json_text_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>

namespace hexoria::cli {

namespace {

// Printable ASCII without quote or backslash stands in the text as it is (cell keys, most names).
bool Plain(std::string_view text) {
  for (const char c : text) {
    if (c < 0x20 || c > 0x7E || c == '"' || c == '\\') return false;
  }
  return true;
}

// Copies a few bytes without a call for each: keys, numbers and cell keys are mostly shorter than 16.
char* Copy(char* p, const char* text, size_t size) {
  if (size >= 16) {
    std::memcpy(p, text, size);
  } else if (size >= 8) {
    std::memcpy(p, text, 8);
    std::memcpy(p + size - 8, text + size - 8, 8);
  } else if (size >= 4) {
    std::memcpy(p, text, 4);
    std::memcpy(p + size - 4, text + size - 4, 4);
  } else {
    for (size_t i = 0; i < size; ++i) p[i] = text[i];
  }
  return p + size;
}

// Room made for a piece always has this much more at its end, so that an indentation of up to
// kSlack spaces is written as one block of kSlack spaces of which the rest is written over.
constexpr size_t kSlack = 16;
constexpr char kSpaces[kSlack + 1] = "                ";

}  // namespace

// Every piece of the text (separator, indentation and value) is written into room made for it at
// the end of the text at once. The text grows ahead of what is written, and is cut back to it
// whenever the value at the top is complete.
char* JsonTextWriter::Room(size_t most) {
  most += kSlack;
  if (used_ + most > out_.size()) out_.resize(std::max(out_.size() * 2, used_ + most + 4096));
  return out_.data() + used_;
}

void JsonTextWriter::Done(const char* end) {
  used_ = static_cast<size_t>(end - out_.data());
  if (filled_.empty()) out_.resize(used_);
}

char* JsonTextWriter::Break(char* p, size_t depth) {
  *p++ = '\n';
  if (depth <= kSlack)
    std::memcpy(p, kSpaces, kSlack);
  else
    std::memset(p, ' ', depth);
  return p + depth;
}

char* JsonTextWriter::Separator(char* p) {
  if (afterKey_) {
    afterKey_ = false;
    return p;
  }
  if (filled_.empty()) return p;
  if (filled_.back()) *p++ = ',';
  filled_.back() = true;
  return Break(p, filled_.size());
}

void JsonTextWriter::Key(std::string_view name) {
  if (Plain(name))
    Quoted(name, ": ");
  else
    Scalar(Escaped(name) + ": ");
  afterKey_ = true;
}

void JsonTextWriter::IntMembers(const std::string_view* names, const int64_t* values, size_t count) {
  size_t most = 0;
  for (size_t i = 0; i < count; ++i) {
    if (!Plain(names[i])) {
      for (size_t j = 0; j < count; ++j) {
        Key(names[j]);
        Int(values[j]);
      }
      return;
    }
    most += 2 + filled_.size() + names[i].size() + 4 + 20;
  }
  char* p = Room(most);
  for (size_t i = 0; i < count; ++i) {
    p = Separator(p);
    *p++ = '"';
    p = Copy(p, names[i].data(), names[i].size());
    *p++ = '"';
    *p++ = ':';
    *p++ = ' ';
    p = std::to_chars(p, p + 20, values[i]).ptr;
  }
  Done(p);
}

void JsonTextWriter::Open(char bracket) {
  char* p = Room(2 + filled_.size() + 1);
  p = Separator(p);
  *p++ = bracket;
  Done(p);
  filled_.push_back(false);
}

void JsonTextWriter::BeginObject() { Open('{'); }
void JsonTextWriter::BeginArray() { Open('['); }

void JsonTextWriter::Close(char bracket) {
  const bool filled = filled_.back();
  filled_.pop_back();
  char* p = Room(1 + filled_.size() + 1);
  if (filled) p = Break(p, filled_.size());
  *p++ = bracket;
  Done(p);
}

void JsonTextWriter::EndObject() { Close('}'); }
void JsonTextWriter::EndArray() { Close(']'); }

void JsonTextWriter::Scalar(std::string_view text) {
  char* p = Room(2 + filled_.size() + text.size());
  p = Separator(p);
  Done(Copy(p, text.data(), text.size()));
}

void JsonTextWriter::Int(int64_t value) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  Scalar(std::string_view(digits, static_cast<size_t>(end - digits)));
}

void JsonTextWriter::Double(double value) {
  // The shortest form that reads back as the same number, "5.0" for a whole one, null for NaN and
  // the infinities: the JSON library's own (the routine its printing of a tree calls), so that
  // both ways of printing agree.
  if (!std::isfinite(value)) return Scalar("null");
  char digits[64];
  const char* end = nlohmann::detail::to_chars(digits, digits + sizeof digits, value);
  Scalar(std::string_view(digits, static_cast<size_t>(end - digits)));
}

void JsonTextWriter::Bool(bool value) { Scalar(value ? "true" : "false"); }

void JsonTextWriter::Null() { Scalar("null"); }

void JsonTextWriter::String(std::string_view value) {
  if (Plain(value)) return Quoted(value, "");
  Scalar(Escaped(value));
}

void JsonTextWriter::Quoted(std::string_view text, std::string_view tail) {
  char* p = Room(2 + filled_.size() + text.size() + 2 + tail.size());
  p = Separator(p);
  *p++ = '"';
  p = Copy(p, text.data(), text.size());
  *p++ = '"';
  Done(Copy(p, tail.data(), tail.size()));
}

std::string JsonTextWriter::Escaped(std::string_view text) {
  // The library's escaping, which also refuses text that is no UTF-8 (before anything is written).
  return nlohmann::ordered_json(std::string(text)).dump();
}

}  // namespace hexoria::cli

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The variant texts and the text searches of the reference reader: a copy kept apart from the
// reader's own, so that speeding the reader up can never move what it is compared against.

#include <cstddef>
#include <string>
#include <string_view>

#include "document/variant.h"

namespace hexoria::reference {

// Positions are 1-based; 0 means "not found".
size_t SearchForward(std::string_view text, std::string_view pattern, size_t start);
size_t SearchBackward(std::string_view text, std::string_view pattern, size_t start);

std::string VariantText(const Variant& value);
void AppendVariantText(std::string& out, const Variant& value);
Variant ReadVariant(std::string_view text, const Variant& current);

struct TVarArrayEncoder {
  static void Append(std::string& out, const Variant& array);
};
struct TVarArrayDecoder {
  static Variant Read(std::string_view text, const Variant& current);
};

bool IsValidArrayElementType(int elementType);

}  // namespace hexoria::reference

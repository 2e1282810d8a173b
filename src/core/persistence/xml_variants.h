// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "document/variant.h"

namespace hexoria {

// The text a variant property stands as between its tags: its type code, then its data; an array
// as its type code, dimension count, bounds and every element in storage order. No line breaks.
std::string VariantText(const Variant& value);
void AppendVariantText(std::string& out, const Variant& value);

// The value a property's text gives, `current` being the property's value before. An array whose
// shape equals that of `current` starts as a copy of it. Conversion errors throw EConvertError;
// impossible shapes "Error creating variant array"; declared sizes that the text could not carry
// are refused before anything is allocated.
Variant ReadVariant(std::string_view text, const Variant& current);

// The encoder and decoder of arrays (the texts inside <VariantData> of an array).
struct TVarArrayEncoder {
  static void Append(std::string& out, const Variant& array);
};
struct TVarArrayDecoder {
  static Variant Read(std::string_view text, const Variant& current);
};

// Element types an array can hold (16-bit integer .. 64-bit integer, variants, strings, objects).
bool IsValidArrayElementType(int elementType);

}  // namespace hexoria

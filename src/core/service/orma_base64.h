// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace hexoria {

// Base64 text conversion of the update request and of the stored proxy credentials. The encoder
// writes the standard alphabet with "=" padding and may cut its result into rows; the decoder is
// lenient and skips every character outside the alphabet, so rows, blanks and stray characters
// do not matter.
class TOrmaBase64 {
 public:
  // The input used when an operation is given an empty text.
  std::string Text;
  // The row length of encoded text; 0 writes one unbroken row. Only the low byte counts.
  int CharInRow = 0;

  // The result of the last operation.
  const std::string& TextOut() const { return textOut_; }

  // Encodes `input` (or Text when `input` is empty); rows of CharInRow characters are joined by
  // CR LF, with no line break after the last one.
  std::string EncodeText(std::string_view input = {});
  // Decodes `input` (or Text when `input` is empty). Characters that are neither "=" nor in the
  // alphabet are skipped; "=" ends a group. A last group of two characters gives one byte, of three
  // characters two bytes; a single left-over character gives nothing.
  std::string DecodeText(std::string_view input = {});

  // True when `text` is Base64 as the encoder writes it with CharInRow 0: only alphabet
  // characters, a length that is a multiple of four and "=" only as the padding at the end.
  static bool IsStrict(std::string_view text);

 private:
  std::string textOut_;
};

}  // namespace hexoria

// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/picture_target.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "persistence/file_access.h"
#include "persistence/utf8_path.h"

namespace hexoria {

namespace {

// The size drops the literal's terminating null, leaving the eight signature bytes.
constexpr char kPngSignature[] = "\x89PNG\r\n\x1a\n";
constexpr size_t kPngSignatureSize = sizeof(kPngSignature) - 1;

}  // namespace

// A text shorter than the signature compares unequal, so fewer than eight bytes never count as
// PNG.
bool StartsAsPng(const std::string& bytes) { return bytes.compare(0, kPngSignatureSize, kPngSignature) == 0; }

std::string PictureTargetRefusal(const std::string& document, const std::string& target, bool force) {
  // The document check comes before `force` is looked at, so `force` can never allow writing over
  // the document.
  if (SameFile(document, target)) {
    return "Картинка не записана: \"" + target + "\" — это сам документ \"" + document +
           "\". Укажите для картинки другой файл.";
  }
  std::error_code error;
  const auto status = std::filesystem::status(PathFromUtf8(target), error);
  // A target that is missing or cannot be examined is allowed here. `force` skips the content
  // check.
  if (error || !std::filesystem::exists(status) || force) return {};
  // a folder, a device or a FIFO is refused by the save itself, with its reason
  if (!std::filesystem::is_regular_file(status)) return {};
  std::ifstream in(PathFromUtf8(target), std::ios::binary);
  std::string head(kPngSignatureSize, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  // After a short read, only the bytes actually read are kept.
  head.resize(in ? head.size() : static_cast<size_t>(in.gcount()));
  if (StartsAsPng(head)) return {};
  return "Картинка не записана: файл \"" + target +
         "\" уже есть и не является картинкой PNG. Чтобы заменить его, добавьте --force.";
}

}  // namespace hexoria

// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a document's bytes from disk: only regular files, never more than the size limit, with the
// system's reason in Russian when it cannot be read. How a file is opened and read is each system's
// own (file_bytes_posix.cpp, file_bytes_windows.cpp).
#include <filesystem>
#include <string>
#include <system_error>

#include "persistence/file_reading_errors.h"
#include "persistence/utf8_path.h"
#include "persistence/xml_works.h"

namespace hexoria {

void ThrowCannotOpen(const std::string& path, const std::string& reason) {
  throw EXMLException("Cannot open file \"" + path + "\". " + reason);
}

std::string TooLargeReason(unsigned long long size) {
  const auto megabytes = [](unsigned long long bytes) { return std::to_string((bytes + (1u << 20) - 1) >> 20); };
  return "Файл слишком велик для документа: " + megabytes(size) + " МБ при пределе " +
         megabytes(kMaxDocumentFileBytes) + " МБ (полный документ занимает меньше мегабайта)";
}

std::string ReadFileText(const std::string& path) {
  std::string text = ReadFileBytes(path);
  const size_t nul = text.find('\0');
  if (nul != std::string::npos) text.resize(nul);
  return text;
}

void ReadFromFile(TXMLCollection& collection, const std::string& path) {
  std::error_code error;
  // Only a name that does not exist is a new document; a path through a file is an error like any other.
  if (std::filesystem::status(PathFromUtf8(path), error).type() == std::filesystem::file_type::not_found &&
      error == std::errc::no_such_file_or_directory) {
    ReadFromText(collection, {});
    return;
  }
  ReadFromText(collection, ReadFileText(path));
}

}  // namespace hexoria

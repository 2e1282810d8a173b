// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace hexoria {

// Paths travel through the program as UTF-8 in std::string. The file system library is handed them
// as UTF-8 explicitly: built from a plain std::string, a path would be read in the Windows ANSI code
// page, which has no room for most names ("C:\Users\Игрок\Документы\сота.xml").
inline std::filesystem::path PathFromUtf8(std::string_view utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

inline std::string Utf8FromPath(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace hexoria

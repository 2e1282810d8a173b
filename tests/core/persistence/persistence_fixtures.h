// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "../settings/settings_temp_dir.h"
#include "document/sota_collection.h"
#include "persistence/xml_works.h"
#include "full_document.h"

namespace hexoria::testing {

// Scratch folders and whole-file reads and writes are shared with the settings tests.
using ScratchDir = TempDir;

inline void WriteBytes(const std::string& path, const std::string& bytes) { WriteText(path, bytes); }
inline std::string ReadBytes(const std::string& path) { return ReadText(path); }

// The bytes of a new document as written to a file, written once per test process.
inline const std::string& NewDocumentText() {
  static const std::string text = [] {
    TSotaCollection doc;
    doc.NewDocument();
    return FileText(doc);
  }();
  return text;
}

// `text` with the first `from` at or after the first `after` (the start when empty) replaced by `to`.
inline std::string Replaced(std::string text, const std::string& from, const std::string& to,
                            const std::string& after = "") {
  const size_t start = after.empty() ? 0 : text.find(after);
  EXPECT_NE(start, std::string::npos) << after;
  const size_t at = text.find(from, start);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

inline std::string DataFile(const std::string& relative) { return std::string(HEXORIA_TEST_DATA) + "/" + relative; }

}  // namespace hexoria::testing

#pragma once

#include <string>

#include "../settings/settings_temp_dir.h"
#include "document/sota_collection.h"
#include "full_document.h"

namespace hexoria::testing {

// Scratch folders and whole-file reads and writes are shared with the settings tests.
using ScratchDir = TempDir;

inline void WriteBytes(const std::string& path, const std::string& bytes) { WriteText(path, bytes); }
inline std::string ReadBytes(const std::string& path) { return ReadText(path); }

inline std::string DataFile(const std::string& relative) { return std::string(HEXORIA_TEST_DATA) + "/" + relative; }

}  // namespace hexoria::testing

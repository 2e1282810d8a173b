#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace hexoria {

// Writes `bytes` to a temporary file in the folder of `path`, flushes and syncs it, and only then
// renames it over `path` (and syncs the folder). On any failure the temporary file is removed,
// the previous file stays as it was, and EXMLException "Cannot create file "<path>". <reason>"
// is thrown.
void SafeWriteFile(const std::string& path, std::string_view bytes);

// Test seam: when set, every write request goes through this function instead of ::write
// (same contract: bytes written, or -1 with errno set).
using WriteFunction = std::function<long(int fd, const char* data, size_t size)>;
void SetWriteFunctionForTests(WriteFunction write);

}  // namespace hexoria

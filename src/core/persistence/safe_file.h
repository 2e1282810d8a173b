// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace hexoria {

// Writes `bytes` to `path` so that the file holds either its old or its new content, never a mix:
// - a link is followed to the file it names (the link stays a link), and only a regular file or a
//   name that does not exist yet is written; a folder, a device, a FIFO or a socket is refused;
// - the bytes go to a temporary file beside the target ("<name>.orma-tmp-XXXXXX"), which is
//   flushed, synced and then renamed over the target (and the folder synced);
// - a file with several hard links, or one whose folder takes no new files while the file itself is
//   writable, is rewritten in place instead, after checking the free space; a failure then puts the
//   old bytes back;
// - after a successful save, temporary files that earlier killed saves of the same file left behind
//   are removed.
// On any failure the previous file stays as it was and EXMLException
// "Cannot create file "<path>". <reason in Russian>" is thrown. A write beyond the process's file
// size limit fails like any other write instead of killing the program.
// A replaced file keeps its permissions and a new one gets the usual ones, unless `permissions` is
// given: the written file then has exactly those (set before any byte is written, so that the bytes
// are never readable by more accounts than they should be).
void SafeWriteFile(const std::string& path, std::string_view bytes, std::optional<unsigned> permissions = std::nullopt);

// The file `path` stands for once its links are followed (the path itself when it is no link or
// does not exist yet). Throws EXMLException "Cannot create file ..." for a loop of links.
std::string RealFilePath(const std::string& path);

// The recognisable part of the temporary files' names: "<name>" + kSaveTempMarker + six characters.
inline constexpr std::string_view kSaveTempMarker = ".orma-tmp-";

// Why a file of this kind (st_mode of stat) is no document: "Под этим именем находится ..., а не
// файл". Empty for a regular file.
std::string NotRegularFileReason(unsigned mode);

// Makes a write beyond the file size limit (ulimit -f) fail with EFBIG instead of ending the program
// with SIGXFSZ. Called by every writer; harmless to call again.
void IgnoreFileSizeLimitSignal();

// Test seam: when set, every write request goes through this function instead of ::write
// (same contract: bytes written, or -1 with errno set).
using WriteFunction = std::function<long(int fd, const char* data, size_t size)>;
void SetWriteFunctionForTests(WriteFunction write);

}  // namespace hexoria

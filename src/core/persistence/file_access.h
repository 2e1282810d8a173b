// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace hexoria {

// What the program asks of the file system about who may read a file and which file a name stands
// for. Paths are UTF-8; one implementation per platform (the POSIX one in file_access_posix.cpp).

// Permission bits of a file for its owner only: read and write.
inline constexpr unsigned kOwnerOnlyFile = 0600;
// A folder only its owner may enter.
inline constexpr unsigned kOwnerOnlyFolder = 0700;

// The permission bits (07777) of the file `path` names, links followed; nullopt when it does not
// exist or cannot be examined.
std::optional<unsigned> FilePermissions(const std::string& path);

// True when both names exist and stand for one and the same file (links followed, hard links too).
bool SameFile(const std::string& a, const std::string& b);

// Creates `folder` with every missing parent, each only for its owner, and takes every permission
// but the owner's away from `folder` itself when it existed with wider ones. Returns an empty text on
// success, otherwise why (in Russian).
std::string MakePrivateFolder(const std::string& folder);

// Takes every permission but the owner's read and write away from the file (links followed).
// False when that was refused.
bool MakeFileOwnerOnly(const std::string& path);

}  // namespace hexoria

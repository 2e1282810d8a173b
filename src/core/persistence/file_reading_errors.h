// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace hexoria {

// The messages of a document that cannot be read, shared by the systems' ways of reading a file.
[[noreturn]] void ThrowCannotOpen(const std::string& path, const std::string& reason);
std::string TooLargeReason(unsigned long long size);

}  // namespace hexoria

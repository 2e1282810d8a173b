// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace hexoria {

// Whether a picture may be written to `target`, drawn from the document `document`: never over the
// document itself (also when a link or a second hard link leads to it), and over an existing file
// only when that file is a PNG picture already, unless `force` is given. Empty when it may; otherwise
// the message for the user, in Russian.
std::string PictureTargetRefusal(const std::string& document, const std::string& target, bool force);

// True when `bytes` start with the signature of a PNG picture.
bool StartsAsPng(const std::string& bytes);

}  // namespace hexoria

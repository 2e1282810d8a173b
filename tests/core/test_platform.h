// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace hexoria::test {

// Whether permission bits keep this process out of a file or folder: not for the superuser, and not
// on Windows, whose access lists the tests do not set up.
bool PermissionBitsBind();

// Whether the tests may make symbolic links (Windows allows them only to privileged accounts).
bool SymbolicLinksAvailable();

}  // namespace hexoria::test

// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_platform.h"

#include <unistd.h>

namespace hexoria::test {

// Effective user id 0 is the superuser, whom permission bits do not stop.
bool PermissionBitsBind() { return ::geteuid() != 0; }

bool SymbolicLinksAvailable() { return true; }

}  // namespace hexoria::test

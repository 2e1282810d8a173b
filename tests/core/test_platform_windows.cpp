// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_platform.h"

namespace hexoria::test {

bool PermissionBitsBind() { return false; }

bool SymbolicLinksAvailable() { return false; }

}  // namespace hexoria::test

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace hexoria {

// Puts the program's style over the desktop's: it looks exactly like the desktop's style, but the
// pictures of the menu bar's and toolbars' extension buttons (shown only when a bar is too narrow
// for its commands) are loaded when first shown, not while the main window is built.
void InstallProgramStyle();

}  // namespace hexoria

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QFileDialog;

namespace hexoria {

// The open and save dialogs open at the size the user last gave them (and with his column widths),
// or, the first time, wide enough to show a file's name, size, type and date whole. Kept in
// section "FileDialog" of "pos.ini".
void RestoreFileDialog(QFileDialog& dialog);
void RememberFileDialog(const QFileDialog& dialog);

}  // namespace hexoria

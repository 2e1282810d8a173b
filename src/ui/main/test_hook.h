// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace hexoria {

class TfrmMain;

// Lets a test that runs the real program act in it, through the same code a user's actions run.
// The environment variable HEXORIA_TEST_HOOK holds steps separated by ";", done in this order once
// the window is up (after the recovery offer):
//   messages=PATH  every message box is answered with its default button (else "Да") instead of
//                  being shown, and its caption and text are appended to PATH;
//   edit=KEY       the cell KEY ("1_15") of the current settlement is double-clicked and the cell
//                  editor confirmed with the purpose "Кадериум";
//   grab           the whole window is laid out and painted into a picture once (to measure how
//                  long opening a document takes until the window is drawn);
//   close          the window is closed as with "Выход".
// Without the variable nothing happens.
void InstallTestHook(TfrmMain& window);

}  // namespace hexoria

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <array>

namespace hexoria {

class OptionButton;

// "Выберите ресурс": the resource of a new local artifact of the archive. Starts at the resource
// chosen last and remembers the option last clicked on every close, confirmed or not.
class TfrmSpisokArtRes : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmSpisokArtRes(QWidget* parent = nullptr);

  // The chosen resource 1 .. 5.
  int resource = 1;
  bool cancelled = true;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void done(int result) override;

 private:
  std::array<OptionButton*, 5> rad{};
};

}  // namespace hexoria

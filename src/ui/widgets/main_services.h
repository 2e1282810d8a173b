// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace hexoria {

// What windows that change the document ask of the main window. A cell is addressed by its key
// ("1_15") in the current settlement; the main window finds its picture.
class MainServices {
 public:
  virtual ~MainServices() = default;
  // Marks the document modified and enables "Сохранить". `change` names what was changed, the way
  // the undo history shows it ("Изменение соты 1_15", "Башня артефактов"); empty for a change that
  // has no name of its own. A class that overrides it adds `using MainServices::MarkModified;`.
  virtual void MarkModified(const QString& change) = 0;
  void MarkModified() { MarkModified(QString()); }
  // Redraws the cell's picture from the template of the current view.
  virtual void DrawCellPicture(const QString& key, int typeR, int typeZ) = 0;
  // Brightens (on) or darkens (off) the cell's picture in place.
  virtual void HighlightCell(const QString& key, int typeR, bool on) = 0;
  // Refreshes the fill label of one cell (nothing while the fill display is off).
  virtual void RefreshFillLabel(const QString& key) = 0;
  virtual bool ViewByGeography() const = 0;
};

}  // namespace hexoria

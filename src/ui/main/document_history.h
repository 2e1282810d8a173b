// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>

#include "document/sota_collection.h"

namespace hexoria {

// The undo history of the one document. It keeps the document as it was after the last recorded
// change; each change a window reports becomes one step holding the difference, named after the
// change ("Изменение соты 1_15", "Башня артефактов"). Undoing and redoing change the document in
// place and put the current settlement back to where the change was made.
class DocumentHistory : public QObject {
  Q_OBJECT
 public:
  // Steps kept; older ones are forgotten. A step keeps only what changed, so even a hundred changes
  // of every cell of every settlement stay far below 64 MB.
  static constexpr int kDepth = 100;

  explicit DocumentHistory(TSotaCollection& doc, QObject* parent = nullptr);
  // The stack says nothing more while it goes: its window may be half destroyed by then.
  ~DocumentHistory() override { stack_.blockSignals(true); }

  QUndoStack& Stack() { return stack_; }
  // Forgets every step and takes the document as it is now as the start (a new or opened document).
  void Reset();
  // Records everything that changed since the last record as one step named `change` (a generic
  // name when empty), made on field page `page`. Returns false when nothing but the current
  // settlement changed: there is no step to record then.
  bool Record(const QString& change, int page);
  // The document as it was after the last recorded change or step (tests).
  const TSotaCollection& Recorded() const { return recorded_; }

 signals:
  // An undo or redo changed the document; the view is to show `page` of the current settlement.
  void stepApplied(int page);

 private:
  class Step;
  friend class Step;

  TSotaCollection& doc_;
  TSotaCollection recorded_;
  QUndoStack stack_;
};

}  // namespace hexoria

// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/document_history.h"

#include <QUndoCommand>
#include <utility>

#include "document/document_delta.h"

namespace hexoria {

// One change of the document: the difference, and where the user made it.
class DocumentHistory::Step : public QUndoCommand {
 public:
  // Record creates each step with `pushed_` still true, because QUndoStack::push calls redo once
  // at once, and the change that redo would apply is already in the document.
  Step(DocumentHistory& history, const QString& name, DocumentDelta delta, int settlementBefore, int settlementAfter,
       int page)
      : QUndoCommand(name),
        history_(history),
        delta_(std::move(delta)),
        settlementBefore_(settlementBefore),
        settlementAfter_(settlementAfter),
        page_(page) {}

  void undo() override {
    // Both copies go back, so the next Record compares against the document as it now stands and
    // does not take the undone change for a new one.
    delta_.Undo(history_.doc_);
    delta_.Undo(history_.recorded_);
    // The settlement is set after the delta, so the user lands on the settlement they were on
    // before the change.
    Land(settlementBefore_);
  }

  void redo() override {
    // This is the redo that push makes: doc_ already holds the change, and Record already applied
    // the delta to recorded_, so only the flag is cleared.
    if (pushed_) {
      // the window already made the change before it was recorded
      pushed_ = false;
      return;
    }
    delta_.Redo(history_.doc_);
    delta_.Redo(history_.recorded_);
    Land(settlementAfter_);
  }

 private:
  // The settlement is set in both copies alike, so a switch of settlement made by undo or redo
  // never shows up as a difference in the next Record.
  void Land(int settlement) {
    history_.doc_.SotaIndex = settlement;
    history_.recorded_.SotaIndex = settlement;
    emit history_.stepApplied(page_);
  }

  DocumentHistory& history_;
  DocumentDelta delta_;
  int settlementBefore_;
  int settlementAfter_;
  int page_;
  bool pushed_ = true;
};

DocumentHistory::DocumentHistory(TSotaCollection& doc, QObject* parent) : QObject(parent), doc_(doc) {
  stack_.setUndoLimit(kDepth);
  // Reset makes recorded_ a copy of the document, so the first Record has a base to compare with.
  Reset();
}

void DocumentHistory::Reset() {
  stack_.clear();
  stack_.setClean();
  recorded_ = doc_;
}

bool DocumentHistory::Record(const QString& change, int page) {
  DocumentDelta delta = DocumentDelta::Between(recorded_, doc_);
  const int settlementBefore = recorded_.SotaIndex;
  // The settlement switch goes into recorded_ even when no step follows, so the next step's
  // settlement before is the one the user last saw.
  recorded_.SotaIndex = doc_.SotaIndex;
  if (delta.Empty()) return false;
  // The delta brings recorded_ level with doc_ before the step exists, and the step's first redo
  // then skips it.
  delta.Redo(recorded_);
  const QString name = change.isEmpty() ? QStringLiteral("Изменение документа") : change;
  stack_.push(new Step(*this, name, std::move(delta), settlementBefore, doc_.SotaIndex, page));
  return true;
}

}  // namespace hexoria

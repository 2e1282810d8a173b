// SPDX-License-Identifier: GPL-3.0-or-later
// The undo history of the planner window: the "Правка" menu, its two commands on the "Файл" toolbar,
// and the modified state, which follows the history.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QUndoStack>
#include <algorithm>

#include "artwork/command_icons.h"
#include "main/document_history.h"
#include "main/frm_main.h"
#include "main/recovery_keeper.h"
#include "main/settlement_tabs.h"

namespace hexoria {

namespace {

// "Отменить «Изменение соты 1_15»", or the bare verb when there is nothing to name.
QString StepCaption(const QString& verb, const QString& step) {
  return step.isEmpty() ? verb : verb + QStringLiteral(" «") + step + QStringLiteral("»");
}

}  // namespace

void TfrmMain::ConnectHistoryCommands() {
  changes_ = new DocumentHistory(doc_, this);
  QUndoStack& stack = changes_->Stack();

  QAction* undo = Command("cmdUndo", QStringLiteral("Отменить"), false);
  undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  undo->setIcon(UndoIcon());
  connect(undo, &QAction::triggered, &stack, &QUndoStack::undo);
  QAction* redo = Command("cmdRedo", QStringLiteral("Повторить"), false);
  redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  redo->setIcon(RedoIcon());
  connect(redo, &QAction::triggered, &stack, &QUndoStack::redo);

  auto showUndo = [undo, &stack] {
    undo->setEnabled(stack.canUndo());
    undo->setText(StepCaption(QStringLiteral("Отменить"), stack.undoText()));
  };
  auto showRedo = [redo, &stack] {
    redo->setEnabled(stack.canRedo());
    redo->setText(StepCaption(QStringLiteral("Повторить"), stack.redoText()));
  };
  connect(&stack, &QUndoStack::canUndoChanged, undo, showUndo);
  connect(&stack, &QUndoStack::undoTextChanged, undo, showUndo);
  connect(&stack, &QUndoStack::canRedoChanged, redo, showRedo);
  connect(&stack, &QUndoStack::redoTextChanged, redo, showRedo);
  connect(&stack, &QUndoStack::indexChanged, this, [this] { UpdateModifiedState(); });
  connect(&stack, &QUndoStack::cleanChanged, this, [this] { UpdateModifiedState(); });
  connect(changes_, &DocumentHistory::stepApplied, this, &TfrmMain::AfterHistoryStep);

  // "Правка" stands between "Файл" and "Поиск"
  auto* edit = new QMenu(QStringLiteral("Правка"), menuBar());
  edit->setObjectName(QStringLiteral("mnuEdit"));
  edit->addActions({undo, redo});
  QMenu* find = menuBar()->findChild<QMenu*>(QStringLiteral("mnuFind"));
  menuBar()->insertMenu(find != nullptr ? find->menuAction() : nullptr, edit);

  if (QToolBar* file = findChild<QToolBar*>(QStringLiteral("BarFile"))) {
    QAction* before = Act("cmdProp");
    file->insertActions(before, {undo, redo});
  }
}

void TfrmMain::StartNewHistory() {
  changes_->Reset();
  unrecordedChange_ = false;
  savedSotaIndex_ = doc_.SotaIndex;
  UpdateModifiedState();
}

void TfrmMain::MarkSaved() {
  changes_->Stack().setClean();
  unrecordedChange_ = false;
  savedSotaIndex_ = doc_.SotaIndex;
  UpdateModifiedState();
}

void TfrmMain::MarkModified(const QString& change) {
  // a change that leaves the planned cells and properties as they were (another settlement chosen,
  // an editor confirmed without a change) makes no step, but the document still differs from the
  // file: it stores the current settlement
  if (!changes_->Record(change, pageControl_->currentIndex())) unrecordedChange_ = true;
  UpdateModifiedState();
}

void TfrmMain::UpdateModifiedState() {
  modified_ = !changes_->Stack().isClean() || unrecordedChange_ || doc_.SotaIndex != savedSotaIndex_;
  // an untitled document can always be saved
  Act("cmdSave")->setEnabled(modified_ || newFile_);
  setWindowModified(modified_);
  // a modified document is copied for recovery after a crash; an unmodified one needs no copy
  if (recovery_ != nullptr) modified_ ? recovery_->DocumentChanged() : recovery_->Discard();
}

void TfrmMain::AfterHistoryStep(int page) {
  // the view goes to the settlement and page where the change was made; the tabs are made anew only
  // when their number changed
  if (tabControl_->Count() != std::clamp(doc_.HowSotas, 0, kSettlements)) RebuildTabs();
  tabControl_->SetCurrentIndex(doc_.SotaIndex);
  if (page >= 0 && page < pageControl_->count() && pageControl_->isTabVisible(page))
    pageControl_->setCurrentIndex(page);
  RedrawAll();
  ApplyFillDisplay();
  RefreshQuickView();
  UpdateModifiedState();
}

}  // namespace hexoria

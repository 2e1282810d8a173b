// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/test_hook.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QTimer>

#include "main/frm_main.h"
#include "main/honeycomb_field.h"
#include "widgets/message_service.h"

namespace hexoria {

namespace {

// Answers every message box with its default button, noting what it said.
class LoggedAnswers : public ScriptedMessageService {
 public:
  // The log path given after "messages=". Each Show opens the file in append mode anew, so lines
  // from earlier runs stay.
  explicit LoggedAnswers(QString path) : path_(std::move(path)) {}

  int Show(QWidget* parent, const QString& text, const QString& caption, int buttons, Icon icon,
           int defaultButton) override {
    QFile log(path_);
    if (log.open(QIODevice::Append)) log.write((caption + QStringLiteral(": ") + text + QLatin1Char('\n')).toUtf8());
    // Only a default button that is among the offered buttons is returned directly. Otherwise the
    // scripted base class gives the answer.
    if (defaultButton != 0 && (buttons & defaultButton)) return defaultButton;
    return ScriptedMessageService::Show(parent, text, caption, buttons, icon, defaultButton);
  }

 private:
  QString path_;
};

void EditCell(TfrmMain& window, const QString& key) {
  // Looks for the key in fields 1 to 3 and acts on the first field that has it. A key found in
  // none does nothing.
  for (int f = 1; f <= 3; ++f) {
    HoneycombField* field = window.Field(f);
    const int index = field->IndexOf(window.FindCellImage(field, key));
    if (index < 0) continue;
    // Queued before the double-click. If CellDblClick opens a modal editor, this zero timer runs
    // inside that editor's event loop, where activeModalWidget is the editor.
    QTimer::singleShot(0, &window, [] {
      auto* editor = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (editor == nullptr) return;
      if (auto* option = editor->findChild<QAbstractButton*>(QStringLiteral("rad1"))) option->click();
      if (auto* ok = editor->findChild<QAbstractButton*>(QStringLiteral("cmdOK"))) ok->click();
      // When OK did not close the editor, for example after a refused input, it is rejected so the
      // test does not hang on it.
      if (editor->isVisible()) editor->reject();
    });
    window.CellDblClick(f, index);
    return;
  }
}

}  // namespace

void InstallTestHook(TfrmMain& window) {
  const QString hook = qEnvironmentVariable("HEXORIA_TEST_HOOK");
  if (hook.isEmpty()) return;
  for (const QString& step : hook.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    // The name is the text before the first "=", and the value is everything after it, so a path
    // may itself hold "=". Unknown names are skipped.
    const QString name = step.section(QLatin1Char('='), 0, 0);
    const QString value = step.section(QLatin1Char('='), 1);
    if (name == QLatin1String("messages")) {
      // A function-local static is built once, so only the first "messages" step of a run sets the
      // log path.
      static LoggedAnswers answers(value);  // installed until the program ends
    } else if (name == QLatin1String("edit")) {
      // Deferred to the event loop, so the step runs after InstallTestHook returns and the window
      // is shown; window must outlive these timers.
      QTimer::singleShot(0, &window, [&window, value] { EditCell(window, value); });
    } else if (name == QLatin1String("grab")) {
      // the whole window laid out and painted once, as a measurement of opening needs
      QTimer::singleShot(0, &window, [&window] { window.grab(); });
    } else if (name == QLatin1String("close")) {
      QTimer::singleShot(0, &window, [&window] { window.close(); });
    }
  }
}

}  // namespace hexoria

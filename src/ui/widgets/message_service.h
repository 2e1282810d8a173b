// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <deque>
#include <functional>
#include <vector>

class QDialog;
class QWidget;

namespace hexoria {

// Every message box and file dialog of the program goes through this service, so that tests can
// answer them by script and read what was shown.
class MessageService {
 public:
  enum class Icon { None, Information, Warning, Error, Question };
  enum Button { Ok = 0x1, Cancel = 0x2, Yes = 0x4, No = 0x8 };

  virtual ~MessageService() = default;

  // Shows a modal message box; returns the button pressed (one of Button), or Cancel when closed.
  // `defaultButton` (one of Button) is the one Enter presses; 0 leaves the toolkit's choice.
  virtual int Show(QWidget* parent, const QString& text, const QString& caption, int buttons, Icon icon,
                   int defaultButton = 0) = 0;
  // Asks for a file to open / to save; an empty text when abandoned.
  virtual QString OpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                               const QString& filter) = 0;
  virtual QString SaveFileName(QWidget* parent, const QString& caption, const QString& fileName,
                               const QString& filter) = 0;
  // Asks for an existing folder; an empty text when abandoned.
  virtual QString FolderName(QWidget* parent, const QString& caption, const QString& folder) = 0;

  // Hands a web address, a "mailto:" address or a file (a "file:" URL) to the desktop's default
  // handler.
  // False when the desktop has no program for the address.
  virtual bool OpenUrl(QWidget* parent, const QUrl& url) = 0;
  // Shows `dialog` modally and returns its result.
  virtual int RunModal(QDialog& dialog) = 0;

  // The service the program uses; the real dialogs unless a test installed another.
  static MessageService& Instance();
  // Installs a service (nullptr puts back the real dialogs). The caller keeps ownership.
  static void Install(MessageService* service);
};

// The real dialogs of the toolkit.
class DialogMessageService : public MessageService {
 public:
  int Show(QWidget* parent, const QString& text, const QString& caption, int buttons, Icon icon,
           int defaultButton = 0) override;
  QString OpenFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter) override;
  QString SaveFileName(QWidget* parent, const QString& caption, const QString& fileName,
                       const QString& filter) override;
  QString FolderName(QWidget* parent, const QString& caption, const QString& folder) override;
  bool OpenUrl(QWidget* parent, const QUrl& url) override;
  int RunModal(QDialog& dialog) override;
};

// A service for tests: answers from queues and records every message shown.
class ScriptedMessageService : public MessageService {
 public:
  struct Shown {
    QString text;
    QString caption;
    int buttons;
    Icon icon;
    int defaultButton;
  };

  std::deque<int> answers;        // next answers of Show; Ok (or the first button offered) when empty
  std::deque<QString> fileNames;  // next answers of the file dialogs; "" (abandoned) when empty
  std::vector<Shown> shown;       // every message shown, in order
  QStringList fileDialogs;        // captions of the file dialogs shown
  std::vector<QUrl> opened;       // every address handed to the desktop, in order
  bool desktopOpens = true;       // whether the desktop has a program for the addresses
  QStringList modalWindows;       // object names of the windows shown modally, in order
  // Plays the user's part in a modal window: called while the window is shown; when the window is
  // still open afterwards it is closed as by its close button. Empty: closed at once.
  std::function<void(QDialog&)> onModal;

  int Show(QWidget* parent, const QString& text, const QString& caption, int buttons, Icon icon,
           int defaultButton = 0) override;
  QString OpenFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter) override;
  QString SaveFileName(QWidget* parent, const QString& caption, const QString& fileName,
                       const QString& filter) override;
  // Answered from `fileNames` like the file dialogs.
  QString FolderName(QWidget* parent, const QString& caption, const QString& folder) override;
  bool OpenUrl(QWidget* parent, const QUrl& url) override;
  int RunModal(QDialog& dialog) override;

  // Installs itself for the lifetime of the object.
  ScriptedMessageService() { MessageService::Install(this); }
  ~ScriptedMessageService() override { MessageService::Install(nullptr); }
};

// Opens `target` (a web or "mailto:" address, or a file path) with the desktop's default handler,
// through the installed service. When the desktop has no program for it, says so and offers to
// put the address on the clipboard.
void ShellOpen(QWidget* owner, const QUrl& target);

}  // namespace hexoria

#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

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

  std::deque<int> answers;         // next answers of Show; Ok (or the first button offered) when empty
  std::deque<QString> fileNames;   // next answers of the file dialogs; "" (abandoned) when empty
  std::vector<Shown> shown;        // every message shown, in order
  QStringList fileDialogs;         // captions of the file dialogs shown

  int Show(QWidget* parent, const QString& text, const QString& caption, int buttons, Icon icon,
           int defaultButton = 0) override;
  QString OpenFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter) override;
  QString SaveFileName(QWidget* parent, const QString& caption, const QString& fileName,
                       const QString& filter) override;

  // Installs itself for the lifetime of the object.
  ScriptedMessageService() { MessageService::Install(this); }
  ~ScriptedMessageService() override { MessageService::Install(nullptr); }
};

}  // namespace hexoria

// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/program_style.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>

#include "artwork/lazy_icon.h"

namespace hexoria {

namespace {

class ProgramStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option, const QWidget* widget) const override {
    // every bar makes its extension button at once; the style reads and decodes its picture files
    // for it, and loads the picture format plugins on the way
    if (standardIcon == SP_ToolBarHorizontalExtensionButton || standardIcon == SP_ToolBarVerticalExtensionButton) {
      // (of the option only the direction of writing matters for these pictures)
      const bool hasOption = option != nullptr;
      QStyleOption kept;
      if (hasOption) kept.direction = option->direction;
      return DeferredIcon([style = QPointer<QStyle>(baseStyle()), standardIcon, hasOption, kept,
                           owner = QPointer<const QWidget>(widget)] {
        return style != nullptr ? style->standardIcon(standardIcon, hasOption ? &kept : nullptr, owner.data())
                                : QIcon();
      });
    }
    return QProxyStyle::standardIcon(standardIcon, option, widget);
  }
};

}  // namespace

void InstallProgramStyle() {
  // the style the application would use, kept as the base (the proxy takes it over)
  QApplication::setStyle(new ProgramStyle(QApplication::style()));
}

}  // namespace hexoria

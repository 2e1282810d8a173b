// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QValidator>

namespace hexoria {

// Lets into a text field only characters that a document can store (those with a Windows-1251
// form), so that a name never reaches the file as "?".
class Cp1251Validator : public QValidator {
  Q_OBJECT
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override;
};

}  // namespace hexoria

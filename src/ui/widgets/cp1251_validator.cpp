// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/cp1251_validator.h"

#include "persistence/cp1251.h"

namespace hexoria {

QValidator::State Cp1251Validator::validate(QString& input, int&) const {
  // One code point without a Windows-1251 form rejects the whole input; an empty input is
  // Acceptable.
  for (char32_t c : input.toUcs4())
    if (UnicodeToCp1251(c) < 0) return Invalid;
  return Acceptable;
}

}  // namespace hexoria

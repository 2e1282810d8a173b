// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

namespace hexoria {

// An error of the XML persistence; what() is the text the user sees.
class EXMLException : public std::runtime_error {
 public:
  explicit EXMLException(const std::string& message) : std::runtime_error(message) {}
};

// An error of the routines that move a text to or from a stream.
class EXMLIOException : public EXMLException {
 public:
  using EXMLException::EXMLException;
};

}  // namespace hexoria

// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever the format's reader accepts must survive writing and reading back: reading trims the
// ends of texts (a CDATA value keeps them) and puts unknown elements in the order of names, so one
// write and read may still change a document; from then on it must stay exactly as it is.
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string_view>

#include "document/sota_collection.h"
#include "persistence/xml_works.h"

namespace {

const hexoria::TSotaCollection& Before() {
  static const hexoria::TSotaCollection doc = [] {
    hexoria::TSotaCollection d;
    d.NewDocument();
    d.Clear();
    return d;
  }();
  return doc;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  // A file's text ends at its first NUL byte.
  if (const size_t nul = text.find('\0'); nul != std::string_view::npos) text = text.substr(0, nul);
  hexoria::TSotaCollection doc = Before();
  try {
    hexoria::ReadFromText(doc, text);
  } catch (const std::exception&) {
    return 0;  // refused: nothing to write back
  }
  hexoria::TSotaCollection settled = Before();
  hexoria::ReadFromText(settled, hexoria::FileText(doc));
  hexoria::TSotaCollection again = Before();
  hexoria::ReadFromText(again, hexoria::FileText(settled));
  if (!(again == settled)) std::abort();
  return 0;
}

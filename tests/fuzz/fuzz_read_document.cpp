// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the document reader the planner uses when it opens a file, once per
// input: it must either load a sound document (perhaps with a warning) or report an error, never
// crash, hang or allocate wildly. Writing back is the round-trip target's business.
#include <cstdint>
#include <string>
#include <string_view>

#include "document/sota_collection.h"
#include "persistence/document_file.h"

namespace {

// The open document before the file is read: its properties, no cells (copied for every input).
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
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  hexoria::TSotaCollection doc = Before();
  std::string warning;
  try {
    hexoria::LoadDocumentText(text, "fuzz.xml", doc, &warning);
  } catch (const hexoria::EXMLException&) {
  }
  return 0;
}

// Feeds arbitrary bytes to the document reader the planner uses when it opens a file: it must
// either load a sound document or report an error, never crash, hang or allocate wildly. Every
// document it accepts must also survive writing and reading back.
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string_view>

#include "document/sota_collection.h"
#include "persistence/document_file.h"
#include "persistence/xml_works.h"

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
  // The format's own reader, without the checks around it.
  {
    hexoria::TSotaCollection raw = Before();
    try {
      hexoria::ReadFromText(raw, text);
    } catch (const std::exception&) {
    }
  }
  hexoria::TSotaCollection doc = Before();
  try {
    hexoria::LoadDocumentText(text, "fuzz.xml", doc);
  } catch (const hexoria::EXMLException&) {
    return 0;
  }
  // Reading trims the ends of texts (a CDATA value keeps them), so one write and read may still
  // change a document; from then on it must stay exactly as it is.
  hexoria::TSotaCollection settled = doc;
  hexoria::ReadFromText(settled, hexoria::FileText(doc));
  hexoria::TSotaCollection again = settled;
  hexoria::ReadFromText(again, hexoria::FileText(settled));
  if (!(again == settled)) std::abort();
  return 0;
}

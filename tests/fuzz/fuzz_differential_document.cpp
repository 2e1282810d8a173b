// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the document reader and the reference reader (the reader as it stood before it was made
// fast, kept under tests/reference) on the same bytes: both must end with the same document and
// the same message, or both without one. Whatever they read is written by the writer and by the
// reference writer, which must give the same bytes. Any difference aborts.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "document/sota_collection.h"
#include "persistence/xml_works.h"
#include "xml_works_reference.h"

namespace {

const hexoria::TSotaCollection& Before() {
  static const hexoria::TSotaCollection doc = [] {
    hexoria::TSotaCollection d;
    d.NewDocument();
    return d;
  }();
  return doc;
}

struct Outcome {
  hexoria::TSotaCollection doc;
  bool failed = false;
  std::string message;
};

template <typename Read>
Outcome Run(Read&& read) {
  Outcome o{Before()};
  try {
    read(o.doc);
  } catch (const std::exception& e) {
    o.failed = true;
    o.message = e.what();
  }
  return o;
}

[[noreturn]] void Differ(const char* what, const std::string& a, const std::string& b) {
  std::fprintf(stderr, "The readers differ: %s\n--- reader:\n%s\n--- reference:\n%s\n", what, a.c_str(), b.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const Outcome fast = Run([&](hexoria::TSotaCollection& doc) { hexoria::ReadFromText(doc, text); });
  const Outcome reference = Run([&](hexoria::TSotaCollection& doc) { hexoria::reference::ReadFromText(doc, text); });
  if (fast.failed != reference.failed || fast.message != reference.message) {
    Differ("message", fast.failed ? fast.message : "(none)", reference.failed ? reference.message : "(none)");
  }
  // A reader that failed part-way may leave either document half read; only a success is compared.
  if (fast.failed) return 0;
  const std::string fastText = hexoria::reference::FileText(fast.doc);
  const std::string referenceText = hexoria::reference::FileText(reference.doc);
  if (!(fast.doc == reference.doc) || fastText != referenceText) Differ("document", fastText, referenceText);
  const std::string written = hexoria::FileText(fast.doc);
  if (written != referenceText) Differ("written text", written, referenceText);
  return 0;
}

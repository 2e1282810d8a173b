// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/file_commands.h"

#include <exception>
#include <ostream>

#include "cli/document_json.h"
#include "persistence/document_file.h"

namespace hexoria::cli {

namespace {

// A document as the planner opens it: the values of a new document refilled from the file and upgraded.
// What the user should know about a document that did open goes to standard error.
bool Load(const std::string& path, TSotaCollection& doc, std::ostream& err) {
  doc.ResetAllButCells();
  std::string warning;
  const bool upgraded = LoadDocumentFile(path, doc, &warning);
  if (!warning.empty()) err << warning << "\n";
  return upgraded;
}

}  // namespace

int RunFileCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty()) return -1;
  const std::string& command = args[0];
  const bool known = (args.size() == 2 && command == "new") ||
                     (args.size() >= 2 && (command == "show" || command == "stats")) ||
                     (args.size() == 3 && command == "convert");
  if (!known) return -1;
  if (args.size() > 2 && command != "convert") {
    // Several documents: a JSON array with one element per file, in order; a file that cannot be
    // read is null there, its reason goes to standard error, and the exit code says so.
    int code = 0;
    out << "[\n";
    for (size_t i = 1; i < args.size(); ++i) {
      if (i > 1) out << ",\n";
      try {
        TSotaCollection doc;
        const bool upgraded = Load(args[i], doc, err);
        out << (command == "show" ? DocumentJsonText(doc, upgraded) : StatsJsonText(doc));
      } catch (const std::exception& e) {
        err << e.what() << "\n";
        out << "null";
        code = 1;
      }
    }
    out << "\n]\n";
    return code;
  }
  try {
    TSotaCollection doc;
    if (command == "new") {
      doc.NewDocument();
      SaveDocumentFile(doc, args[1]);
    } else if (command == "show") {
      const bool upgraded = Load(args[1], doc, err);
      out << DocumentJsonText(doc, upgraded) << "\n";
    } else if (command == "stats") {
      Load(args[1], doc, err);
      out << StatsJsonText(doc) << "\n";
    } else {
      Load(args[1], doc, err);
      SaveDocumentFile(doc, args[2]);
    }
    return 0;
  } catch (const std::exception& e) {
    err << e.what() << "\n";
    return 1;
  }
}

}  // namespace hexoria::cli

#include "cli/cli.h"

#include <ostream>

#include "cli/calculator_commands.h"
#include "cli/document_json.h"
#include "cli/file_commands.h"

namespace hexoria::cli {

namespace {

const char* const kUsage =
    "Использование: orma-hexoria-cli КОМАНДА\n"
    "Команды:\n"
    "  show      новый документ в виде JSON\n"
    "  stats     статистика поселений нового документа\n"
    "  catalog   каталог артефактов: локальные, башенные, военные\n"
    "  units     армейские юниты и грузоподъемность транспортов\n"
    "  --help    эта справка\n";

int Usage(std::ostream& err) {
  err << kUsage;
  return 2;
}

void Print(std::ostream& out, const Json& j) { out << j.dump(1) << "\n"; }

}  // namespace

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty()) return Usage(err);
  const std::string& command = args[0];
  if (command == "--help" || command == "-h" || command == "help") {
    out << kUsage;
    return 0;
  }
  for (auto* handler : {&RunFileCommand, &RunCalculatorCommand}) {
    const int code = handler(args, out, err);
    if (code >= 0) return code;
  }
  if (args.size() != 1) return Usage(err);
  if (command == "show" || command == "stats") {
    TSotaCollection doc;
    doc.NewDocument();
    Print(out, command == "show" ? DocumentJson(doc, false) : StatsJson(doc));
    return 0;
  }
  if (command == "catalog") {
    Print(out, CatalogJson());
    return 0;
  }
  if (command == "units") {
    Print(out, UnitsJson());
    return 0;
  }
  return Usage(err);
}

}  // namespace hexoria::cli

// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli.h"

#include <ostream>

#include "cli/alliance_commands.h"
#include "cli/calculator_commands.h"
#include "cli/document_json.h"
#include "cli/file_commands.h"
#include "cli/hint_commands.h"
#include "cli/report_commands.h"
#include "cli/tower_commands.h"
#include "cli/map_helper.h"

namespace hexoria::cli {

namespace {

const char* const kUsage =
    "Использование: orma-hexoria-cli КОМАНДА [АРГУМЕНТЫ]\n"
    "Документы:\n"
    "  show [ФАЙЛ...]        документ в виде JSON (без ФАЙЛА - новый документ;\n"
    "                        с несколькими файлами - массив JSON)\n"
    "  stats [ФАЙЛ...]       статистика поселений документа (без ФАЙЛА - нового)\n"
    "  new ФАЙЛ              записать новый документ в ФАЙЛ\n"
    "  convert ВХОД ВЫХОД    прочитать и обновить документ ВХОД и записать его в ВЫХОД\n"
    "  report ФАЙЛ... [--bbcode] [--settlements M] [--date ГГГГ-ММ-ДД]\n"
    "                        отчет об альянсовых артефактах для форума\n"
    "                        (с несколькими файлами перед каждым отчетом - строка с именем файла)\n"
    "  import ИСТОЧНИК ДОКУМЕНТ --from S --to T --out ФАЙЛ\n"
    "                        импорт соты S (0-2) ИСТОЧНИКА в соту T ДОКУМЕНТА, запись в ФАЙЛ\n"
    "  properties ФАЙЛ...    показатели окна свойств (бонусы и артефакты) в виде JSON\n"
    "  alliance ПУТЬ... [--json|--csv] [--jobs N]\n"
    "                        сводка альянса: альянсовые артефакты, проценты, ПЭ, сотовые и\n"
    "                        комплексные бонусы каждого документа из файлов и папок (с подпапками;\n"
    "                        в папках - файлы .xml с корневым элементом Sota-list) и итог;\n"
    "                        JSON (по умолчанию) или CSV (UTF-8, \";\", десятичная запятая);\n"
    "                        N потоков чтения (1 .. 64, по умолчанию - по числу процессоров);\n"
    "                        код выхода 0 - прочитан хоть один документ, 1 - ни одного\n"
    "  hint ФАЙЛ КЛЮЧ [--settlement K]\n"
    "                        подсказка соты КЛЮЧ (1_1 .. 3_28) поселения K (0 .. 9)\n"
    "  find ФАЙЛ min|max|empty РЕСУРС [--settlement K]\n"
    "                        сота с наименьшим или наибольшим артефактом ресурса 1 .. 5\n"
    "                        или с пустым местом\n"
    "  towers ФАЙЛ [--settlement K]\n"
    "                        башня артефактов и военные артефакты поселения K (0 .. 9)\n"
    "  archive ФАЙЛ          архив артефактов документа\n"
#ifdef HEXORIA_MAP_EXPORT
    "  map ФАЙЛ КАРТИНКА.png [--settlement K] [--view purpose|geography] [--scale 1|2] [--page all|1|2|3] [--force]\n"
    "                        карта поселения K (0 .. 9, без K - текущего) в картинку PNG\n"
#endif
    "Таблицы игры:\n"
    "  catalog               каталог артефактов: локальные, башенные, военные\n"
    "  units                 армейские юниты и грузоподъемность транспортов\n"
    "Калькуляторы:\n"
    "  cost [--markup M] Р_Ю=КОЛ ...\n"
    "                        стоимость армии (раса Р, юнит Ю)\n"
    "  transport Р_Ю=КОЛ ...\n"
    "                        транспорт для армии\n"
    "  route --date ГГГГ-ММ-ДД --time ЧЧ:ММ --round 60|30 [--earlier N | --later N]\n"
    "                        динамическая прокладка\n"
    "  travel A B [--world orion|ophiuchus|pegasus] [--rings same|different] [--arrive ЧЧ:ММ:СС]\n"
    "                        путь до соты\n"
    "  --help                эта справка\n";

CommandFunction mapCommand = nullptr;

int Usage(std::ostream& err) {
  err << kUsage;
  return 2;
}

void Print(std::ostream& out, const Json& j) { out << j.dump(1) << "\n"; }

}  // namespace

void SetMapCommand(CommandFunction command) { mapCommand = command; }

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty()) return Usage(err);
  const std::string& command = args[0];
  if (command == "--help" || command == "-h" || command == "help") {
    out << kUsage;
    return 0;
  }
#ifdef HEXORIA_MAP_EXPORT
  if (command == "map") return mapCommand != nullptr ? mapCommand(args, out, err) : RunMapHelper(args, err);
#endif
  for (auto* handler : {&RunFileCommand, &RunReportCommand, &RunAllianceCommand, &RunHintCommand, &RunTowerCommand, &RunCalculatorCommand}) {
    const int code = handler(args, out, err);
    if (code >= 0) return code;
  }
  if (args.size() != 1) return Usage(err);
  if (command == "show" || command == "stats") {
    TSotaCollection doc;
    doc.NewDocument();
    if (command == "show")
      out << DocumentJsonText(doc, false) << "\n";
    else
      out << StatsJsonText(doc) << "\n";
    return 0;
  }
  if (command == "catalog") {
    out << CatalogJsonText() << "\n";
    return 0;
  }
  if (command == "units") {
    Print(out, UnitsJson());
    return 0;
  }
  return Usage(err);
}

}  // namespace hexoria::cli

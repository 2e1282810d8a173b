// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/backup_file.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "persistence/file_access.h"
#include "persistence/safe_file.h"
#include "persistence/utf8_path.h"
#include "persistence/xml_exception.h"
#include "text/system_error_text.h"

namespace hexoria {

std::string BackupPath(const std::string& path) { return path + ".bak"; }

void KeepBackup(const std::string& link) {
  std::error_code error;
  const auto status = std::filesystem::status(PathFromUtf8(link), error);
  if (status.type() == std::filesystem::file_type::not_found && error == std::errc::no_such_file_or_directory) {
    return;  // nothing saved there yet
  }
  if (!error && !std::filesystem::is_regular_file(status)) return;  // not a document file; the save refuses it
  // a document saved through a link keeps its backup beside the file the link names
  std::string path;
  try {
    path = RealFilePath(link);
  } catch (const EXMLException& failure) {
    throw EXMLException("Резервная копия не записана, файл не сохранён. " + std::string(failure.what()));
  }
  // the backup may be read by no more accounts than the document it copies
  const std::optional<unsigned> permissions = FilePermissions(path);
  const std::string backup = BackupPath(path);
  const std::string refused = "Резервная копия \"" + backup + "\" не записана, файл не сохранён. ";
  std::ifstream in(PathFromUtf8(path), std::ios::binary);
  if (!in) throw EXMLException(refused + "Не удалось прочитать файл \"" + path + "\". " + SystemErrorText(errno));
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw EXMLException(refused + "Не удалось прочитать файл \"" + path + "\". " + SystemErrorText(EIO));
  try {
    SafeWriteFile(backup, bytes, permissions ? std::optional<unsigned>(*permissions & 0777u) : std::nullopt);
  } catch (const EXMLException& error) {
    throw EXMLException(refused + error.what());
  }
}

}  // namespace hexoria

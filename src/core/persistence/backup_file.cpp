// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/backup_file.h"

#include <sys/stat.h>
#include <cerrno>
#include <fstream>
#include <iterator>

#include "persistence/file_access.h"
#include "persistence/safe_file.h"
#include "persistence/xml_exception.h"
#include "text/system_error_text.h"

namespace hexoria {

std::string BackupPath(const std::string& path) { return path + ".bak"; }

void KeepBackup(const std::string& link) {
  struct stat info;
  if (::stat(link.c_str(), &info) != 0) {
    if (errno == ENOENT) return;  // nothing saved there yet
  } else if (!S_ISREG(info.st_mode)) {
    return;  // not a document file; the save itself refuses it
  }
  // a document saved through a link keeps its backup beside the file the link names
  std::string path;
  try {
    path = RealFilePath(link);
  } catch (const EXMLException& error) {
    throw EXMLException("Резервная копия не записана, файл не сохранён. " + std::string(error.what()));
  }
  // the backup may be read by no more accounts than the document it copies
  const std::optional<unsigned> permissions = FilePermissions(path);
  const std::string backup = BackupPath(path);
  const std::string refused = "Резервная копия \"" + backup + "\" не записана, файл не сохранён. ";
  std::ifstream in(path, std::ios::binary);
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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/backup_file.h"

#include <sys/stat.h>
#include <cerrno>
#include <fstream>
#include <iterator>

#include "persistence/safe_file.h"
#include "persistence/xml_exception.h"
#include "text/system_error_text.h"

namespace hexoria {

std::string BackupPath(const std::string& path) { return path + ".bak"; }

void KeepBackup(const std::string& path) {
  struct stat info;
  if (::stat(path.c_str(), &info) != 0) {
    if (errno == ENOENT) return;  // nothing saved there yet
  } else if (!S_ISREG(info.st_mode)) {
    return;  // not a document file; the save itself refuses it
  }
  const std::string backup = BackupPath(path);
  const std::string refused = "Резервная копия \"" + backup + "\" не записана, файл не сохранён. ";
  std::ifstream in(path, std::ios::binary);
  if (!in) throw EXMLException(refused + "Не удалось прочитать файл \"" + path + "\". " + SystemErrorText(errno));
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw EXMLException(refused + "Не удалось прочитать файл \"" + path + "\". " + SystemErrorText(EIO));
  try {
    SafeWriteFile(backup, bytes);
  } catch (const EXMLException& error) {
    throw EXMLException(refused + error.what());
  }
}

}  // namespace hexoria

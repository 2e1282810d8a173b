// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/system_error_text.h"

#include <cerrno>
#include <cstring>

namespace hexoria {

std::string SystemErrorText(int errnum) {
  switch (errnum) {
    case EACCES:
      return "Нет прав доступа к файлу или папке";
    case EPERM:
      return "Операция не разрешена: нет прав на изменение файла или папки";
    case EROFS:
      return "Диск или папка доступны только для чтения";
    case ENOSPC:
      return "На диске не осталось свободного места";
#ifdef EDQUOT
    case EDQUOT:
      return "Превышена дисковая квота пользователя";
#endif
    case EISDIR:
      return "Под этим именем находится папка, а не файл";
    case ENOTDIR:
      return "Часть пути не является папкой";
    case ENOENT:
      return "Нет такого файла или папки";
    case EIO:
      return "Ошибка ввода-вывода: диск не смог прочитать или записать данные";
    case ENAMETOOLONG:
      return "Слишком длинное имя файла";
    case ELOOP:
      return "Ссылки на этот файл образуют кольцо или слишком длинную цепочку";
    case EFBIG:
      return "Файл слишком велик";
    case EBUSY:
      return "Файл или устройство заняты";
    default: {
      // the system's own text, which may be English; errno values are never negative
      const char* text = std::strerror(errnum);
      return text != nullptr ? text : "Ошибка " + std::to_string(errnum);
    }
  }
}

}  // namespace hexoria

// SPDX-License-Identifier: GPL-3.0-or-later
// The description of a recovery copy, which anybody who can write to the recovery folder may have
// put there: any bytes are read without harm, and what is accepted is what the planner itself
// could have written (a full path or nothing, a valid time), reading back the same once written.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "persistence/recovery_file.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // the same bytes as a file name in the folder
  hexoria::IsRecoveryId(std::string(text));
  const std::optional<hexoria::RecoveryInfo> info = hexoria::ParseRecoveryInfo(text);
  if (!info) return 0;
  Check(info->savedAt.size() == 19 && info->savedAt[10] == 'T');
  Check(info->fileName.empty() || info->fileName[0] == '/' || info->fileName[0] == '\\' ||
        (info->fileName.size() >= 3 && info->fileName[1] == ':'));
  for (const char c : info->fileName) Check(static_cast<unsigned char>(c) >= 0x20 && c != 0x7f);
  const std::optional<hexoria::RecoveryInfo> again = hexoria::ParseRecoveryInfo(hexoria::RecoveryInfoText(*info));
  Check(again && again->fileName == info->fileName && again->savedAt == info->savedAt);
  return 0;
}

#include "document/upgrade.h"

namespace hexoria {

bool UpgradeDocument(TSotaCollection&) { return false; }

}  // namespace hexoria

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/sota_collection.h"

namespace hexoria {

// Brings a document written by an earlier release up to the full structure, step by step.
// Returns true when at least one step ran (the caller then marks the document modified).
bool UpgradeDocument(TSotaCollection& doc);

}  // namespace hexoria

#pragma once
// The ledger summary computed the plain way, type by type with a full walk
// for each type's count and value: the independent truth the single-pass
// summarize is checked and measured against.

#include "knowledge/UnitLedger.h"

#include <vector>

// The 22 counters in declared order.
std::vector<int> countersOf(const UnitLedger& ledger);
std::vector<int> referenceCounters(const UnitLedger& ledger);

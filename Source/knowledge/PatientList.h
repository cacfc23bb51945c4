#pragma once
// The units of the acting side that its medics may still heal in this
// half-step: the organic wounded not yet healed, in list order. Within a
// half-step a side's units gain health only through heals, and a heal closes
// its patient, so the list made at the start of the half-step stays exact.
// Positions are packed as 16-bit offsets from an origin, so that a medic's
// search measures eight or four patients at once.

#include "knowledge/LaneScan.h"
#include "knowledge/SimUnit.h"

#include <cstdint>
#include <vector>

class PatientList
{
public:
  PatientList() = default;
  // Made afresh for every half-step: a copy starts empty and an assignment
  // keeps its own, so copying a simulation never copies it.
  PatientList(const PatientList&) {}
  PatientList& operator=(const PatientList&) { return *this; }

  void list(const std::vector<SimUnit>& side);
  // The side's position of the nearest open patient, the first in list order
  // of equally near ones; -1 when none is open.
  int nearest(int x, int y) const;
  // The patient at the side's position index was healed.
  void close(int index);
  // The unit at the side's position index now stands at (x, y).
  void moved(int index, int x, int y);
  // The unit at index was removed and the following ones moved up.
  void erased(int index);

private:
  // The side listed; read only for where its patients stand.
  const std::vector<SimUnit>* side = nullptr;
  // Per patient, in list order: its position in the side, where it stands as
  // interleaved 16-bit offsets, and a mask that lifts a closed patient's
  // distance above every real one; padded to whole lane groups.
  std::vector<int> indexOfSlot;
  std::vector<std::int16_t> packedXY;
  std::vector<std::int32_t> packedBlock;
  // Per position in the side: its slot, or -1.
  std::vector<int> slotOfIndex;
  LaneScan scan = nullptr;
  // Whether every patient lies within the packed range of the origin.
  bool packed = false;
  LaneOrigin origin;

  int scanPlain(int x, int y) const;
};

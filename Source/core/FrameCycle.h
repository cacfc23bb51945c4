#pragma once
// The decisions the frame cycle takes for the whole module every frame, apart
// from the game: they read only what they are given.

#include "core/QuorlAIModule.h"

#include <cstddef>

// What the gas rule reads.
struct GasReadings
{
  double gasShareTarget = 0.0;
  double gasShare = 0.0;
  bool gasTechWanted = false;
  bool techWanted = false;
  bool preferTech = false;
  int gas = 0;
  bool buildQueueEmpty = true;
  int unreservedGas = 0;
};

// Workers should go to gas: a learned share not yet reached while gas tech is
// wanted, gas tech wanted on a small bank, an opening with unreserved gas, or
// preferred tech with little gas. Comparisons are strict.
bool gasWantedBy(const GasReadings& readings);
// More supply is wanted: the learned slack is above the current ratio, below
// 200 supply (400 in doubled units).
bool supplyWantedBy(double supplySlackTarget, double supplyRatio, int supplyTotal);
// The integer part of the map diagonal (pixels) per item, for spacing radius
// queries; with no items the quotient is infinite and the answer is the
// smallest int, so that queries with it select nothing.
int spacingOver(double mapDiagonal, std::size_t items);
// Counts a command frame that took the given time in the slow-frame
// counters; the three thresholds are independent.
void countFrameTime(QuorlAIModule& module, double milliseconds);

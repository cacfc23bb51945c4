#pragma once
// The module's model of one player: its live and destroyed units, its tech,
// an opponent's believed worker count, and its production model. The own
// profile is rebuilt from the game's unit list; an opponent's from memory,
// with its economy estimated.

#include "knowledge/ProductionModel.h"
#include "knowledge/TechLedger.h"
#include "knowledge/UnitLedger.h"

#include <BWAPI.h>

class PlayerProfile
{
public:
  BWAPI::Player player = nullptr;
  // An opponent's believed worker count; the own profile leaves it at 0.
  double estimatedWorkers = 0.0;
  UnitLedger units;
  // One record per destroyed unit, as it was when destroyed.
  UnitLedger casualties;
  TechLedger tech;
  ProductionModel model;

  // The per-frame update of the own profile. Reads the enemy's units and
  // model, so the enemy profile is updated first; sets the module-wide
  // preference flags.
  void updateSelf(const PlayerProfile& enemy);
  // The per-frame update of an opponent or the neutral player. A null player
  // (a game without one) keeps the remembered units and estimates as if it
  // had reported nothing.
  void updateOther(BWAPI::Player p);

private:
  void refreshOwnUnits();
  void adaptModel(const PlayerProfile& enemy);
  void setPreferenceFlags() const;
  void estimateWorkers();
  void estimateShares();
};

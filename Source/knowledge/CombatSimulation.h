#pragma once
// A fast, coarse fight between two sides of SimUnits, played step by step for
// at most 96 steps: every unit attacks the nearest enemy it can hit, walks
// toward it, heals, or blows itself up. What each unit is still worth at the
// end goes back into its record as projectedValue. Deterministic: placement
// jitter comes from a generator reseeded for every unit.

#include "knowledge/SideRoster.h"
#include "knowledge/SimUnit.h"
#include "knowledge/TargetIndex.h"

#include <BWAPI.h>

#include <vector>

class UnitLedger;
class UnitRecord;

class CombatSimulation
{
public:
  static constexpr int maxSteps = 96;

  // Own side.
  std::vector<SimUnit> sideA;
  // Enemy side.
  std::vector<SimUnit> sideB;
  // Set by any unit that moved, attacked, healed or died in the current step.
  bool changed = false;

  // Empties both sides.
  void clear();

  // The ledger's fighting records, in key order, each at its position moved
  // by a jitter of up to four steps of its speed.
  void addJittered(const UnitLedger& ledger, bool ownSide, const UpgradeLevels& levels);
  // The ledger's fighting records, all on the side's spawn point.
  void addAtSpawn(const UnitLedger& ledger, bool ownSide, const UpgradeLevels& levels);
  // The ledger's fighting records, all at one position.
  static void addAt(const UnitLedger& ledger, std::vector<SimUnit>& side, BWAPI::Position position,
                    const UpgradeLevels& levels);
  // The one point of the side's spawn square that addAtSpawn uses: the enemy's
  // square spans [0, h], the own [h, 2h], h being half the start spacing.
  static BWAPI::Position spawnPoint(bool ownSide);

  void step();
  // Steps until either side is empty, a step changes nothing, or maxSteps.
  void run();

  // Every unit of the side writes its survivingValue into its record's
  // projectedValue (the last unit wins where several share a record); the
  // ledger's records that no unit refers to get 0.
  static void applyResults(UnitLedger& ledger, const std::vector<SimUnit>& side);
  // The free survivingValue, reachable through a simulation as well.
  static int survivingValue(const SimUnit& unit) { return ::survivingValue(unit); }

private:
  // One side as a step sees it.
  struct Party
  {
    std::vector<SimUnit>& units;
    TargetIndex& index;
    SideRoster& roster;
  };

  // Derived from the sides and never copied: see TargetIndex.
  TargetIndex indexA;
  TargetIndex indexB;
  SideRoster rosterA;
  SideRoster rosterB;
  // The step being played, counted from the start of the run.
  int now = 0;
  // The units of the half-step's side that blew themselves up in it, in
  // order: erased together at its end.
  std::vector<std::size_t> vanished;

  // Whether the half-step's searchers may take their points from their own
  // lanes: both indexes pack from one origin.
  bool ownPoints = false;
  // Per weaponKinds value, for the side whose half-step it is: whether the
  // other side still holds a unit of a layer those weapons hit. Made afresh
  // when a half-step begins and when a layer of the other side empties.
  bool targetsLeft[weaponKinds] = {};

  void begin();
  // Both indexes afresh, from one origin where the sides allow it.
  void rebuildIndexes();
  // Writes what the rosters deferred back into the units.
  void finish(int steps);
  void advance(int step);
  void closeStep(const Party& side);
  // Lets the enemy's index shorten the searches of the own side's half-step.
  void shortenSearches(const Party& own, const Party& enemy);
  void playSide(const Party& own, const Party& enemy);
  TargetChoice nearestTarget(const SimUnit& unit, std::size_t index, const Party& own, const Party& enemy);
  // For a unit whose cooldown has run out.
  void attack(SimUnit& unit, std::size_t index, const Party& own, const Party& enemy, bool followMoves);
  bool suicideAttack(SimUnit& unit, std::size_t index, const Party& own, const Party& enemy);
  void heal(SimUnit& medic, std::size_t index, const Party& own);
  void removeEnemy(const Party& enemy, int index);
  void eraseVanished(const Party& own);
  void refreshTargetsLeft(const SideRoster& enemy);
};

// The frame's simulation work: both simulations emptied and refilled from
// the ledgers, the enemy's first (combatSim jittered, stillSim on the spawn
// points), combatSim run and its projections written into both ledgers.
void refreshSimulations(CombatSimulation& combat, CombatSimulation& still, UnitLedger& own,
                        const UpgradeLevels& ownLevels, UnitLedger& enemy, const UpgradeLevels& enemyLevels);

// Forms of the static members for callers that do not hold a simulation.
void addAt(const UnitLedger& ledger, std::vector<SimUnit>& side, BWAPI::Position position,
           const UpgradeLevels& levels);
void applyResults(UnitLedger& ledger, const std::vector<SimUnit>& side);
BWAPI::Position spawnPoint(bool ownSide);

// (96 - frames) / 96 of the stock value is at least the smoothed projection:
// the unit is projected to keep no more than that share of itself.
bool hasProjectedLoss(const UnitRecord& record, int frames);
// On two summarized ledgers: a loses a smaller share of its fighting value
// than b, or keeps more smoothed projected value.
bool winsProjectedFight(const UnitLedger& a, const UnitLedger& b);

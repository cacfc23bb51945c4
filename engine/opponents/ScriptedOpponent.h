#pragma once
// The common play of the built-in scripted opponents: an AI module that uses
// only the BWAPI interface, as a foreign bot would. It mines, keeps supply
// ahead, builds what its race's plan lists, trains an army and, once the plan
// says so, sends the army to the enemy's start location and then to every
// enemy building it has seen until none is left.
//
// Units are always visited in id order so that the same game gives the same
// commands.

#include <BWAPI.h>

#include <map>
#include <vector>

namespace quorl::engine {

class ScriptedOpponent : public BWAPI::AIModule {
 public:
  void onStart() override;
  void onFrame() override;
  void onUnitDiscover(BWAPI::Unit unit) override;
  void onUnitShow(BWAPI::Unit unit) override;
  void onUnitDestroy(BWAPI::Unit unit) override;
  void onUnitMorph(BWAPI::Unit unit) override;
  void onUnitRenegade(BWAPI::Unit unit) override;

 protected:
  // One step of the race's plan: what to build and train now.
  virtual void produce() = 0;
  // Whether the army goes out (once true, it keeps attacking).
  virtual bool readyToAttack() const = 0;
  // Units that stay out of the fight and follow it (medics).
  virtual bool isSupportUnit(BWAPI::UnitType type) const;

  BWAPI::Player self() const;
  const std::vector<BWAPI::Unit>& ownUnits() const { return ownUnits_; }  // in id order, as of this step
  int armyCount() const;
  int count(BWAPI::UnitType type) const;      // existing, complete or not, plus builds on their way
  int completed(BWAPI::UnitType type) const;

  // Minerals and gas not promised to a building whose worker is on the way.
  int freeMinerals() const;
  int freeGas() const;

  // Sends a worker to build one `type` near home; false when none was sent.
  bool build(BWAPI::UnitType type);
  // Builds a supply provider when free supply is below `margin` (doubled units).
  void keepSupply(BWAPI::UnitType provider, int margin);
  // Trains `type` from every idle completed `producer`, while money allows.
  void trainFromAll(BWAPI::UnitType producer, BWAPI::UnitType type, int limit);
  // Morphs larvae into `type` while money, supply and `limit` allow.
  void morphLarvae(BWAPI::UnitType type, int limit);
  // Puts `perRefinery` workers on every completed refinery.
  void staffRefineries(int perRefinery);

  BWAPI::TilePosition home() const { return home_; }

 private:
  struct PendingBuild {
    BWAPI::UnitType type;
    int builderId;
    int issuedFrame;
  };
  struct KnownBuilding {
    BWAPI::Position position;
    BWAPI::Unit unit;
  };

  void countOwnUnits();
  void rememberIfEnemyBuilding(BWAPI::Unit unit);
  void dropSettledBuilds();
  void keepWorkersMining();
  void attack();
  BWAPI::Position attackTarget(BWAPI::Position armyCentre);
  void forgetEmptySightings();
  BWAPI::Unit pickBuilder() const;
  BWAPI::Unit mineralFor(BWAPI::Unit worker) const;

  BWAPI::TilePosition home_ = BWAPI::TilePositions::None;
  std::vector<BWAPI::TilePosition> unscoutedStarts_;
  std::vector<BWAPI::Position> sweepPoints_;
  std::map<int, KnownBuilding> enemyBuildings_;  // by unit id
  std::vector<PendingBuild> pendingBuilds_;
  // Own units by type (eggs by what they hatch into), counted once per step
  // and raised as orders are given.
  std::map<int, int> counts_;
  std::vector<BWAPI::Unit> ownUnits_;
  bool attacking_ = false;
};

}  // namespace quorl::engine

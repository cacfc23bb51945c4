#pragma once
// One player as one module sees it. A player's money, supply and scores are
// shown only to itself (and to every module under complete map
// information); its units are those the viewer can see.

#include "PlayerState.h"

#include <BWAPI/Player.h>
#include <BWAPI/Unitset.h>

#include <vector>

namespace quorl::engine {

class GameView;

class PlayerView final : public BWAPI::PlayerInterface {
 public:
  PlayerView(GameView& game, PlayerIndex index);

  PlayerIndex index() const { return index_; }
  // The units of this player the viewer can access, rebuilt every frame.
  BWAPI::Unitset& units() { return units_; }
  // Forgets the cached unit counts (after a frame or a command).
  void invalidateCounts() { countsValid_ = false; }

  int getID() const override;
  std::string getName() const override;
  const BWAPI::Unitset& getUnits() const override;
  BWAPI::Race getRace() const override;
  BWAPI::PlayerType getType() const override;
  BWAPI::Force getForce() const override;
  bool isAlly(const BWAPI::Player player) const override;
  bool isEnemy(const BWAPI::Player player) const override;
  bool isNeutral() const override;
  BWAPI::TilePosition getStartLocation() const override;
  bool isVictorious() const override;
  bool isDefeated() const override;
  bool leftGame() const override;
  int minerals() const override;
  int gas() const override;
  int gatheredMinerals() const override;
  int gatheredGas() const override;
  int repairedMinerals() const override;
  int repairedGas() const override;
  int refundedMinerals() const override;
  int refundedGas() const override;
  int spentMinerals() const override;
  int spentGas() const override;
  int supplyTotal(BWAPI::Race race = BWAPI::Races::None) const override;
  int supplyUsed(BWAPI::Race race = BWAPI::Races::None) const override;
  int allUnitCount(BWAPI::UnitType unit = BWAPI::UnitTypes::AllUnits) const override;
  int visibleUnitCount(BWAPI::UnitType unit = BWAPI::UnitTypes::AllUnits) const override;
  int completedUnitCount(BWAPI::UnitType unit = BWAPI::UnitTypes::AllUnits) const override;
  int deadUnitCount(BWAPI::UnitType unit = BWAPI::UnitTypes::AllUnits) const override;
  int killedUnitCount(BWAPI::UnitType unit = BWAPI::UnitTypes::AllUnits) const override;
  int getUpgradeLevel(BWAPI::UpgradeType upgrade) const override;
  bool hasResearched(BWAPI::TechType tech) const override;
  bool isResearching(BWAPI::TechType tech) const override;
  bool isUpgrading(BWAPI::UpgradeType upgrade) const override;
  BWAPI::Color getColor() const override;
  int getUnitScore() const override;
  int getKillScore() const override;
  int getBuildingScore() const override;
  int getRazingScore() const override;
  int getCustomScore() const override;
  bool isObserver() const override;
  int getMaxUpgradeLevel(BWAPI::UpgradeType upgrade) const override;
  bool isResearchAvailable(BWAPI::TechType tech) const override;
  bool isUnitAvailable(BWAPI::UnitType unit) const override;

 private:
  const PlayerState& state() const;
  // Money, supply and scores: the viewer's own, or everyone's under
  // complete map information.
  bool showsPrivateData() const;
  bool isViewer() const;
  void countUnits() const;
  int countOf(const std::vector<int>& byType, BWAPI::UnitType unit) const;

  GameView& game_;
  PlayerIndex index_;
  BWAPI::Unitset units_;
  mutable bool countsValid_ = false;
  mutable std::vector<int> allCounts_;
  mutable std::vector<int> completedCounts_;
};

}  // namespace quorl::engine

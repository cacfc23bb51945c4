/*
 * Answers player queries from fields that a test writes before or between calls. Counts and
 * upgrade levels are looked up by exact key through one helper, research and running upgrades by
 * membership in a set, and the rest returns a field or a constant. The fields are independent, so
 * a test keeps them consistent itself; own is the one helper that changes two together.
 */
#pragma once
// A stand-in player for the platform layer's tests: resources, supply, unit
// counts, research and upgrade state are plain fields.

#include <BWAPI.h>

#include <map>
#include <set>
#include <string>

namespace quorl::test
{
using namespace BWAPI;

class FakePlayer : public PlayerInterface
{
public:
  int id = 0;
  Race race = Races::Zerg;
  bool neutral = false;
  int mineralCount = 0;
  int gasCount = 0;
  // BWAPI counts supply doubled, so a drone takes 2 and a zergling 1. Both supply queries ignore
  // their race argument.
  int usedSupply = 0;
  int totalSupply = 0;
  Unitset units;
  Player enemy = nullptr;
  // Units of each type, complete or not, and the completed ones.
  std::map<UnitType, int> allCounts;
  std::map<UnitType, int> completedCounts;
  std::set<TechType> researched;
  std::set<TechType> researching;
  std::map<UpgradeType, int> upgradeLevels;
  std::set<UpgradeType> upgrading;
  BWAPI::Color color = Colors::Red;

  int getID() const override { return id; }
  std::string getName() const override { return "player" + std::to_string(id); }
  const Unitset& getUnits() const override { return units; }
  Race getRace() const override { return race; }
  bool isAlly(const Player player) const override { return player == this; }
  // While enemy is unset, a null player would equal the null field and count as an enemy without
  // the first check. The relation is one-sided, so set the field on both players when both are
  // asked.
  bool isEnemy(const Player player) const override { return player != nullptr && player == enemy; }
  bool isNeutral() const override { return neutral; }
  int minerals() const override { return mineralCount; }
  int gas() const override { return gasCount; }
  int supplyTotal(Race = Races::None) const override { return totalSupply; }
  int supplyUsed(Race = Races::None) const override { return usedSupply; }
  // Looks up just the given key and sums nothing: after own(UnitTypes::Zerg_Drone, 4), asking for
  // drones gives 4, but the default AllUnits gives 0 unless a test stores that key itself.
  int allUnitCount(UnitType unit = UnitTypes::AllUnits) const override { return countOf(allCounts, unit); }
  int completedUnitCount(UnitType unit = UnitTypes::AllUnits) const override
  {
    return countOf(completedCounts, unit);
  }
  int getUpgradeLevel(UpgradeType upgrade) const override { return countOf(upgradeLevels, upgrade); }
  bool hasResearched(TechType tech) const override { return researched.count(tech) != 0; }
  bool isResearching(TechType tech) const override { return researching.count(tech) != 0; }
  bool isUpgrading(UpgradeType upgrade) const override { return upgrading.count(upgrade) != 0; }
  // Comes from BWAPI's type data and does not limit what a test stores in upgradeLevels.
  int getMaxUpgradeLevel(UpgradeType upgrade) const override { return upgrade.maxRepeats(); }
  bool isResearchAvailable(TechType) const override { return true; }
  bool isUnitAvailable(UnitType) const override { return true; }
  BWAPI::Color getColor() const override { return color; }

  // Counts `n` completed units of `type`.
  void own(UnitType type, int n = 1)
  {
    // Adds to earlier counts. For a unit still in production raise allCounts alone: own(type, 1)
    // and then ++allCounts[type] gives 2 in all and 1 completed. Neither the units set nor
    // usedSupply follows.
    allCounts[type] += n;
    completedCounts[type] += n;
  }

  PlayerType getType() const override { return PlayerType(); }
  Force getForce() const override { return nullptr; }
  TilePosition getStartLocation() const override { return TilePositions::None; }
  bool isVictorious() const override { return false; }
  bool isDefeated() const override { return false; }
  bool leftGame() const override { return false; }
  int gatheredMinerals() const override { return 0; }
  int gatheredGas() const override { return 0; }
  int repairedMinerals() const override { return 0; }
  int repairedGas() const override { return 0; }
  int refundedMinerals() const override { return 0; }
  int refundedGas() const override { return 0; }
  int spentMinerals() const override { return 0; }
  int spentGas() const override { return 0; }
  int visibleUnitCount(UnitType) const override { return 0; }
  int deadUnitCount(UnitType) const override { return 0; }
  int killedUnitCount(UnitType) const override { return 0; }
  int getUnitScore() const override { return 0; }
  int getKillScore() const override { return 0; }
  int getBuildingScore() const override { return 0; }
  int getRazingScore() const override { return 0; }
  int getCustomScore() const override { return 0; }
  bool isObserver() const override { return false; }

private:
  template <class Key>
  static int countOf(const std::map<Key, int>& counts, Key key)
  {
    // find works on the const map, where operator[] would have to insert; a missing key reads as
    // 0.
    auto found = counts.find(key);
    return found == counts.end() ? 0 : found->second;
  }
};
} // namespace quorl::test

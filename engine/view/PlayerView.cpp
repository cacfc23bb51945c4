/*
 * Answers a module's questions about one player from the world's current state, filtered by who is
 * asking. showsPrivateData() gates money, supply and scores, which read 0 when withheld. For the
 * viewer itself, costs the game still holds as pending are included, so resources look spent as
 * soon as they are committed. Type counts come from the handles in units_ and are cached until
 * invalidateCounts(), which must follow a change to that set or to what its handles report.
 */
#include "view/PlayerView.h"

#include "view/GameView.h"

#include <BWAPI/Color.h>
#include <BWAPI/PlayerType.h>

namespace quorl::engine {

namespace {

using BWAPI::UnitType;

// Reaches past None, so a handle that reports Unknown still has a slot in the count tables.
constexpr int kUnitTypeSlots = BWAPI::UnitTypes::Enum::MAX;

// Tells whether a unit's type falls under the type asked for, which may be a group such as Men or
// Buildings. Groups are decided by the type's properties; a concrete type must be equal.
bool matches(UnitType counted, UnitType asked) {
  switch (asked.getID()) {
    case BWAPI::UnitTypes::Enum::AllUnits: return true;
    case BWAPI::UnitTypes::Enum::Men: return !counted.isBuilding();
    case BWAPI::UnitTypes::Enum::Buildings: return counted.isBuilding();
    case BWAPI::UnitTypes::Enum::Factories: return counted.isBuilding() && counted.canProduce();
    default: return counted == asked;
  }
}

}  // namespace

PlayerView::PlayerView(GameView& game, PlayerIndex index) : game_(game), index_(index) {}

const PlayerState& PlayerView::state() const { return game_.world().player(index_); }
bool PlayerView::isViewer() const { return index_ == game_.selfIndex(); }
bool PlayerView::showsPrivateData() const { return isViewer() || game_.completeMapInformation(); }

int PlayerView::getID() const { return state().bwapiId; }
std::string PlayerView::getName() const { return state().name; }
const BWAPI::Unitset& PlayerView::getUnits() const { return units_; }
// As in BWAPI, a player who chose Random shows Unknown until it is met.
BWAPI::Race PlayerView::getRace() const {
  if (state().choseRandom && !isViewer() && !game_.hasMet(index_)) return BWAPI::Races::Unknown;
  return state().race;
}

BWAPI::PlayerType PlayerView::getType() const {
  if (state().neutral) return BWAPI::PlayerTypes::None;
  return state().leftGame ? BWAPI::PlayerTypes::PlayerLeft : BWAPI::PlayerTypes::Player;
}

BWAPI::Force PlayerView::getForce() const { return nullptr; }
bool PlayerView::isAlly(const BWAPI::Player player) const { return player == this; }

// Everyone but the player itself and a neutral player counts as an enemy. A handle the game cannot
// map to an index is turned away before the index is used to look up a player.
bool PlayerView::isEnemy(const BWAPI::Player player) const {
  const PlayerIndex other = game_.indexOf(player);
  if (other == kNoPlayer || other == index_) return false;
  return !state().neutral && !game_.world().player(other).neutral;
}

bool PlayerView::isNeutral() const { return state().neutral; }
BWAPI::TilePosition PlayerView::getStartLocation() const {
  return state().neutral ? BWAPI::TilePositions::None : state().startLocation;
}
bool PlayerView::isVictorious() const { return state().victorious; }
bool PlayerView::isDefeated() const { return state().defeated; }
bool PlayerView::leftGame() const { return state().leftGame; }

// Only the viewer's own balance is lowered by pending costs: with 400 in the state and 150 pending
// it reads 250. Other players' balances, under complete map information, are shown as the world
// holds them.
int PlayerView::minerals() const {
  if (!showsPrivateData()) return 0;
  return state().minerals - (isViewer() ? game_.pendingMinerals() : 0);
}

int PlayerView::gas() const {
  if (!showsPrivateData()) return 0;
  return state().gas - (isViewer() ? game_.pendingGas() : 0);
}

int PlayerView::gatheredMinerals() const { return showsPrivateData() ? state().gatheredMinerals : 0; }
int PlayerView::gatheredGas() const { return showsPrivateData() ? state().gatheredGas : 0; }
int PlayerView::repairedMinerals() const { return showsPrivateData() ? state().repairedMinerals : 0; }
int PlayerView::repairedGas() const { return showsPrivateData() ? state().repairedGas : 0; }
int PlayerView::refundedMinerals() const { return showsPrivateData() ? state().refundedMinerals : 0; }
int PlayerView::refundedGas() const { return showsPrivateData() ? state().refundedGas : 0; }
// Mirrors minerals(): the pending amount is added here, so balance plus spending stays the same
// while a cost is pending.
int PlayerView::spentMinerals() const {
  return showsPrivateData() ? state().spentMinerals + (isViewer() ? game_.pendingMinerals() : 0) : 0;
}
int PlayerView::spentGas() const {
  return showsPrivateData() ? state().spentGas + (isViewer() ? game_.pendingGas() : 0) : 0;
}

// Races::None, the default, stands for the player's own race. A race without a supply slot gives
// 0, and that test must come before the slot serves as an index.
int PlayerView::supplyTotal(BWAPI::Race race) const {
  const int slot = supplySlot(race == BWAPI::Races::None ? state().race : race);
  if (slot < 0 || !showsPrivateData()) return 0;
  return state().supplyTotal[static_cast<std::size_t>(slot)];
}

int PlayerView::supplyUsed(BWAPI::Race race) const {
  const int slot = supplySlot(race == BWAPI::Races::None ? state().race : race);
  if (slot < 0 || !showsPrivateData()) return 0;
  return state().supplyUsed[static_cast<std::size_t>(slot)] + (isViewer() ? game_.pendingSupply(slot) : 0);
}

// Fills both tables in one walk over units_. Types come from getType(), which already shows a
// pending morph, so a larva just told to morph is counted as an egg and not as completed.
void PlayerView::countUnits() const {
  if (countsValid_) return;
  allCounts_.assign(kUnitTypeSlots, 0);
  completedCounts_.assign(kUnitTypeSlots, 0);
  for (BWAPI::Unit unit : units_) {
    const int type = unit->getType().getID();
    if (type < 0 || type >= kUnitTypeSlots) continue;
    ++allCounts_[static_cast<std::size_t>(type)];
    if (unit->isCompleted()) ++completedCounts_[static_cast<std::size_t>(type)];
  }
  countsValid_ = true;
}

// Expects tables filled by countUnits(), since an unfilled one would be indexed out of range. A
// concrete type is one lookup; other ids are summed over the concrete types through matches(), so
// None and Unknown come to 0.
int PlayerView::countOf(const std::vector<int>& byType, UnitType unit) const {
  if (unit.getID() >= 0 && unit.getID() < BWAPI::UnitTypes::Enum::None) return byType[static_cast<std::size_t>(unit.getID())];
  int total = 0;
  for (int type = 0; type < BWAPI::UnitTypes::Enum::None; ++type)
    if (matches(UnitType(type), unit)) total += byType[static_cast<std::size_t>(type)];
  return total;
}

int PlayerView::allUnitCount(UnitType unit) const {
  countUnits();
  return countOf(allCounts_, unit);
}

// Counts afresh because the tables do not record visibility. isVisible() without an argument asks
// about the viewer, not about this player.
int PlayerView::visibleUnitCount(UnitType unit) const {
  int count = 0;
  for (BWAPI::Unit member : units_)
    if (member->isVisible() && matches(member->getType(), unit)) ++count;
  return count;
}

int PlayerView::completedUnitCount(UnitType unit) const {
  countUnits();
  return countOf(completedCounts_, unit);
}

int PlayerView::deadUnitCount(UnitType) const { return 0; }
int PlayerView::killedUnitCount(UnitType) const { return 0; }

// Not gated by showsPrivateData(), so the levels of other players can be read too. An id outside
// the table gives 0.
int PlayerView::getUpgradeLevel(BWAPI::UpgradeType upgrade) const {
  const int id = upgrade.getID();
  if (id < 0 || id >= kUpgradeIdLimit) return 0;
  return state().upgradeLevel[static_cast<std::size_t>(id)];
}

bool PlayerView::hasResearched(BWAPI::TechType tech) const {
  const int id = tech.getID();
  if (id < 0 || id >= kTechIdLimit) return false;
  return state().researched[static_cast<std::size_t>(id)];
}

// Searches the handles for a unit that reports this tech, so the answer covers only the units in
// units_.
bool PlayerView::isResearching(BWAPI::TechType tech) const {
  if (!showsPrivateData()) return false;
  for (BWAPI::Unit unit : units_)
    if (unit->getTech() == tech) return true;
  return false;
}

bool PlayerView::isUpgrading(BWAPI::UpgradeType upgrade) const {
  if (!showsPrivateData()) return false;
  for (BWAPI::Unit unit : units_)
    if (unit->getUpgrade() == upgrade) return true;
  return false;
}

BWAPI::Color PlayerView::getColor() const {
  static const BWAPI::Color colors[] = {BWAPI::Colors::Red, BWAPI::Colors::Blue, BWAPI::Colors::Teal,
                                        BWAPI::Colors::Purple, BWAPI::Colors::Orange, BWAPI::Colors::Brown,
                                        BWAPI::Colors::White, BWAPI::Colors::Yellow};
  if (state().neutral) return BWAPI::Colors::Cyan;
  // Colours repeat after eight players: index 9 gives 9 % 8 = 1, which is Blue.
  return colors[static_cast<std::size_t>(index_) % (sizeof colors / sizeof colors[0])];
}

int PlayerView::getUnitScore() const { return showsPrivateData() ? state().unitScore : 0; }
int PlayerView::getKillScore() const { return showsPrivateData() ? state().killScore : 0; }
int PlayerView::getBuildingScore() const { return showsPrivateData() ? state().buildingScore : 0; }
int PlayerView::getRazingScore() const { return showsPrivateData() ? state().razingScore : 0; }
int PlayerView::getCustomScore() const { return 0; }
bool PlayerView::isObserver() const { return false; }
int PlayerView::getMaxUpgradeLevel(BWAPI::UpgradeType upgrade) const { return upgrade.maxRepeats(); }
bool PlayerView::isResearchAvailable(BWAPI::TechType tech) const { return tech != BWAPI::TechTypes::None; }
bool PlayerView::isUnitAvailable(UnitType unit) const { return unit != BWAPI::UnitTypes::None; }

}  // namespace quorl::engine

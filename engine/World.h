#pragma once
// The game itself: map, players and every unit once, the frame counter, the
// game's random generator and the commands waiting for their latency.
// Nothing here knows about modules or views; a view reads the world and
// queues commands, the frame loop advances it.
//
// A frame (step) runs in phases:
//   1. apply the commands whose latency has passed (Commands.h);
//   2. the rules systems run each unit's order, move units, resolve attacks
//      and advance timers (engine/rules/, called from step());
//   3. the caller's hook (scenarios change the world here);
//   4. supply and unit counts are recounted, vision and detection updated.

#include "Commands.h"
#include "Connectivity.h"
#include "PlayerState.h"
#include "UnitState.h"
#include "map/MapData.h"
#include "rules/Creep.h"
#include "rules/Rules.h"
#include "rules/Vision.h"

#include <BWAPI/Position.h>
#include <BWAPI/Race.h>
#include <BWAPI/UnitType.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace quorl::engine {

class World {
 public:
  // Throws std::invalid_argument when the map breaks its own invariants.
  World(MapData map, std::uint32_t seed);

  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // Setup, before start(): the game's players in order, then the units.
  PlayerIndex addPlayer(const std::string& name, BWAPI::Race race, BWAPI::TilePosition startLocation);
  // Adds the neutral player and the map's neutral units. Units may still be
  // added afterwards; refresh() then computes the frame-0 state.
  void start();
  bool started() const { return started_; }
  // Recounts supply and redoes all vision, as the frame's end does; for
  // setup, after units were placed by hand.
  void refresh();

  // Creates a unit centred on `centre`. An incomplete building starts its
  // construction; an incomplete Zerg unit is an egg that will hatch into it.
  UnitId createUnit(PlayerIndex owner, BWAPI::UnitType type, BWAPI::Position centre, bool completed = true);
  void killUnit(UnitId id);
  void changeType(UnitId id, BWAPI::UnitType type);
  void changeOwner(UnitId id, PlayerIndex owner);
  void moveUnit(UnitId id, BWAPI::Position centre);
  void setHatchery(UnitId larva, UnitId hatchery);

  const MapData& map() const { return map_; }
  int frame() const { return frame_; }
  std::mt19937& random() { return random_; }
  std::uint32_t seed() const { return seed_; }

  const std::deque<UnitState>& units() const { return units_; }
  UnitState& unit(UnitId id) { return units_[static_cast<std::size_t>(id)]; }
  const UnitState& unit(UnitId id) const { return units_[static_cast<std::size_t>(id)]; }
  bool validUnit(UnitId id) const { return id >= 0 && static_cast<std::size_t>(id) < units_.size(); }

  const std::vector<PlayerState>& players() const { return players_; }
  PlayerState& player(PlayerIndex index) { return players_[static_cast<std::size_t>(index)]; }
  const PlayerState& player(PlayerIndex index) const { return players_[static_cast<std::size_t>(index)]; }
  PlayerIndex neutral() const { return neutral_; }
  // The players that play, without the neutral one.
  int gamePlayerCount() const { return neutral_ == kNoPlayer ? static_cast<int>(players_.size()) : neutral_; }

  const Connectivity& connectivity() const { return connectivity_; }
  const CreepMap& creep() const { return creep_; }
  CreepMap& creep() { return creep_; }
  const Vision& vision() const { return vision_; }
  Vision& vision() { return vision_; }
  const RulesState& rules() const { return rules_; }
  RulesState& rules() { return rules_; }

  // Commands wait here, in the order they were issued, until applyFrame.
  void queueCommand(const WorldCommand& command) { pending_.push_back(command); }
  const std::deque<WorldCommand>& pendingCommands() const { return pending_; }

  using FrameHook = std::function<void(World&)>;
  // Advances one frame (the phases above); `hook` runs in phase 3.
  void step(const FrameHook& hook = nullptr);

  // Ground height level of a tile: 0 low, 1 high, 2 very high (doodads
  // count as their ground); 0 outside the map.
  int heightLevel(int tileX, int tileY) const;

 private:
  void applyDueCommands();
  void recountPlayers();
  void recountSupply(PlayerState& player) const;

  MapData map_;
  std::uint32_t seed_;
  std::mt19937 random_;
  int frame_ = 0;
  bool started_ = false;
  std::vector<PlayerState> players_;
  PlayerIndex neutral_ = kNoPlayer;
  std::deque<UnitState> units_;
  std::deque<WorldCommand> pending_;
  Connectivity connectivity_;
  CreepMap creep_;
  Vision vision_;
  RulesState rules_;
};

}  // namespace quorl::engine

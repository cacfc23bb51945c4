#pragma once
// A small world for the rules tests: a blank map, a Zerg and a Terran player,
// helpers to place units and resources, give commands and run frames.

#include "World.h"

#include <BWAPI/UnitCommandType.h>
#include <BWAPI/UnitType.h>

namespace quorl::engine::testing_support {

class RulesWorld {
 public:
  explicit RulesWorld(MapData map = MapData::blank(64, 64), std::uint32_t seed = 1) : world(std::move(map), seed) {
    zerg = world.addPlayer("zerg", BWAPI::Races::Zerg, BWAPI::TilePosition(2, 2));
    terran = world.addPlayer("terran", BWAPI::Races::Terran, BWAPI::TilePosition(50, 50));
    world.start();
  }

  UnitId add(PlayerIndex owner, BWAPI::UnitType type, int x, int y, bool completed = true) {
    return world.createUnit(owner, type, BWAPI::Position(x, y), completed);
  }

  // A resource whose top-left tile is (tileX, tileY).
  UnitId addResource(BWAPI::UnitType type, int tileX, int tileY, int amount) {
    const UnitId id = add(world.neutral(), type, tileX * 32 + type.tileWidth() * 16, tileY * 32 + type.tileHeight() * 16);
    world.unit(id).resources = amount;
    world.unit(id).initialResources = amount;
    return id;
  }

  // The command reaches the game on the next frame.
  void command(UnitId unit, BWAPI::UnitCommandType type, UnitId target = kNoUnit, int x = 0, int y = 0,
               int extra = 0) {
    WorldCommand c;
    c.issuedFrame = world.frame();
    c.applyFrame = world.frame() + 1;
    c.player = world.unit(unit).owner;
    c.unit = unit;
    c.type = type;
    c.target = target;
    c.x = x;
    c.y = y;
    c.extra = extra;
    world.queueCommand(c);
  }

  void run(int frames) {
    for (int i = 0; i < frames; ++i) world.step();
  }

  // Runs until the condition holds; false when it did not within the limit.
  template <typename Condition>
  bool runUntil(Condition condition, int limit) {
    for (int i = 0; i < limit; ++i) {
      if (condition()) return true;
      world.step();
    }
    return condition();
  }

  UnitState& unit(UnitId id) { return world.unit(id); }
  PlayerState& player(PlayerIndex p) { return world.player(p); }

  World world;
  PlayerIndex zerg = kNoPlayer;
  PlayerIndex terran = kNoPlayer;
};

}  // namespace quorl::engine::testing_support

#pragma once
// Scenarios: a game set up in a few lines, for tests.
//
//   Scenario scenario(Scenario::flatMap(32, 32));
//   scenario.seed(7).frameLimit(500);
//   const int me = scenario.player("Me", BWAPI::Races::Zerg, inProcess(myModule));
//   const int foe = scenario.player("Foe", BWAPI::Races::Terran);   // idle
//   scenario.unit(me, BWAPI::UnitTypes::Zerg_Drone, {100, 100});
//   scenario.unit(foe, BWAPI::UnitTypes::Terran_Marine, {900, 900});
//   scenario.at(50, [](World& w) { w.moveUnit(1, {200, 100}); });
//   // or a library: scenario.player("Bot", Races::Zerg, sharedLibrary("bot.so", "data/bot"));
//   auto run = scenario.start();        // onStart and frame 0 have run
//   run->step(60);                      // 60 more frames
//   EXPECT_TRUE(run->view(me).isVisible(6, 3));
//
// A scenario is a value (map, seed, players, units, hooks, limits): copy it
// to vary one thing. Units are numbered by the order they are added, after
// the map's neutral units; ScenarioRun::unitId translates.

#include "GameLog.h"
#include "Match.h"
#include "PlayerModule.h"
#include "World.h"
#include "map/MapData.h"

#include <BWAPI/Position.h>
#include <BWAPI/Race.h>
#include <BWAPI/UnitType.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace BWAPI {
class AIModule;
}

namespace quorl::engine {

// A module the test owns and inspects afterwards.
ModuleMaker inProcess(BWAPI::AIModule& module, std::string name = "in-process module");
// A module the game creates (and deletes) itself.
ModuleMaker inProcess(InProcessModule::Factory factory, std::string name = "in-process module");

// A module loaded from a shared library through gameInit and newAIModule,
// its relative bwapi-data paths landing in `dataFolder` (created when
// absent). Scenario::start throws std::runtime_error when it cannot load.
ModuleMaker sharedLibrary(std::filesystem::path library, std::filesystem::path dataFolder);

class ScenarioRun;

class Scenario {
 public:
  // The neutral player, for unit().
  static constexpr int kNeutral = -1;

  explicit Scenario(MapData map);

  // A small map of low, walkable, buildable ground; no start locations.
  static MapData flatMap(int width, int height);
  // Sets the ground height (0..5) of the build tiles [x0, x1] x [y0, y1].
  Scenario& groundHeight(int x0, int y0, int x1, int y1, int height);

  Scenario& seed(std::uint32_t seed);
  Scenario& frameLimit(int frames);
  Scenario& latency(int frames);
  // The game log also goes to this file.
  Scenario& logFile(std::string path);

  // Adds a player; without a module it plays the idle opponent. Returns
  // the player's index. The start location defaults to the map's n-th one.
  int player(std::string name, BWAPI::Race race, ModuleMaker module = nullptr,
             BWAPI::TilePosition start = BWAPI::TilePositions::None);
  Scenario& money(int player, int minerals, int gas = 0);
  // Every tile starts explored for this player.
  Scenario& explored(int player);

  // A unit centred on `position`; returns its number (see unitId). A larva
  // belongs to its owner's nearest hatchery.
  int unit(int player, BWAPI::UnitType type, BWAPI::Position position, bool completed = true);
  // A neutral resource holding `amount`.
  int resource(BWAPI::UnitType type, BWAPI::Position position, int amount);
  // The game's usual start: at every player's start location a depot, four
  // workers and, for Zerg, an overlord and larvae.
  Scenario& meleeStart();

  // Runs `action` in the frame loop at `frame` (after the rules, before
  // vision and events).
  Scenario& at(int frame, World::FrameHook action);

  // Builds the world and the match, attaches the modules and plays frame 0.
  // Throws std::invalid_argument for a broken map or scenario.
  std::unique_ptr<ScenarioRun> start() const;

  const MapData& map() const { return map_; }
  std::uint32_t seedValue() const { return seed_; }

 private:
  friend class ScenarioRun;
  struct PlayerSetup {
    std::string name;
    BWAPI::Race race;
    ModuleMaker module;
    BWAPI::TilePosition start;
    int minerals = 50;
    int gas = 0;
    bool explored = false;
  };
  struct UnitSetup {
    int player;
    BWAPI::UnitType type;
    BWAPI::Position position;
    bool completed;
    int resources;
  };
  struct HookSetup {
    int frame;
    World::FrameHook action;
  };

  MapData map_;
  std::uint32_t seed_ = 1;
  MatchSettings settings_;
  std::string logFile_;
  std::vector<PlayerSetup> players_;
  std::vector<UnitSetup> units_;
  std::vector<HookSetup> hooks_;
  bool meleeStart_ = false;
};

class ScenarioRun {
 public:
  explicit ScenarioRun(const Scenario& scenario);
  ~ScenarioRun();

  // Plays `frames` frames, fewer when the game ends first.
  void step(int frames = 1);
  const MatchResult& runToEnd() { return match_->run(); }

  World& world() { return *world_; }
  Match& match() { return *match_; }
  GameView& view(int player) { return match_->view(player); }
  // Points BWAPI::BroodwarPtr at the player's view, as during the player's
  // callbacks, so a test can act for it; returns the view.
  GameView& actAs(int player);
  const GameLog& log() const { return log_; }
  // World id of the scenario's n-th unit.
  UnitId unitId(int number) const { return unitIds_.at(static_cast<std::size_t>(number)); }
  int frame() const { return world_->frame(); }

 private:
  void placeMeleeStart(PlayerIndex player);
  void attachLarvae();

  GameLog log_;
  std::unique_ptr<World> world_;
  std::unique_ptr<Match> match_;
  std::vector<UnitId> unitIds_;
};

}  // namespace quorl::engine

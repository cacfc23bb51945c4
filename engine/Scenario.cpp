/*
 * Records a game setup as values and turns it into a running match. The setters mostly fill lists
 * and settings; start() hands them to the ScenarioRun constructor, which builds in a fixed order:
 * players, world start, money and melee units, listed units, larva links, explored tiles, a
 * refresh, then the modules and the match. Scenario indexes carry over because players enter the
 * world in the order they were added. Starting leaves the scenario unchanged, so it can be started
 * again, and the stored makers are then called afresh.
 */
#include "Scenario.h"

#include "host/PlayerDataFolder.h"
#include "host/SharedLibraryModule.h"
#include "opponents/Opponents.h"

#include <BWAPI/AIModule.h>
#include <BWAPI/Game.h>

#include <optional>
#include <stdexcept>
#include <utility>

namespace quorl::engine {

namespace {

using namespace BWAPI;

constexpr int kStartingWorkers = 4;
constexpr int kStartingLarvae = 2;

// Draws from the world's generator, so the seed fixes the pick. A fixed race draws nothing, so
// switching one player to Random shifts the draws that follow.
BWAPI::Race resolvedRace(BWAPI::Race race, std::mt19937& random) {
  if (race != Races::Random) return race;
  static const BWAPI::Race playable[] = {Races::Zerg, Races::Terran, Races::Protoss};
  return playable[random() % 3];
}

}  // namespace

// Captures a pointer, since capturing the reference by value would copy the module. The module
// must outlive the runs that use it, and starting the scenario twice drives the same object.
ModuleMaker inProcess(BWAPI::AIModule& module, std::string name) {
  BWAPI::AIModule* borrowed = &module;
  return [borrowed, name]() -> std::unique_ptr<PlayerModule> {
    return std::make_unique<InProcessModule>(name, *borrowed);
  };
}

ModuleMaker inProcess(InProcessModule::Factory factory, std::string name) {
  return [factory, name]() -> std::unique_ptr<PlayerModule> {
    return std::make_unique<InProcessModule>(name, factory);
  };
}

// Nothing touches the disk until the maker runs, so a bad path surfaces at start() and not at
// player(). The folder is prepared first because load() takes it.
ModuleMaker sharedLibrary(std::filesystem::path library, std::filesystem::path dataFolder) {
  return [library, dataFolder]() -> std::unique_ptr<PlayerModule> {
    std::string error;
    const std::optional<PlayerDataFolder> folder = PlayerDataFolder::prepare(dataFolder, error);
    if (!folder) throw std::runtime_error(error);
    std::unique_ptr<SharedLibraryModule> module = SharedLibraryModule::load(library, *folder, error);
    if (!module) throw std::runtime_error(error);
    return module;
  };
}

Scenario::Scenario(MapData map) : map_(std::move(map)) {}

MapData Scenario::flatMap(int width, int height) {
  MapData map = MapData::blank(width, height);
  map.title = "Flat " + std::to_string(width) + "x" + std::to_string(height);
  map.fileName = "flat" + std::to_string(width) + "x" + std::to_string(height) + ".scm";
  return map;
}

// Both corners are included and tiles off the map are skipped, so a rectangle may overhang the
// edge; reversed corners change nothing. Tiles are stored row by row: on a map 32 wide, tile (3,
// 2) is entry 2 * 32 + 3 = 67.
Scenario& Scenario::groundHeight(int x0, int y0, int x1, int y1, int height) {
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      if (map_.validTile(x, y))
        map_.groundHeight[static_cast<std::size_t>(y) * static_cast<std::size_t>(map_.width) +
                          static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(height);
  return *this;
}

Scenario& Scenario::seed(std::uint32_t seed) {
  seed_ = seed;
  return *this;
}

Scenario& Scenario::frameLimit(int frames) {
  settings_.frameLimit = frames;
  return *this;
}

Scenario& Scenario::latency(int frames) {
  settings_.latencyFrames = frames;
  return *this;
}

Scenario& Scenario::logFile(std::string path) {
  logFile_ = std::move(path);
  return *this;
}

// Player n takes start location n. When the map has fewer, the start stays None, which is accepted
// here but makes a melee start throw.
int Scenario::player(std::string name, BWAPI::Race race, ModuleMaker module, BWAPI::TilePosition start) {
  const int index = static_cast<int>(players_.size());
  if (start == TilePositions::None && static_cast<std::size_t>(index) < map_.startLocations.size()) {
    const BuildTile& tile = map_.startLocations[static_cast<std::size_t>(index)];
    start = TilePosition(tile.x, tile.y);
  }
  players_.push_back({std::move(name), race, std::move(module), start});
  return index;
}

// Sets both amounts, so leaving out gas resets it to 0. An index that player() did not return
// throws std::out_of_range.
Scenario& Scenario::money(int player, int minerals, int gas) {
  players_.at(static_cast<std::size_t>(player)).minerals = minerals;
  players_.at(static_cast<std::size_t>(player)).gas = gas;
  return *this;
}

Scenario& Scenario::explored(int player) {
  players_.at(static_cast<std::size_t>(player)).explored = true;
  return *this;
}

// Shares one list and one numbering with resource(): a unit, a resource and a unit get 0, 1 and 2.
// The -1 means no resource amount was given. The owner is checked only at start.
int Scenario::unit(int player, BWAPI::UnitType type, BWAPI::Position position, bool completed) {
  units_.push_back({player, type, position, completed, -1});
  return static_cast<int>(units_.size()) - 1;
}

int Scenario::resource(BWAPI::UnitType type, BWAPI::Position position, int amount) {
  units_.push_back({kNeutral, type, position, true, amount});
  return static_cast<int>(units_.size()) - 1;
}

Scenario& Scenario::meleeStart() {
  meleeStart_ = true;
  return *this;
}

Scenario& Scenario::at(int frame, World::FrameHook action) {
  hooks_.push_back({frame, std::move(action)});
  return *this;
}

std::unique_ptr<ScenarioRun> Scenario::start() const { return std::make_unique<ScenarioRun>(*this); }

// The match is handed the world and the log; both are declared before match_, so they are
// destroyed after it.
ScenarioRun::ScenarioRun(const Scenario& scenario)
    : log_(scenario.logFile_.empty() ? GameLog() : GameLog(scenario.logFile_)),
      world_(std::make_unique<World>(scenario.map_, scenario.seed_)) {
  log_.add(0, "map \"" + scenario.map_.fileName + "\", seed " + std::to_string(scenario.seed_));
  // Players go in before world_->start(), which adds the neutral player and closes the list. The
  // race is stored resolved, so choseRandom keeps the original choice.
  for (const Scenario::PlayerSetup& setup : scenario.players_) {
    const PlayerIndex index = world_->addPlayer(setup.name, resolvedRace(setup.race, world_->random()), setup.start);
    world_->player(index).choseRandom = setup.race == Races::Random;
  }
  world_->start();

  // Melee units are created before the listed ones, so ids run: map neutrals, melee units,
  // scenario units. This is why a scenario number has to go through unitIds_.
  for (std::size_t index = 0; index < scenario.players_.size(); ++index) {
    const Scenario::PlayerSetup& setup = scenario.players_[index];
    PlayerState& player = world_->player(static_cast<PlayerIndex>(index));
    player.minerals = setup.minerals;
    player.gas = setup.gas;
    if (scenario.meleeStart_) placeMeleeStart(static_cast<PlayerIndex>(index));
  }
  for (const Scenario::UnitSetup& setup : scenario.units_) {
    // The neutral player's world index equals the number of scenario players. With two players, a
    // mistaken owner 2 would quietly become neutral without this check.
    if (setup.player != Scenario::kNeutral &&
        (setup.player < 0 || static_cast<std::size_t>(setup.player) >= scenario.players_.size()))
      throw std::invalid_argument("a scenario unit belongs to no player");
    const PlayerIndex owner = setup.player == Scenario::kNeutral ? world_->neutral() : setup.player;
    const UnitId id = world_->createUnit(owner, setup.type, setup.position, setup.completed);
    // Zero is a real amount, an empty resource; only the -1 from unit() leaves the created values
    // alone.
    if (setup.resources >= 0) {
      world_->unit(id).resources = setup.resources;
      world_->unit(id).initialResources = setup.resources;
    }
    unitIds_.push_back(id);
  }
  // Runs once all units exist, so a larva may be listed before its hatchery.
  attachLarvae();
  for (std::size_t index = 0; index < scenario.players_.size(); ++index)
    if (scenario.players_[index].explored)
      for (int y = 0; y < scenario.map_.height; ++y)
        for (int x = 0; x < scenario.map_.width; ++x)
          world_->vision().setExplored(static_cast<PlayerIndex>(index), x, y);
  // world_->start() refreshed before these units were placed, so supply and vision are computed
  // again before the match gets the world.
  world_->refresh();

  // Modules are kept in player order, so the position in this list is the player index.
  std::vector<std::unique_ptr<PlayerModule>> modules;
  for (const Scenario::PlayerSetup& setup : scenario.players_)
    modules.push_back(setup.module ? setup.module() : builtInOpponent("idle")());
  match_ = std::make_unique<Match>(*world_, std::move(modules), scenario.settings_, log_);
  // The lambda holds its own copy of the hooks, so the scenario may be gone while the run goes on.
  // Hooks for the same frame run in the order they were added.
  std::vector<Scenario::HookSetup> hooks = scenario.hooks_;
  match_->setFrameHook([hooks](World& world) {
    for (const Scenario::HookSetup& hook : hooks)
      if (hook.frame == world.frame()) hook.action(world);
  });
  match_->start();
}

ScenarioRun::~ScenarioRun() = default;

// The global stays on this view after the call until something else sets it, so call this again
// after stepping before acting for the player.
GameView& ScenarioRun::actAs(int player) {
  GameView& chosen = match_->view(player);
  BroodwarPtr = &chosen;
  return chosen;
}

void ScenarioRun::step(int frames) {
  for (int i = 0; i < frames; ++i)
    if (!match_->step()) return;
}

// Larvae placed by hand belong to the nearest hatchery of their owner.
void ScenarioRun::attachLarvae() {
  for (const UnitState& larva : world_->units()) {
    // Larvae from a melee start are already linked to their own depot and are left as they are.
    if (larva.type != UnitTypes::Zerg_Larva || larva.hatchery != kNoUnit) continue;
    UnitId nearest = kNoUnit;
    int nearestDistance = 0;
    for (const UnitState& hatchery : world_->units()) {
      if (!hatchery.type.producesLarva() || hatchery.owner != larva.owner) continue;
      const int distance = hatchery.position.getApproxDistance(larva.position);
      // The strict comparison keeps the lower id when two hatcheries are equally near.
      if (nearest == kNoUnit || distance < nearestDistance) {
        nearest = hatchery.id;
        nearestDistance = distance;
      }
    }
    // Without a hatchery of the same owner the larva stays unattached. Linking changes fields but
    // adds no unit, so both loops over units() remain valid.
    if (nearest != kNoUnit) world_->setHatchery(larva.id, nearest);
  }
}

void ScenarioRun::placeMeleeStart(PlayerIndex index) {
  const PlayerState& player = world_->player(index);
  if (player.startLocation == TilePositions::None) throw std::invalid_argument(player.name + " has no start location");
  const BWAPI::Race race = player.race;
  const UnitType depot = race.getCenter();
  const UnitType worker = race.getWorker();
  // The start location is the depot's top left tile. For a depot of 4x3 tiles at (10, 10) the
  // centre is (320 + 64, 320 + 48) = (384, 368).
  const Position centre(player.startLocation.x * 32 + depot.tileWidth() * 16,
                        player.startLocation.y * 32 + depot.tileHeight() * 16);
  const UnitId depotId = world_->createUnit(index, depot, centre);
  // Puts the top of the workers' boxes 4 pixels below the bottom of the depot's box. The four
  // stand at x offsets -48, -16, 16 and 48, centred under it.
  const int workersY = centre.y + depot.dimensionDown() + worker.dimensionUp() + 4;
  for (int i = 0; i < kStartingWorkers; ++i)
    world_->createUnit(index, worker, Position(centre.x - 48 + 32 * i, workersY));
  if (race != Races::Zerg) return;

  const Position mapCentre(world_->map().width * 16, world_->map().height * 16);
  // The overlord is placed diagonally off the depot on the side facing the map's centre, away from
  // the nearer edges.
  const int dx = mapCentre.x >= centre.x ? 1 : -1;
  const int dy = mapCentre.y >= centre.y ? 1 : -1;
  world_->createUnit(index, UnitTypes::Zerg_Overlord,
                     Position(centre.x + dx * (depot.dimensionRight() + 32), centre.y + dy * (depot.dimensionDown() + 32)));
  for (int i = 0; i < kStartingLarvae; ++i) {
    const UnitId larva =
        world_->createUnit(index, UnitTypes::Zerg_Larva, Position(centre.x - 16 + 32 * i, centre.y + depot.dimensionDown() - 8));
    // Linked here directly, so the larvae belong to this depot whatever other hatcheries the
    // scenario adds nearby.
    world_->setHatchery(larva, depotId);
  }
}

}  // namespace quorl::engine

/*
 * Plays one game from the command line. The options are first resolved into a complete setup, with
 * the map loaded, players chosen, libraries opened and the log path checked, so that mistakes in
 * them surface before a game exists. The setup then feeds a scenario, which is started, run to its
 * end and timed. Each loaded library moves from the setup into the game through a maker function,
 * so a setup serves for one game only.
 */
#include "PlayCommand.h"

#include "BuildPaths.h"
#include "PlayerChoice.h"
#include "Scenario.h"
#include "host/PlayerDataFolder.h"
#include "host/SharedLibraryModule.h"
#include "map/MapCatalog.h"
#include "map/MapFile.h"
#include "opponents/Opponents.h"

#include <BWAPI/Race.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace quorl::cli {

namespace {

constexpr int kMaxLatencyFrames = 64;

// The keys must cover the names that --race1 and --race2 accept, since resolve looks them up with
// at(), which throws on an unknown one.
const std::map<std::string, BWAPI::Race>& raceNames() {
  static const std::map<std::string, BWAPI::Race> races = {
      {"Zerg", BWAPI::Races::Zerg},
      {"Terran", BWAPI::Races::Terran},
      {"Protoss", BWAPI::Races::Protoss},
      {"Random", BWAPI::Races::Random},
  };
  return races;
}

// Everything a game needs, resolved from the command line before the game
// starts: from here on no relative path is used, since modules run in
// their own working directories.
struct GameSetup {
  engine::MapData map;
  std::filesystem::path mapPath;
  PlayerChoice players[2];
  BWAPI::Race races[2];
  // Loaded before the game, so that a module that cannot be loaded is
  // reported before anything starts; empty for built-in opponents.
  std::unique_ptr<engine::SharedLibraryModule> libraries[2];
  std::uint32_t seed = 0;
  int frames = 0;
  int latency = 0;
  std::filesystem::path log;
};

// Works through the options in order and stops at the first problem, returning nullopt with the
// reason in "error". Problems with a player are prefixed with "player 1: " or "player 2: ".
std::optional<GameSetup> resolve(const PlayOptions& options, std::string& error) {
  GameSetup setup;
  const engine::MapLookup found = engine::findMap(options.map, options.mapsDir);
  if (!found.path) {
    error = found.error;
    return std::nullopt;
  }
  engine::MapLoadResult loaded = engine::loadMap(*found.path);
  if (!loaded) {
    error = loaded.error;
    return std::nullopt;
  }
  // Two players need a start location each.
  if (loaded.map->startLocations.size() < 2) {
    error = found.path->string() + ": the map has fewer than 2 start locations";
    return std::nullopt;
  }
  setup.map = std::move(*loaded.map);
  setup.mapPath = *found.path;

  // Pairs up the numbered options so that one loop serves both players; index 0 is player 1.
  const std::string* choices[2] = {&options.player1, &options.player2};
  const std::string* dataDirs[2] = {&options.data1, &options.data2};
  const std::string* races[2] = {&options.race1, &options.race2};
  for (int i = 0; i < 2; ++i) {
    const std::string which = "player " + std::to_string(i + 1) + ": ";
    std::optional<PlayerChoice> player = choosePlayer(*choices[i], engine::builtInOpponentNames(), error);
    if (!player) {
      error = which + error;
      return std::nullopt;
    }
    setup.players[i] = *player;
    setup.races[i] = raceNames().at(*races[i]);
    // Built-in opponents need neither a data folder nor a library, so libraries[i] stays null,
    // which moduleMaker later takes as the sign of a built-in.
    if (!player->library) continue;
    // Refused by load when both players name one data folder.
    std::optional<engine::PlayerDataFolder> data = engine::PlayerDataFolder::prepare(*dataDirs[i], error);
    if (data) setup.libraries[i] = engine::SharedLibraryModule::load(*player->library, *data, error);
    // Covers both failures at once: when the folder could not be prepared, load is skipped and the
    // pointer is still null. "error" then holds the reason from whichever step failed.
    if (!setup.libraries[i]) {
      error = which + error;
      return std::nullopt;
    }
  }
  // Keeps the names apart when both sides use the same module or opponent: "passive" against
  // "passive" becomes "passive" and "passive 2".
  if (setup.players[0].name == setup.players[1].name) setup.players[1].name += " 2";

  // The seed is drawn here rather than inside the engine, so that the value can be printed and
  // passed back through --seed to use it again.
  setup.seed = options.seed == kRandomSeed ? std::random_device{}() : static_cast<std::uint32_t>(options.seed);
  setup.frames = options.frames;
  setup.latency = options.latency;
  if (!options.log.empty()) {
    std::error_code ec;
    setup.log = std::filesystem::absolute(options.log, ec);
    // Opening in append mode tests that the file can be written without cutting off what it
    // already holds. It creates the file when there is none.
    std::ofstream probe(setup.log, std::ios::app);
    if (ec || !probe) {
      error = options.log + ": cannot write the game log there";
      return std::nullopt;
    }
  }
  return setup;
}

// The game asks for each module once; a loaded library is handed over then.
engine::ModuleMaker moduleMaker(GameSetup& setup, int player) {
  // A null library means a built-in opponent, so this must run before the library is moved out
  // below.
  if (!setup.libraries[player]) return engine::builtInOpponent(setup.players[player].builtIn);
  // The shared_ptr keeps the returned function copyable, which capturing the unique_ptr itself
  // would not. All copies share the one slot, so after the first call any copy finds it empty and
  // throws.
  auto loaded = std::make_shared<std::unique_ptr<engine::SharedLibraryModule>>(std::move(setup.libraries[player]));
  return [loaded]() -> std::unique_ptr<engine::PlayerModule> {
    if (!*loaded) throw std::logic_error("the module was already handed to a game");
    return std::move(*loaded);
  };
}

}  // namespace

// CLI11 keeps references to the option fields and writes them during parsing, so "options" must
// outlive the parse. Defaults that depend on the build tree are set first, because
// capture_default_str copies the current value into the help text.
void addPlayCommand(CLI::App& app, PlayOptions& options) {
  CLI::App* command = app.add_subcommand("play", "Play one game and print its result");
  options.mapsDir = kMapsDir;
  options.player1 = kQuorlModule;
  command->add_option("--map", options.map, "Map name (see quorl maps) or path to a .qmap file")->capture_default_str();
  command->add_option("--maps-dir", options.mapsDir, "Folder the map names are looked up in")->capture_default_str();
  command->add_option("--player1", options.player1, "AI module file (.so) or built-in opponent")->capture_default_str();
  command->add_option("--player2", options.player2, "AI module file (.so) or built-in opponent")->capture_default_str();
  // The range leaves out kRandomSeed (-1): that value can only come from leaving the option off,
  // as the check runs on given values.
  command->add_option("--seed", options.seed, "Seed of the game's random generator (default: random, printed)")
      ->check(CLI::Range(std::int64_t{0}, std::int64_t{0xffffffff}));
  command->add_option("--frames", options.frames, "Frame limit; the game ends there at the latest")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  command->add_option("--latency", options.latency, "Latency frames (Game::getLatencyFrames)")
      ->check(CLI::Range(1, kMaxLatencyFrames))
      ->capture_default_str();
  // Both race options share one set of checks; "race" points at the field to fill, so the binding
  // outlasts the temporary list.
  for (const auto& [option, race] : {std::pair{"--race1", &options.race1}, std::pair{"--race2", &options.race2}}) {
    command->add_option(option, *race, "Race: Zerg, Terran, Protoss or Random")
        ->check(CLI::IsMember({"Zerg", "Terran", "Protoss", "Random"}))
        ->capture_default_str();
  }
  command->add_option("--data1", options.data1, "Player 1's data folder (read/, write/), created when absent")
      ->capture_default_str();
  command->add_option("--data2", options.data2, "Player 2's data folder (read/, write/), created when absent")
      ->capture_default_str();
  command->add_option("--log", options.log, "Write the game log to this file");
  command->add_flag("--quiet", options.quiet, "Print only the map, the players and the result, not the game log");
}

// The players' chat and screen lines and the engine's notes, as the game
// made them; a module that prints every frame is cut short.
void printGameLog(const engine::GameLog& log) {
  // With 250 lines in the log, 200 are printed, followed by a note about 50 more.
  constexpr std::size_t kShownLines = 200;
  const std::vector<std::string>& lines = log.lines();
  for (std::size_t i = 0; i < lines.size() && i < kShownLines; ++i) std::cout << "  " << lines[i] << "\n";
  if (lines.size() > kShownLines)
    std::cout << "  ... " << lines.size() - kShownLines << " more lines (the whole log goes to --log)\n";
}

// Resolves the options, then builds, starts and runs the scenario. Exceptions from any of the
// later steps end up in the catch block, which turns them into a message and exit code 1.
int runPlay(const PlayOptions& options) {
  std::string error;
  std::optional<GameSetup> setup = resolve(options, error);
  if (!setup) {
    std::cerr << "quorl play: " << error << "\n";
    return 1;
  }
  try {
    engine::Scenario scenario(setup->map);
    scenario.seed(setup->seed).frameLimit(setup->frames).latency(setup->latency);
    if (!setup->log.empty()) scenario.logFile(setup->log.string());
    for (int i = 0; i < 2; ++i) {
      // Takes the library out of the setup; the names and races stay there and are still read for
      // the printout below.
      scenario.player(setup->players[i].name, setup->races[i], moduleMaker(*setup, i));
    }
    scenario.meleeStart();
    // Printed before the start, so the seed is known even when starting or running the game
    // throws.
    std::cout << "Map: " << setup->map.fileName << " (" << setup->mapPath.string() << ")\n"
              << "Seed: " << setup->seed << "\n"
              << "Players: " << setup->players[0].name << " (" << setup->races[0].getName() << ") vs "
              << setup->players[1].name << " (" << setup->races[1].getName() << ")\n";
    std::unique_ptr<engine::ScenarioRun> run = scenario.start();
    // The clock starts after scenario.start(), so the speed leaves out the time spent on starting
    // the game.
    const auto started = std::chrono::steady_clock::now();
    const engine::MatchResult& result = run->runToEnd();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    if (!options.quiet) printGameLog(run->log());
    std::cout << "Result: ";
    // A result without a winner is shown as a draw too, which also keeps kNoPlayer from being
    // looked up as a player.
    if (result.draw || result.winner == engine::kNoPlayer) {
      std::cout << "draw";
    } else {
      std::cout << run->world().player(result.winner).name << " wins";
    }
    std::cout << " (" << result.reason << ") after " << result.frames << " frames\n";
    const double seconds = took.count();
    // Guards the division against a run too short to measure. 43200 frames in 8 seconds print as
    // 5400 frames per second.
    std::cout << "Speed: " << static_cast<long long>(seconds > 0 ? result.frames / seconds : 0.0)
              << " frames per second (" << seconds << " s for the whole game)\n";
  } catch (const std::exception& failure) {
    std::cerr << "quorl play: " << failure.what() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace quorl::cli

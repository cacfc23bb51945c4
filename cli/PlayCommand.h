// "quorl play": one game between two players on one map.
#pragma once

#include <CLI/CLI.hpp>

#include <cstdint>
#include <string>

namespace quorl::cli {

inline constexpr std::int64_t kRandomSeed = -1;

struct PlayOptions {
  std::string map = "(4)Fighting Spirit";
  std::string mapsDir;
  std::string player1;
  std::string player2 = "passive";
  std::string race1 = "Zerg";
  std::string race2 = "Zerg";
  std::int64_t seed = kRandomSeed;  // a 32-bit seed, or kRandomSeed for a fresh one (printed)
  int frames = 43200;                 // about 30 minutes of game time
  int latency = 2;
  std::string data1 = "quorl-data/player1";
  std::string data2 = "quorl-data/player2";
  std::string log;  // no game log when empty
  bool quiet = false;  // leaves the game log off the standard output
};

void addPlayCommand(CLI::App& app, PlayOptions& options);
// Returns the process exit code: 0 after a game, 1 when it could not be set up.
int runPlay(const PlayOptions& options);

}  // namespace quorl::cli

// What --player1/--player2 name: an AI module's shared library, or one of
// the engine's built-in opponents.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quorl::cli {

struct PlayerChoice {
  std::optional<std::filesystem::path> library;  // absolute; set for a module file
  std::string builtIn;                           // set for a built-in opponent
  std::string name;                              // the player's name in the game
};

// A value that names an existing file, or looks like a path (holds a
// separator or ends in .so/.dll), is a module file; anything else must be
// one of "builtIns".
std::optional<PlayerChoice> choosePlayer(const std::string& value, const std::vector<std::string>& builtIns,
                                         std::string& error);

}  // namespace quorl::cli

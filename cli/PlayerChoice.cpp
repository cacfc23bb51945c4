/*
 * Decides whether a player option means a module file or a built-in opponent. The file system is
 * asked first, then the look of the value, then the list of built-ins, so an existing file wins
 * over a built-in of the same name.
 */
#include "PlayerChoice.h"

#include <algorithm>
#include <system_error>

namespace quorl::cli {

namespace {

bool looksLikePath(const std::string& value) {
  const std::filesystem::path path(value);
  const std::string extension = path.extension().string();
  return value.find('/') != std::string::npos || value.find('\\') != std::string::npos || extension == ".so" ||
         extension == ".dll" || extension == ".dylib";
}

}  // namespace

std::optional<PlayerChoice> choosePlayer(const std::string& value, const std::vector<std::string>& builtIns,
                                         std::string& error) {
  std::error_code ec;
  if (std::filesystem::is_regular_file(value, ec)) {
    // Made absolute while the working directory is still the user's; the stem becomes the player's
    // name, so "bots/alpha.so" plays as "alpha".
    const std::filesystem::path absolute = std::filesystem::absolute(value, ec).lexically_normal();
    return PlayerChoice{absolute, {}, absolute.stem().string()};
  }
  // A mistyped path gets an error about the file instead of a list of opponents.
  if (looksLikePath(value)) {
    error = value + ": no such module file";
    return std::nullopt;
  }
  if (std::find(builtIns.begin(), builtIns.end(), value) != builtIns.end()) return PlayerChoice{std::nullopt, value, value};
  std::string known;
  for (const std::string& name : builtIns) known += (known.empty() ? "" : ", ") + name;
  error = "\"" + value + "\" is neither a module file nor a built-in opponent (" + known + ")";
  return std::nullopt;
}

}  // namespace quorl::cli

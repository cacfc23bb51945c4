/*
 * Maps the names of the built-in opponents to functions that create them. Listing, creation and
 * the ModuleMaker wrapper all go through the one table in registry(), so a new entry there reaches
 * all three.
 */
#include "opponents/Opponents.h"

#include "opponents/MarineMedicOpponent.h"
#include "opponents/PassiveModule.h"
#include "opponents/ZealotDragoonOpponent.h"
#include "opponents/ZerglingRushOpponent.h"

#include <BWAPI/AIModule.h>

#include <functional>
#include <stdexcept>
#include <utility>

namespace quorl::engine {

namespace {

using OpponentFactory = std::unique_ptr<BWAPI::AIModule> (*)();

// Built on the first call and kept for the life of the program. The order of entries is the order
// builtInOpponentNames() returns.
const std::vector<std::pair<std::string, OpponentFactory>>& registry() {
  static const std::vector<std::pair<std::string, OpponentFactory>> opponents = {
      {"passive", [] { return std::unique_ptr<BWAPI::AIModule>(new PassiveOpponent()); }},
      {"idle", [] { return std::unique_ptr<BWAPI::AIModule>(new IdleModule()); }},
      {"marine-medic", [] { return std::unique_ptr<BWAPI::AIModule>(new MarineMedicOpponent()); }},
      {"zealot-dragoon", [] { return std::unique_ptr<BWAPI::AIModule>(new ZealotDragoonOpponent()); }},
      {"zergling-rush", [] { return std::unique_ptr<BWAPI::AIModule>(new ZerglingRushOpponent()); }},
  };
  return opponents;
}

}  // namespace

std::vector<std::string> builtInOpponentNames() {
  std::vector<std::string> names;
  for (const auto& entry : registry()) names.push_back(entry.first);
  return names;
}

std::unique_ptr<BWAPI::AIModule> makeBuiltInOpponent(const std::string& name) {
  for (const auto& entry : registry())
    if (entry.first == name) return entry.second();
  return nullptr;
}

ModuleMaker builtInOpponent(const std::string& name) {
  // Creates and discards one instance just to test the name, so an unknown one throws here and not
  // later, when the maker runs.
  if (!makeBuiltInOpponent(name)) throw std::invalid_argument("no built-in opponent is called \"" + name + "\"");
  // Both lambdas hold their own copy of the name, since they can outlive the caller's string.
  return [name]() -> std::unique_ptr<PlayerModule> {
    return std::make_unique<InProcessModule>(name, [name] { return makeBuiltInOpponent(name); });
  };
}

}  // namespace quorl::engine

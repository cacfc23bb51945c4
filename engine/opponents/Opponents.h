#pragma once
// The built-in opponents: ordinary AI modules that play through the same
// BWAPI interface as any foreign module. Looked up by name.

#include "PlayerModule.h"

#include <memory>
#include <string>
#include <vector>

namespace BWAPI {
class AIModule;
}

namespace quorl::engine {

// The names `quorl play` accepts, e.g. "passive".
std::vector<std::string> builtInOpponentNames();
// Null for an unknown name.
std::unique_ptr<BWAPI::AIModule> makeBuiltInOpponent(const std::string& name);
// A module maker for a scenario or a match; throws std::invalid_argument for
// an unknown name.
ModuleMaker builtInOpponent(const std::string& name);

}  // namespace quorl::engine

#pragma once
// The two opponents that never fight: `idle` does nothing at all (the default
// of hand-built scenarios, whose units must stay where the test put them);
// `passive` mines, trains workers and keeps its supply ahead, but never builds
// an army or attacks.

#include "opponents/ScriptedOpponent.h"

#include <BWAPI/AIModule.h>

namespace quorl::engine {

class IdleModule final : public BWAPI::AIModule {};

class PassiveOpponent final : public ScriptedOpponent {
 protected:
  void produce() override;
  bool readyToAttack() const override { return false; }
};

}  // namespace quorl::engine

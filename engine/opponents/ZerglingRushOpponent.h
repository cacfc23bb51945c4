#pragma once
// Zerg rush: nine drones, a spawning pool, then zerglings from every larva,
// out as soon as six have hatched.

#include "opponents/ScriptedOpponent.h"

namespace quorl::engine {

class ZerglingRushOpponent final : public ScriptedOpponent {
 protected:
  void produce() override;
  bool readyToAttack() const override;
};

}  // namespace quorl::engine

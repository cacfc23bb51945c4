#pragma once
// Protoss attack: three gateways of zealots and, once the cybernetics core
// stands, as many dragoons; out at twelve.

#include "opponents/ScriptedOpponent.h"

namespace quorl::engine {

class ZealotDragoonOpponent final : public ScriptedOpponent {
 protected:
  void produce() override;
  bool readyToAttack() const override;
};

}  // namespace quorl::engine

#pragma once
// Terran timing attack: three barracks of marines with medics, out at
// sixteen marines, reinforced without pause.

#include "opponents/ScriptedOpponent.h"

namespace quorl::engine {

class MarineMedicOpponent final : public ScriptedOpponent {
 protected:
  void produce() override;
  bool readyToAttack() const override;
  bool isSupportUnit(BWAPI::UnitType type) const override;
};

}  // namespace quorl::engine

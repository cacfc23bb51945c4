#pragma once
// The passive opponent: it does nothing at all.

#include <BWAPI/AIModule.h>

namespace quorl::engine {

class PassiveModule final : public BWAPI::AIModule {};

}  // namespace quorl::engine

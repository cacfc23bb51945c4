/*
 * Decides from a unit's last command and the current frame whether that command still needs time,
 * each command type having its own settling span.
 */
#include "knowledge/CommandTiming.h"

using namespace BWAPI;

namespace
{
int settleFrames(UnitCommandType type)
{
  if (type == UnitCommandTypes::Burrow || type == UnitCommandTypes::Unburrow)
    return 14;
  if (type == UnitCommandTypes::Build || type == UnitCommandTypes::Morph)
    return 24;
  if (type == UnitCommandTypes::Move)
    return 5;
  return 0;
}
} // namespace

bool hasFreshAttackCommand(Unit u)
{
  const UnitCommandType type = u->getLastCommand().getType();
  const bool attack = type == UnitCommandTypes::Attack_Move || type == UnitCommandTypes::Attack_Unit;
  return attack && u->getLastCommandFrame() + 24 > Broodwar->getFrameCount();
}

bool isReadyForCommand(Unit u)
{
  if (u->isStartingAttack())
    return false;
  const int elapsed = Broodwar->getFrameCount() - u->getLastCommandFrame();
  // Strictly more: after a move given at frame 100 the unit is ready from frame 106, and with no
  // settling time from the next frame.
  return elapsed > settleFrames(u->getLastCommand().getType());
}

/*
 * Applies a question or an order to each player in the set, merging units and races into sets so
 * that repeated races collapse into one.
 */
#include <BWAPI/Game.h>
#include <BWAPI/Player.h>
#include <BWAPI/Playerset.h>
#include <BWAPI/Unitset.h>

namespace BWAPI
{
Unitset Playerset::getUnits() const
{
  Unitset units;
  for (Player p : *this)
  {
    const Unitset& owned = p->getUnits();
    units.insert(owned.begin(), owned.end());
  }
  return units;
}

Race::set Playerset::getRaces() const
{
  Race::set races;
  for (Player p : *this)
    races.insert(p->getRace());
  return races;
}

// Without a running game there is nothing to change, so the call is ignored.
void Playerset::setAlliance(bool allies, bool alliedVictory)
{
  if (BroodwarPtr == nullptr)
    return;
  for (Player p : *this)
    BroodwarPtr->setAlliance(p, allies, alliedVictory);
}
} // namespace BWAPI

/*
 * Merges the players of each force in the set into one Playerset, empty without forces.
 */
#include <BWAPI/Force.h>
#include <BWAPI/Forceset.h>
#include <BWAPI/Playerset.h>

namespace BWAPI
{
Playerset Forceset::getPlayers() const
{
  Playerset players;
  for (Force f : *this)
  {
    const Playerset members = f->getPlayers();
    players.insert(members.begin(), members.end());
  }
  return players;
}
} // namespace BWAPI

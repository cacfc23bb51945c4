/*
 * Supplies do-nothing defaults for the AIModule callbacks, so a bot overrides just the events it
 * cares about and the rest are ignored. TournamentModule gets the same kind of defaults, and two
 * free functions report the interface revision and whether this is a debug build.
 */
#include <BWAPI/AIModule.h>

namespace BWAPI
{
AIModule::AIModule() = default;
AIModule::~AIModule() = default;
void AIModule::onStart() {}
void AIModule::onEnd(bool) {}
void AIModule::onFrame() {}
void AIModule::onSendText(std::string) {}
void AIModule::onReceiveText(Player, std::string) {}
void AIModule::onPlayerLeft(Player) {}
void AIModule::onNukeDetect(Position) {}
void AIModule::onUnitDiscover(Unit) {}
void AIModule::onUnitEvade(Unit) {}
void AIModule::onUnitShow(Unit) {}
void AIModule::onUnitHide(Unit) {}
void AIModule::onUnitCreate(Unit) {}
void AIModule::onUnitDestroy(Unit) {}
void AIModule::onUnitMorph(Unit) {}
void AIModule::onUnitRenegade(Unit) {}
void AIModule::onSaveGame(std::string) {}
void AIModule::onUnitComplete(Unit) {}

TournamentModule::TournamentModule() = default;
TournamentModule::~TournamentModule() = default;

bool TournamentModule::onAction(int, void*)
{
  // True lets the action go ahead, so a tournament module that does not override this restricts
  // nothing.
  return true;
}

void TournamentModule::onFirstAdvertisement() {}
} // namespace BWAPI

// Revision of the interface this layer reproduces.
int BWAPI_getRevision()
{
  return 4708;
}

bool BWAPI_isDebug()
{
  return false;
}

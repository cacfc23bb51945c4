#include "core/QuorlAIModule.h"

using namespace BWAPI;

QuorlAIModule::~QuorlAIModule() = default;

namespace
{
void printStartupLines()
{
  Broodwar << "The map is " << Broodwar->mapName() << "!" << std::endl;
}

void printPlayers()
{
  if (Broodwar->isReplay())
  {
    Broodwar << "The following players are in this replay:" << std::endl;
    for (Player player : Broodwar->getPlayers())
    {
      if (!player->isObserver())
        Broodwar << player->getName() << ", playing as " << player->getRace().getName() << std::endl;
    }
  }
  else if (Broodwar->enemy() != nullptr)
  {
    Broodwar << "The matchup is " << Broodwar->self()->getRace().getName() << " vs "
             << Broodwar->enemy()->getRace().getName() << std::endl;
  }
}
} // namespace

void QuorlAIModule::onStart()
{
  Broodwar->sendText("Good luck, have fun!");
  printStartupLines();
  // Lets a human watching the game still give orders.
  Broodwar->enableFlag(Flag::UserInput);
  Broodwar->setCommandOptimizationLevel(2);
  printPlayers();

  preferArmy = false;
  preferEconomy = true;
  preferTech = false;
  gasWanted = false;
  supplyWanted = false;

  framesOver55ms = 0;
  framesOver1s = 0;
  framesOver10s = 0;
}

void QuorlAIModule::onEnd(bool) {}

void QuorlAIModule::onSendText(std::string) {}
void QuorlAIModule::onReceiveText(Player, std::string) {}
void QuorlAIModule::onPlayerLeft(Player) {}
void QuorlAIModule::onNukeDetect(Position) {}
void QuorlAIModule::onUnitDiscover(Unit) {}
void QuorlAIModule::onUnitEvade(Unit) {}
void QuorlAIModule::onUnitShow(Unit) {}
void QuorlAIModule::onUnitHide(Unit) {}
void QuorlAIModule::onUnitCreate(Unit) {}
void QuorlAIModule::onUnitDestroy(Unit) {}
void QuorlAIModule::onUnitMorph(Unit) {}
void QuorlAIModule::onUnitRenegade(Unit) {}
void QuorlAIModule::onSaveGame(std::string) {}
void QuorlAIModule::onUnitComplete(Unit) {}

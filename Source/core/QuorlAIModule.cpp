/*
 * Carries one game's parameters from its start to its history record. onStart clears the shared
 * knowledge, then spreads one selected parameter set over the module's members, the globals and
 * the own production model. The frame cycle reads those values and counts slow frames, and onEnd
 * stores the same values with the result.
 */
#include "core/QuorlAIModule.h"

#include "learning/MatchHistory.h"
#include "learning/ParameterSelection.h"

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
  // BWAPI has no self player in a replay, so this case must come before the matchup line, which
  // dereferences self().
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
  // Must run before the shares are set below: it replaces selfProfile whole and would wipe them.
  resetUnitKnowledge();

  const LearnedParameters parameters = selectParameters(historyReadPath);
  gasShareTarget = parameters.gasShareTarget;
  supplySlackTarget = parameters.supplySlackTarget;
  armyExponent = parameters.armyExponent;
  economyExponent = parameters.economyExponent;
  techExponentFactor = parameters.techExponentFactor;
  adaptationRate = parameters.adaptationRate;
  // The three exponents also serve as the model's starting shares, in place before the first
  // updateSelf.
  selfProfile.model.armyShare = armyExponent;
  selfProfile.model.economyShare = economyExponent;
  selfProfile.model.techShare = techExponentFactor;
  buildQueue.parseOpening(parameters.openingText);

  worldState.takeCensus(selfProfile.units);

  framesOver55ms = 0;
  framesOver1s = 0;
  framesOver10s = 0;
  reserve = SpendingReserve();
}

void QuorlAIModule::onEnd(bool isWinner)
{
  // A replay is no game the module played: recording it would teach it
  // wins and losses it never had.
  if (Broodwar->isReplay())
    return;
  const GameKey game = currentGameKey();
  HistoryRecord record;
  record.gasShareTarget = gasShareTarget;
  record.supplySlackTarget = supplySlackTarget;
  record.armyExponent = armyExponent;
  record.economyExponent = economyExponent;
  record.techExponentFactor = techExponentFactor;
  record.adaptationRate = adaptationRate;
  record.enemyRace = game.enemyRace;
  record.won = isWinner ? 1 : 0;
  // The counters overlap: a 1200 ms command frame adds one to the first two and none to the third.
  record.framesOver55ms = framesOver55ms;
  record.framesOver1s = framesOver1s;
  record.framesOver10s = framesOver10s;
  record.enemyName = game.enemyName;
  record.mapName = game.mapName;
  record.openingText = buildQueue.openingText;
  appendRecord(record);
}

// These events change no state; onFrame brings the knowledge up to date instead.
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

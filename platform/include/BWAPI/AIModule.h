#pragma once
// Base class of an AI module: the game calls these on its own thread, one
// at a time. Every callback does nothing unless overridden.

#include <BWAPI/Position.h>

#include <string>

namespace BWAPI
{
class PlayerInterface;
typedef PlayerInterface* Player;
class UnitInterface;
typedef UnitInterface* Unit;

class AIModule
{
public:
  AIModule();
  virtual ~AIModule();
  virtual void onStart();
  virtual void onEnd(bool isWinner);
  virtual void onFrame();
  virtual void onSendText(std::string text);
  virtual void onReceiveText(Player player, std::string text);
  virtual void onPlayerLeft(Player player);
  virtual void onNukeDetect(Position target);
  virtual void onUnitDiscover(Unit unit);
  virtual void onUnitEvade(Unit unit);
  virtual void onUnitShow(Unit unit);
  virtual void onUnitHide(Unit unit);
  virtual void onUnitCreate(Unit unit);
  virtual void onUnitDestroy(Unit unit);
  virtual void onUnitMorph(Unit unit);
  virtual void onUnitRenegade(Unit unit);
  virtual void onSaveGame(std::string gameName);
  virtual void onUnitComplete(Unit unit);
};

// A tournament host's hook: it may veto a module's game-changing actions.
class TournamentModule
{
public:
  TournamentModule();
  virtual ~TournamentModule();
  // True lets the action (a Tournament::ActionID) through.
  virtual bool onAction(int actionType, void* parameter = nullptr);
  // Called once, when the module may announce itself.
  virtual void onFirstAdvertisement();
};
} // namespace BWAPI

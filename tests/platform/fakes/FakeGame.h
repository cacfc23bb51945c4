/*
 * Lets code that talks to the BWAPI game run against plain memory: a test sets public fields,
 * calls install, and later reads back the recorded text and lastError. Some queries are answered
 * from a field or a rule, the others give a fixed value such as zero, false or null. Units and
 * players are held as pointers and not owned, so the test keeps them alive while the game is in
 * use. Getters that return references hand out members, so their results last no longer than the
 * game object.
 */
#pragma once
// A stand-in game for the platform layer's tests: a map of a given size, a
// list of units, one own player, a recorded last error, and the lines sent
// through printf and sendText. Placement is a replaceable rule. Everything
// the tests do not need answers a neutral default.

#include <BWAPI.h>

#include <functional>
#include <string>
#include <vector>

namespace quorl::test
{
using namespace BWAPI;

// The whole map as one region, so every ground path exists.
class FakeRegion : public RegionInterface
{
public:
  int getID() const override { return 1; }
  // BWAPI treats two places as linked by ground when their regions share a group ID. One region
  // object with a constant ID gives that for valid positions.
  int getRegionGroupID() const override { return 1; }
  BWAPI::Position getCenter() const override { return Position(0, 0); }
  bool isHigherGround() const override { return false; }
  int getDefensePriority() const override { return 0; }
  bool isAccessible() const override { return true; }
  const Regionset& getNeighbors() const override { return neighbors; }
  int getBoundsLeft() const override { return 0; }
  int getBoundsTop() const override { return 0; }
  int getBoundsRight() const override { return 0; }
  int getBoundsBottom() const override { return 0; }
  BWAPI::Region getClosestAccessibleRegion() const override { return nullptr; }
  BWAPI::Region getClosestInaccessibleRegion() const override { return nullptr; }

private:
  Regionset neighbors;
};

// A fresh game has no units, no self player, no creep and no legal building spot. The getters read
// the fields anew on each call, so a test may change them at any time.
class FakeGame : public Game
{
public:
  FakeGame();
  ~FakeGame() override;

  // Installs this game as BroodwarPtr for the fixture's lifetime.
  void install();

  // Width and height count build tiles of 32 pixels, so the default map is 64 * 32 = 2048 pixels
  // on each side. Unit positions and search rectangles are in pixels.
  int width = 64;
  int height = 64;
  // Nothing in the class advances the frame; a test that needs time to pass raises it by hand.
  int frame = 0;
  Player selfPlayer = nullptr;
  // Feeds the rectangle searches as well as getAllUnits. Minerals and geysers put just in the
  // lists below are not found by those searches, so add them here too when a test needs both.
  Unitset units;
  Unitset staticMinerals;
  Unitset staticGeysers;
  // Separate from staticGeysers, so a geyser can be in the static list yet absent from getGeysers.
  // Minerals have one list for both answers.
  Unitset geysers;
  // Left empty, it refuses each placement. When set, it gets the position, type and builder, but
  // not checkExplored.
  std::function<bool(TilePosition, UnitType, Unit)> placementRule;
  std::function<bool(int, int)> creepRule;
  // Without it the game knows no regions and so no ground paths.
  bool oneRegion = false;
  // Mutable because setLastError is const in the Game interface and still has to store the error.
  mutable Error lastError = Errors::None;
  std::vector<std::string> printed;
  // The raw format strings, index for index with printed: printing "%d left" with 3 adds "%d left"
  // here and "3 left" there.
  std::vector<std::string> printFormats;
  std::vector<std::string> sent;

  using Game::getRegionAt;
  using Game::getUnitsInRectangle;
  using Game::hasCreep;

  const Unitset& getAllUnits() const override { return units; }
  const Unitset& getMinerals() const override { return staticMinerals; }
  const Unitset& getGeysers() const override { return geysers; }
  const Unitset& getStaticMinerals() const override { return staticMinerals; }
  const Unitset& getStaticGeysers() const override { return staticGeysers; }
  int getFrameCount() const override { return frame; }
  int mapWidth() const override { return width; }
  int mapHeight() const override { return height; }
  // Units whose box overlaps the rectangle (edges inclusive).
  Unitset getUnitsInRectangle(int left, int top, int right, int bottom, const UnitFilter& pred = nullptr) const override;
  // Nearest by centre distance; nullptr when none passes.
  Unit getClosestUnitInRectangle(Position center, const UnitFilter& pred = nullptr, int left = 0, int top = 0,
                                 int right = 999999, int bottom = 999999) const override;
  Error getLastError() const override { return lastError; }
  // Returns true just for Errors::None, so a caller can record a failure and return false in one
  // statement. With no argument it clears the error.
  bool setLastError(BWAPI::Error e = Errors::None) const override;
  void vPrintf(const char* format, va_list args) override;
  void vSendTextEx(bool toAllies, const char* format, va_list args) override;
  Player self() const override { return selfPlayer; }
  bool canBuildHere(TilePosition position, UnitType type, Unit builder = nullptr, bool checkExplored = false) override;
  bool hasCreep(int tileX, int tileY) const override;
  bool issueCommand(const Unitset& commanded, UnitCommand command) override;
  // The using-declarations above keep Game's other overloads of this name callable, which the
  // override alone would hide.
  BWAPI::Region getRegionAt(int x, int y) const override;

  const Forceset& getForces() const override { return noForces; }
  const Playerset& getPlayers() const override { return noPlayers; }
  // Gives the full units list without looking at owners, as do the static neutral and selected
  // lists, so code that walks these meets the own player's units too.
  const Unitset& getNeutralUnits() const override { return units; }
  const Unitset& getStaticNeutralUnits() const override { return units; }
  const Bulletset& getBullets() const override { return noBullets; }
  const Position::list& getNukeDots() const override { return noPositions; }
  const std::list<Event>& getEvents() const override { return noEvents; }
  Force getForce(int) const override { return nullptr; }
  Player getPlayer(int) const override { return nullptr; }
  // Lookup by ID finds nothing, even for a unit in the units list.
  Unit getUnit(int) const override { return nullptr; }
  Unit indexToUnit(int) const override { return nullptr; }
  Region getRegion(int) const override { return nullptr; }
  GameType getGameType() const override { return GameType(); }
  int getLatency() const override { return 0; }
  int getReplayFrameCount() const override { return 0; }
  int getFPS() const override { return 0; }
  double getAverageFPS() const override { return 0; }
  Position getMousePosition() const override { return Positions::None; }
  bool getMouseState(MouseButton) const override { return false; }
  bool getKeyState(Key) const override { return false; }
  BWAPI::Position getScreenPosition() const override { return Positions::None; }
  void setScreenPosition(int, int) override {}
  void pingMinimap(int, int) override {}
  bool isFlagEnabled(int) const override { return false; }
  void enableFlag(int) override {}
  Unit getBestUnit(const BestUnitFilter &, const UnitFilter &, Position, int) const override { return nullptr; }
  std::string mapFileName() const override { return std::string(); }
  std::string mapPathName() const override { return std::string(); }
  std::string mapName() const override { return std::string(); }
  std::string mapHash() const override { return std::string(); }
  // Terrain answers no everywhere. A test allows building through placementRule, which
  // canBuildHere asks without consulting these.
  bool isWalkable(int, int) const override { return false; }
  int getGroundHeight(int, int) const override { return 0; }
  bool isBuildable(int, int, bool) const override { return false; }
  bool isVisible(int, int) const override { return false; }
  bool isExplored(int, int) const override { return false; }
  bool hasPowerPrecise(int, int, UnitType) const override { return false; }
  bool canMake(UnitType, Unit) const override { return false; }
  bool canResearch(TechType, Unit, bool) override { return false; }
  bool canUpgrade(UpgradeType, Unit, bool) override { return false; }
  const TilePosition::list& getStartLocations() const override { return noTiles; }
  bool isInGame() const override { return false; }
  bool isMultiplayer() const override { return false; }
  bool isBattleNet() const override { return false; }
  bool isPaused() const override { return false; }
  bool isReplay() const override { return false; }
  void pauseGame() override {}
  void resumeGame() override {}
  void leaveGame() override {}
  void restartGame() override {}
  void setLocalSpeed(int) override {}
  const Unitset& getSelectedUnits() const override { return units; }
  Player enemy() const override { return nullptr; }
  Player neutral() const override { return nullptr; }
  // These three share one set with getPlayers and give it out for writing: a player inserted
  // through allies would also appear among the enemies and observers.
  Playerset& allies() override { return noPlayers; }
  Playerset& enemies() override { return noPlayers; }
  Playerset& observers() override { return noPlayers; }
  void setTextSize(Text::Size::Enum) override {}
  void vDrawText(CoordinateType::Enum, int, int, const char *, va_list) override {}
  void drawBox(CoordinateType::Enum, int, int, int, int, Color, bool) override {}
  void drawTriangle(CoordinateType::Enum, int, int, int, int, int, int, Color, bool) override {}
  void drawCircle(CoordinateType::Enum, int, int, int, Color, bool) override {}
  void drawEllipse(CoordinateType::Enum, int, int, int, int, Color, bool) override {}
  void drawDot(CoordinateType::Enum, int, int, Color) override {}
  void drawLine(CoordinateType::Enum, int, int, int, int, Color) override {}
  int getLatencyFrames() const override { return 0; }
  int getLatencyTime() const override { return 0; }
  int getRemainingLatencyFrames() const override { return 0; }
  int getRemainingLatencyTime() const override { return 0; }
  int getRevision() const override { return 0; }
  bool isDebug() const override { return false; }
  bool isLatComEnabled() const override { return false; }
  void setLatCom(bool) override {}
  bool isGUIEnabled() const override { return false; }
  void setGUI(bool) override {}
  int getInstanceNumber() const override { return 0; }
  int getAPM(bool) const override { return 0; }
  bool setMap(const char *) override { return false; }
  void setFrameSkip(int) override {}
  bool setAlliance(BWAPI::Player, bool, bool) override { return false; }
  bool setVision(BWAPI::Player, bool) override { return false; }
  int elapsedTime() const override { return 0; }
  void setCommandOptimizationLevel(int) override {}
  int countdownTimer() const override { return 0; }
  const Regionset & getAllRegions() const override { return noRegions; }
  int getLastEventTime() const override { return 0; }
  bool setRevealAll(bool) override { return false; }

private:
  // Empty containers behind getters that return references, which need an object that outlives the
  // call.
  Forceset noForces;
  Playerset noPlayers;
  Bulletset noBullets;
  Position::list noPositions;
  std::list<Event> noEvents;
  TilePosition::list noTiles;
  Regionset noRegions;
  // Mutable so that the const getRegionAt can return the non-const pointer the interface asks for.
  mutable FakeRegion region;
  // What BroodwarPtr held before install. Install at most once per object, as a second call would
  // save this game as its own predecessor.
  Game* previous = nullptr;
  bool installed = false;
};
} // namespace quorl::test

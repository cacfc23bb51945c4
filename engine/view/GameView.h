#pragma once
// The game as one module sees it: BWAPI's Game over the World, with that
// player's fog of war. Each module gets its own GameView with its own unit
// and player handles, stable for the whole game. The view is where fog is
// applied, where commands are accepted (latency compensation included) and
// where the player's events are worked out, frame by frame.

#include "World.h"
#include "view/EventTracker.h"
#include "view/HandleArena.h"
#include "view/PlayerView.h"
#include "view/RegionView.h"
#include "view/UnitView.h"

#include <BWAPI/Game.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quorl::engine {

struct ViewSettings {
  int latencyFrames = 2;
  bool replay = false;
};

// How a unit handle answers for this view.
enum class UnitAccess {
  Live,       // accessible now: the true state
  DeadKnown,  // died while accessible: frozen last state, exists() false
  Hidden,     // out of reach: BWAPI's answers for an inaccessible unit
};

class GameView final : public BWAPI::Game {
 public:
  using TextSink = std::function<void(PlayerIndex from, const std::string& text)>;

  GameView(World& world, PlayerIndex self, ViewSettings settings);
  ~GameView() override;
  GameView(const GameView&) = delete;

  // Called by the frame loop once the world has advanced (and once for frame
  // 0): recomputes what this player can access and returns the frame's unit
  // events in BWAPI's order.
  std::vector<BWAPI::Event> refresh();

  // Where sendText and printf lines go (the game log and the other players).
  void setTextSinks(TextSink chat, TextSink screen);
  bool leaveRequested() const { return leaveRequested_; }
  bool pauseRequested() const { return paused_; }

  World& world() { return world_; }
  const World& world() const { return world_; }
  PlayerIndex selfIndex() const { return self_; }
  int frame() const { return world_.frame(); }
  bool completeMapInformation() const { return completeMapInformation_; }
  // True when the handles sit at the same addresses in every run (HandleArena).
  bool stableHandles() const { return arena_.fixed(); }

  PlayerView* playerView(PlayerIndex index) const;
  // The world index of a player handle of this view; kNoPlayer otherwise.
  PlayerIndex indexOf(BWAPI::Player player) const;
  UnitView* unitView(UnitId id) const;
  // The world id of a unit handle of this view; kNoUnit for foreign handles.
  UnitId idOf(BWAPI::Unit unit) const;
  UnitAccess access(UnitId id) const;
  // Whether this player has ever had access to one of `player`'s units.
  bool hasMet(PlayerIndex player) const { return met_[static_cast<std::size_t>(player)]; }
  bool isAccessible(UnitId id) const { return access(id) == UnitAccess::Live; }

  // Money and supply of this player's commands that wait for their latency.
  int pendingMinerals() const { return pendingMinerals_; }
  int pendingGas() const { return pendingGas_; }
  int pendingSupply(int slot) const { return pendingSupply_[static_cast<std::size_t>(slot)]; }
  // Queues an accepted command of one of this player's units.
  void queue(UnitView& unit, const BWAPI::UnitCommand& command);

  // BWAPI::Game
  const BWAPI::Forceset& getForces() const override;
  const BWAPI::Playerset& getPlayers() const override;
  const BWAPI::Unitset& getAllUnits() const override;
  const BWAPI::Unitset& getMinerals() const override;
  const BWAPI::Unitset& getGeysers() const override;
  const BWAPI::Unitset& getNeutralUnits() const override;
  const BWAPI::Unitset& getStaticMinerals() const override;
  const BWAPI::Unitset& getStaticGeysers() const override;
  const BWAPI::Unitset& getStaticNeutralUnits() const override;
  const BWAPI::Bulletset& getBullets() const override;
  const BWAPI::Position::list& getNukeDots() const override;
  const std::list<BWAPI::Event>& getEvents() const override;
  BWAPI::Force getForce(int forceID) const override;
  BWAPI::Player getPlayer(int playerID) const override;
  BWAPI::Unit getUnit(int unitID) const override;
  BWAPI::Unit indexToUnit(int unitIndex) const override;
  BWAPI::Region getRegion(int regionID) const override;
  BWAPI::GameType getGameType() const override;
  int getLatency() const override;
  int getFrameCount() const override;
  int getReplayFrameCount() const override;
  int getFPS() const override;
  double getAverageFPS() const override;
  BWAPI::Position getMousePosition() const override;
  bool getMouseState(BWAPI::MouseButton button) const override;
  bool getKeyState(BWAPI::Key key) const override;
  BWAPI::Position getScreenPosition() const override;
  void setScreenPosition(int x, int y) override;
  void pingMinimap(int x, int y) override;
  bool isFlagEnabled(int flag) const override;
  void enableFlag(int flag) override;
  BWAPI::Unitset getUnitsInRectangle(int left, int top, int right, int bottom,
                                     const BWAPI::UnitFilter& pred = nullptr) const override;
  BWAPI::Unit getClosestUnitInRectangle(BWAPI::Position center, const BWAPI::UnitFilter& pred = nullptr, int left = 0,
                                        int top = 0, int right = 999999, int bottom = 999999) const override;
  BWAPI::Unit getBestUnit(const BWAPI::BestUnitFilter& best, const BWAPI::UnitFilter& pred,
                          BWAPI::Position center = BWAPI::Positions::Origin, int radius = 999999) const override;
  BWAPI::Error getLastError() const override;
  bool setLastError(BWAPI::Error e = BWAPI::Errors::None) const override;
  int mapWidth() const override;
  int mapHeight() const override;
  std::string mapFileName() const override;
  std::string mapPathName() const override;
  std::string mapName() const override;
  std::string mapHash() const override;
  bool isWalkable(int walkX, int walkY) const override;
  int getGroundHeight(int tileX, int tileY) const override;
  bool isBuildable(int tileX, int tileY, bool includeBuildings = false) const override;
  bool isVisible(int tileX, int tileY) const override;
  bool isExplored(int tileX, int tileY) const override;
  bool hasCreep(int tileX, int tileY) const override;
  bool hasPowerPrecise(int x, int y, BWAPI::UnitType unitType = BWAPI::UnitTypes::None) const override;
  bool canBuildHere(BWAPI::TilePosition position, BWAPI::UnitType type, BWAPI::Unit builder = nullptr,
                    bool checkExplored = false) override;
  bool canMake(BWAPI::UnitType type, BWAPI::Unit builder = nullptr) const override;
  bool canResearch(BWAPI::TechType type, BWAPI::Unit unit = nullptr, bool checkCanIssueCommandType = true) override;
  bool canUpgrade(BWAPI::UpgradeType type, BWAPI::Unit unit = nullptr, bool checkCanIssueCommandType = true) override;
  const BWAPI::TilePosition::list& getStartLocations() const override;
  void vPrintf(const char* format, va_list args) override;
  void vSendTextEx(bool toAllies, const char* format, va_list args) override;
  bool isInGame() const override;
  bool isMultiplayer() const override;
  bool isBattleNet() const override;
  bool isPaused() const override;
  bool isReplay() const override;
  void pauseGame() override;
  void resumeGame() override;
  void leaveGame() override;
  void restartGame() override;
  void setLocalSpeed(int speed) override;
  bool issueCommand(const BWAPI::Unitset& units, BWAPI::UnitCommand command) override;
  const BWAPI::Unitset& getSelectedUnits() const override;
  BWAPI::Player self() const override;
  BWAPI::Player enemy() const override;
  BWAPI::Player neutral() const override;
  BWAPI::Playerset& allies() override;
  BWAPI::Playerset& enemies() override;
  BWAPI::Playerset& observers() override;
  void setTextSize(BWAPI::Text::Size::Enum size = BWAPI::Text::Size::Default) override;
  void vDrawText(BWAPI::CoordinateType::Enum ctype, int x, int y, const char* format, va_list arg) override;
  void drawBox(BWAPI::CoordinateType::Enum ctype, int left, int top, int right, int bottom, BWAPI::Color color,
               bool isSolid = false) override;
  void drawTriangle(BWAPI::CoordinateType::Enum ctype, int ax, int ay, int bx, int by, int cx, int cy,
                    BWAPI::Color color, bool isSolid = false) override;
  void drawCircle(BWAPI::CoordinateType::Enum ctype, int x, int y, int radius, BWAPI::Color color,
                  bool isSolid = false) override;
  void drawEllipse(BWAPI::CoordinateType::Enum ctype, int x, int y, int xrad, int yrad, BWAPI::Color color,
                   bool isSolid = false) override;
  void drawDot(BWAPI::CoordinateType::Enum ctype, int x, int y, BWAPI::Color color) override;
  void drawLine(BWAPI::CoordinateType::Enum ctype, int x1, int y1, int x2, int y2, BWAPI::Color color) override;
  int getLatencyFrames() const override;
  int getLatencyTime() const override;
  int getRemainingLatencyFrames() const override;
  int getRemainingLatencyTime() const override;
  int getRevision() const override;
  bool isDebug() const override;
  bool isLatComEnabled() const override;
  void setLatCom(bool isEnabled) override;
  bool isGUIEnabled() const override;
  void setGUI(bool enabled) override;
  int getInstanceNumber() const override;
  int getAPM(bool includeSelects = false) const override;
  bool setMap(const char* mapFileName) override;
  void setFrameSkip(int frameSkip) override;
  bool setAlliance(BWAPI::Player player, bool allied = true, bool alliedVictory = true) override;
  bool setVision(BWAPI::Player player, bool enabled = true) override;
  int elapsedTime() const override;
  void setCommandOptimizationLevel(int level) override;
  int countdownTimer() const override;
  const BWAPI::Regionset& getAllRegions() const override;
  BWAPI::Region getRegionAt(int x, int y) const override;
  int getLastEventTime() const override;
  bool setRevealAll(bool reveal = true) override;

 private:
  void buildStaticSets();
  void rebuildUnitSets();
  void recountPending();
  UnitAccess computeAccess(const UnitState& unit, bool knownAtDeath) const;

  World& world_;
  PlayerIndex self_;
  ViewSettings settings_;
  TextSink chat_;
  TextSink screen_;

  // Declared first: the handles below live in it.
  mutable HandleArena arena_;
  std::vector<PlayerView*> players_;  // index = player index
  std::deque<RegionView> regions_;  // one per component, then the inaccessible one
  BWAPI::Regionset regionSet_;
  mutable std::vector<UnitView*> units_;  // index = unit id, created as the world grows
  std::vector<UnitAccess> access_;      // index = unit id
  std::vector<bool> met_;               // index = player index
  EventTracker tracker_;

  BWAPI::Playerset playerSet_;
  BWAPI::Playerset allies_;
  BWAPI::Playerset enemies_;
  BWAPI::Playerset observers_;
  BWAPI::Unitset allUnits_;
  BWAPI::Unitset minerals_;
  BWAPI::Unitset geysers_;
  BWAPI::Unitset neutralUnits_;
  BWAPI::Unitset staticMinerals_;
  BWAPI::Unitset staticGeysers_;
  BWAPI::Unitset staticNeutralUnits_;
  BWAPI::Unitset selected_;
  BWAPI::TilePosition::list startLocations_;

  int pendingMinerals_ = 0;
  int pendingGas_ = 0;
  std::array<int, kSupplyRaces> pendingSupply_{};
  mutable BWAPI::Error lastError_ = BWAPI::Errors::None;
  bool completeMapInformation_ = false;
  bool userInput_ = false;
  bool latCom_ = true;
  bool paused_ = false;
  bool leaveRequested_ = false;
  int commandOptimizationLevel_ = 0;
  int commandsIssued_ = 0;
};

}  // namespace quorl::engine

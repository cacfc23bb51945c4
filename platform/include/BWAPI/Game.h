/*
 * Declares the interface through which a module reads the match, issues orders and draws, plus a
 * stream-like wrapper for text output. An implementation supplies the pure virtual members; the
 * remaining overloads convert points, fill in a coordinate type or pack variable arguments and
 * then rely on those. Checks report refusals through a shared last error. Positions come in
 * pixels, walk tiles or build tiles, and the point types keep these scales apart where bare ints
 * cannot. Modules normally reach all this through the global Broodwar, whose arrow gives the Game
 * and whose << collects text.
 */
#pragma once
// The game as one module sees it, handed over through gameInit. Members
// without `virtual` are computed here from the virtual ones.

#include <BWAPI/Bulletset.h>
#include <BWAPI/Color.h>
#include <BWAPI/CoordinateType.h>
#include <BWAPI/Error.h>
#include <BWAPI/Event.h>
#include <BWAPI/Filters.h>
#include <BWAPI/Forceset.h>
#include <BWAPI/GameType.h>
#include <BWAPI/Input.h>
#include <BWAPI/Interface.h>
#include <BWAPI/Playerset.h>
#include <BWAPI/Position.h>
#include <BWAPI/Regionset.h>
#include <BWAPI/TechType.h>
#include <BWAPI/UnitCommand.h>
#include <BWAPI/UnitType.h>
#include <BWAPI/Unitset.h>
#include <BWAPI/UpgradeType.h>

#include <cstdarg>
#include <list>
#include <ostream>
#include <sstream>
#include <string>

namespace BWAPI
{
class ForceInterface;
typedef ForceInterface* Force;
class PlayerInterface;
typedef PlayerInterface* Player;
class RegionInterface;
typedef RegionInterface* Region;
class UnitInterface;
typedef UnitInterface* Unit;

class Game : public Interface<Game>
{
protected:
  // Protected, so code holding a Game* cannot delete it; lifetime stays with the implementing
  // side.
  virtual ~Game() {}
  // Both assignments are deleted because the object stands for a running match, and copying one
  // interface over another would have no meaning.
  Game& operator=(const Game&) = delete;
  Game& operator=(Game&&) = delete;

public:
  // The set getters from here on return references, not copies. Copy a set before keeping it or
  // when a loop needs a stable snapshot, since the referenced container may change as the match
  // goes on.
  virtual const Forceset& getForces() const = 0;
  virtual const Playerset& getPlayers() const = 0;
  virtual const Unitset& getAllUnits() const = 0;
  virtual const Unitset& getMinerals() const = 0;
  virtual const Unitset& getGeysers() const = 0;
  virtual const Unitset& getNeutralUnits() const = 0;
  virtual const Unitset& getStaticMinerals() const = 0;
  virtual const Unitset& getStaticGeysers() const = 0;
  virtual const Unitset& getStaticNeutralUnits() const = 0;
  virtual const Bulletset& getBullets() const = 0;
  virtual const Position::list& getNukeDots() const = 0;
  virtual const std::list<Event>& getEvents() const = 0;
  virtual Force getForce(int forceID) const = 0;
  virtual Player getPlayer(int playerID) const = 0;
  virtual Unit getUnit(int unitID) const = 0;
  virtual Unit indexToUnit(int unitIndex) const = 0;
  virtual Region getRegion(int regionID) const = 0;
  virtual GameType getGameType() const = 0;
  virtual int getLatency() const = 0;
  virtual int getFrameCount() const = 0;
  virtual int getReplayFrameCount() const = 0;
  virtual int getFPS() const = 0;
  virtual double getAverageFPS() const = 0;
  virtual Position getMousePosition() const = 0;
  virtual bool getMouseState(MouseButton button) const = 0;
  virtual bool getKeyState(Key key) const = 0;
  virtual BWAPI::Position getScreenPosition() const = 0;
  virtual void setScreenPosition(int x, int y) = 0;
  // The point overloads share a name with a virtual. A derived class that overrides only the int
  // form hides this one for calls made through the derived type; calls through Game* still find
  // both.
  void setScreenPosition(BWAPI::Position p);
  virtual void pingMinimap(int x, int y) = 0;
  void pingMinimap(BWAPI::Position p);
  virtual bool isFlagEnabled(int flag) const = 0;
  virtual void enableFlag(int flag) = 0;
  // Units over the tile's 32x32 pixels; none for an invalid tile.
  Unitset getUnitsOnTile(int tileX, int tileY, const UnitFilter &pred = nullptr) const;
  // Tile coordinates, not pixels: with 32 pixels per tile, tile (3, 2) covers x 96 to 127 and y 64
  // to 95.
  Unitset getUnitsOnTile(BWAPI::TilePosition tile, const UnitFilter &pred = nullptr) const;
  // Accessible units whose box meets the pixel rectangle.
  virtual Unitset getUnitsInRectangle(int left, int top, int right, int bottom, const UnitFilter &pred = nullptr) const = 0;
  Unitset getUnitsInRectangle(BWAPI::Position topLeft, BWAPI::Position bottomRight, const UnitFilter &pred = nullptr) const;
  // Units whose box is within `radius` of the point (Unit::getDistance).
  Unitset getUnitsInRadius(int x, int y, int radius, const UnitFilter &pred = nullptr) const;
  // Distance is measured to the unit's box, not its centre. A unit about 32 pixels wide whose
  // centre lies 40 pixels to the side has its near edge roughly 24 away, so a radius of 30
  // includes it.
  Unitset getUnitsInRadius(BWAPI::Position center, int radius, const UnitFilter &pred = nullptr) const;
  // The filter comes before the radius here, the reverse of getUnitsInRadius. The default radius
  // is far larger than any map, so leaving it out searches everywhere.
  Unit getClosestUnit(Position center, const UnitFilter &pred = nullptr, int radius = 999999) const;
  // The default bounds reach well past the largest map, 256 tiles or 8192 pixels a side, so
  // omitting them means the whole map.
  virtual Unit getClosestUnitInRectangle(Position center, const UnitFilter &pred = nullptr, int left = 0, int top = 0, int right = 999999, int bottom = 999999) const = 0;
  // Unlike in the other queries, the filter has no default, so a caller without a condition must
  // pass nullptr explicitly.
  virtual Unit getBestUnit(const BestUnitFilter &best, const UnitFilter &pred, Position center = Positions::Origin, int radius = 999999) const = 0;
  // Read this straight after the call that refused: there is one stored error, and a later call
  // may replace it.
  virtual Error getLastError() const = 0;
  // Records `e`; answers true only for Errors::None, so checks can
  // `return setLastError(error);`.
  virtual bool setLastError(BWAPI::Error e = Errors::None) const = 0;
  virtual int mapWidth() const = 0;
  virtual int mapHeight() const = 0;
  virtual std::string mapFileName() const = 0;
  virtual std::string mapPathName() const = 0;
  virtual std::string mapName() const = 0;
  virtual std::string mapHash() const = 0;
  // Walk tiles are 8 pixels wide, four to a build tile on each axis, so build tile (3, 2) starts
  // at walk tile (12, 8). Passing build tile numbers to the int form compiles but tests the wrong
  // spot.
  virtual bool isWalkable(int walkX, int walkY) const = 0;
  bool isWalkable(BWAPI::WalkPosition position) const;
  virtual int getGroundHeight(int tileX, int tileY) const = 0;
  int getGroundHeight(TilePosition position) const;
  // With includeBuildings left false only the terrain counts, so a tile under a building can still
  // be reported as buildable.
  virtual bool isBuildable(int tileX, int tileY, bool includeBuildings = false) const = 0;
  bool isBuildable(TilePosition position, bool includeBuildings = false) const;
  virtual bool isVisible(int tileX, int tileY) const = 0;
  bool isVisible(TilePosition position) const;
  virtual bool isExplored(int tileX, int tileY) const = 0;
  bool isExplored(TilePosition position) const;
  virtual bool hasCreep(int tileX, int tileY) const = 0;
  bool hasCreep(TilePosition position) const;
  virtual bool hasPowerPrecise(int x, int y, UnitType unitType = UnitTypes::None) const = 0;
  bool hasPowerPrecise(Position position, UnitType unitType = UnitTypes::None) const;
  // Takes build tiles, whereas hasPowerPrecise takes pixels; tile x 10 begins at pixel 320, so the
  // two must not be given the same numbers.
  bool hasPower(int tileX, int tileY, UnitType unitType = UnitTypes::None) const;
  bool hasPower(TilePosition position, UnitType unitType = UnitTypes::None) const;
  bool hasPower(int tileX, int tileY, int tileWidth, int tileHeight, UnitType unitType = UnitTypes::None) const;
  bool hasPower(TilePosition position, int tileWidth, int tileHeight, UnitType unitType = UnitTypes::None) const;
  // Not const, unlike canMake, so it cannot be called through a const Game reference.
  virtual bool canBuildHere(TilePosition position, UnitType type, Unit builder = nullptr, bool checkExplored = false) = 0;
  virtual bool canMake(UnitType type, Unit builder = nullptr) const = 0;
  virtual bool canResearch(TechType type, Unit unit = nullptr, bool checkCanIssueCommandType = true) = 0;
  virtual bool canUpgrade(UpgradeType type, Unit unit = nullptr, bool checkCanIssueCommandType = true) = 0;
  virtual const TilePosition::list& getStartLocations() const = 0;
  // Own screen only; through vPrintf.
  void printf(const char *format, ...);
  // Implementations override this form, and the variadic printf packs its arguments into the
  // va_list. Text from elsewhere belongs behind a "%s" format, because a stray percent sign in it
  // would be read as a conversion.
  virtual void vPrintf(const char *format, va_list args) = 0;
  // Chat to all players; through vSendTextEx(false, ...).
  void sendText(const char *format, ...);
  void vSendText(const char *format, va_list args);
  void sendTextEx(bool toAllies, const char *format, ...);
  // The single virtual for chat: sendText, vSendText and sendTextEx all end here, so a change in
  // sending behaviour belongs in its override.
  virtual void vSendTextEx(bool toAllies, const char *format, va_list args) = 0;
  virtual bool isInGame() const = 0;
  virtual bool isMultiplayer() const = 0;
  virtual bool isBattleNet() const = 0;
  virtual bool isPaused() const = 0;
  virtual bool isReplay() const = 0;
  virtual void pauseGame() = 0;
  virtual void resumeGame() = 0;
  virtual void leaveGame() = 0;
  virtual void restartGame() = 0;
  virtual void setLocalSpeed(int speed) = 0;
  virtual bool issueCommand(const Unitset& units, UnitCommand command) = 0;
  virtual const Unitset& getSelectedUnits() const = 0;
  virtual Player self() const = 0;
  // Yields one player only; with several opponents, use enemies() to see them all.
  virtual Player enemy() const = 0;
  virtual Player neutral() const = 0;
  // These three sets come back as non-const references, so editing the result edits the shared
  // set. Copy it first to build a variation.
  virtual Playerset& allies() = 0;
  virtual Playerset& enemies() = 0;
  virtual Playerset& observers() = 0;
  virtual void setTextSize(Text::Size::Enum size = Text::Size::Default) = 0;
  // The variadic text calls lead here, with the Map, Mouse and Screen suffixes fixing ctype. Map
  // text stays with the terrain: with the screen's left edge at map x 300, text at map x 320
  // appears at screen x 20.
  virtual void vDrawText(CoordinateType::Enum ctype, int x, int y, const char *format, va_list arg) = 0;
  void drawText(CoordinateType::Enum ctype, int x, int y, const char *format, ...);
  void drawTextMap(int x, int y, const char *format, ...);
  void drawTextMap(Position p, const char *format, ...);
  void drawTextMouse(int x, int y, const char *format, ...);
  void drawTextMouse(Position p, const char *format, ...);
  void drawTextScreen(int x, int y, const char *format, ...);
  void drawTextScreen(Position p, const char *format, ...);
  // Takes two corners, not a corner and a size: a box 32 pixels square from (100, 100) needs right
  // and bottom of 132, not 32.
  virtual void drawBox(CoordinateType::Enum ctype, int left, int top, int right, int bottom, Color color, bool isSolid = false) = 0;
  void drawBoxMap(int left, int top, int right, int bottom, Color color, bool isSolid = false);
  void drawBoxMap(Position leftTop, Position rightBottom, Color color, bool isSolid = false);
  void drawBoxMouse(int left, int top, int right, int bottom, Color color, bool isSolid = false);
  void drawBoxMouse(Position leftTop, Position rightBottom, Color color, bool isSolid = false);
  void drawBoxScreen(int left, int top, int right, int bottom, Color color, bool isSolid = false);
  void drawBoxScreen(Position leftTop, Position rightBottom, Color color, bool isSolid = false);
  virtual void drawTriangle(CoordinateType::Enum ctype, int ax, int ay, int bx, int by, int cx, int cy, Color color, bool isSolid = false) = 0;
  void drawTriangleMap(int ax, int ay, int bx, int by, int cx, int cy, Color color, bool isSolid = false);
  void drawTriangleMap(Position a, Position b, Position c, Color color, bool isSolid = false);
  void drawTriangleMouse(int ax, int ay, int bx, int by, int cx, int cy, Color color, bool isSolid = false);
  void drawTriangleMouse(Position a, Position b, Position c, Color color, bool isSolid = false);
  void drawTriangleScreen(int ax, int ay, int bx, int by, int cx, int cy, Color color, bool isSolid = false);
  void drawTriangleScreen(Position a, Position b, Position c, Color color, bool isSolid = false);
  virtual void drawCircle(CoordinateType::Enum ctype, int x, int y, int radius, Color color, bool isSolid = false) = 0;
  void drawCircleMap(int x, int y, int radius, Color color, bool isSolid = false);
  void drawCircleMap(Position p, int radius, Color color, bool isSolid = false);
  void drawCircleMouse(int x, int y, int radius, Color color, bool isSolid = false);
  void drawCircleMouse(Position p, int radius, Color color, bool isSolid = false);
  void drawCircleScreen(int x, int y, int radius, Color color, bool isSolid = false);
  void drawCircleScreen(Position p, int radius, Color color, bool isSolid = false);
  // The radii are half-extents, so xrad 20 and yrad 10 give a shape about 40 pixels wide and 20
  // high.
  virtual void drawEllipse(CoordinateType::Enum ctype, int x, int y, int xrad, int yrad, Color color, bool isSolid = false) = 0;
  void drawEllipseMap(int x, int y, int xrad, int yrad, Color color, bool isSolid = false);
  void drawEllipseMap(Position p, int xrad, int yrad, Color color, bool isSolid = false);
  void drawEllipseMouse(int x, int y, int xrad, int yrad, Color color, bool isSolid = false);
  void drawEllipseMouse(Position p, int xrad, int yrad, Color color, bool isSolid = false);
  void drawEllipseScreen(int x, int y, int xrad, int yrad, Color color, bool isSolid = false);
  void drawEllipseScreen(Position p, int xrad, int yrad, Color color, bool isSolid = false);
  virtual void drawDot(CoordinateType::Enum ctype, int x, int y, Color color) = 0;
  void drawDotMap(int x, int y, Color color);
  void drawDotMap(Position p, Color color);
  void drawDotMouse(int x, int y, Color color);
  void drawDotMouse(Position p, Color color);
  void drawDotScreen(int x, int y, Color color);
  void drawDotScreen(Position p, Color color);
  virtual void drawLine(CoordinateType::Enum ctype, int x1, int y1, int x2, int y2, Color color) = 0;
  void drawLineMap(int x1, int y1, int x2, int y2, Color color);
  void drawLineMap(Position a, Position b, Color color);
  void drawLineMouse(int x1, int y1, int x2, int y2, Color color);
  void drawLineMouse(Position a, Position b, Color color);
  void drawLineScreen(int x1, int y1, int x2, int y2, Color color);
  void drawLineScreen(Position a, Position b, Color color);
  virtual int getLatencyFrames() const = 0;
  virtual int getLatencyTime() const = 0;
  virtual int getRemainingLatencyFrames() const = 0;
  virtual int getRemainingLatencyTime() const = 0;
  virtual int getRevision() const = 0;
  virtual bool isDebug() const = 0;
  virtual bool isLatComEnabled() const = 0;
  // Latency compensation lets getters anticipate the effect of commands already issued but not yet
  // executed, so switching it changes what the same query returns in the frames after an order.
  virtual void setLatCom(bool isEnabled) = 0;
  virtual bool isGUIEnabled() const = 0;
  virtual void setGUI(bool enabled) = 0;
  virtual int getInstanceNumber() const = 0;
  virtual int getAPM(bool includeSelects = false) const = 0;
  // An implementation that needs the name later must copy the characters, as the pointer may refer
  // to a temporary string.
  virtual bool setMap(const char *mapFileName) = 0;
  bool setMap(const std::string &mapFileName);
  virtual void setFrameSkip(int frameSkip) = 0;
  // Both points valid and in regions of one region group.
  bool hasPath(Position source, Position destination) const;
  virtual bool setAlliance(BWAPI::Player player, bool allied = true, bool alliedVictory = true) = 0;
  virtual bool setVision(BWAPI::Player player, bool enabled = true) = 0;
  virtual int elapsedTime() const = 0;
  virtual void setCommandOptimizationLevel(int level) = 0;
  virtual int countdownTimer() const = 0;
  virtual const Regionset & getAllRegions() const = 0;
  virtual BWAPI::Region getRegionAt(int x, int y) const = 0;
  BWAPI::Region getRegionAt(BWAPI::Position position) const;
  virtual int getLastEventTime() const = 0;
  virtual bool setRevealAll(bool reveal = true) = 0;
  // The acceptable tile (canBuildHere, clear of resources unless a depot,
  // reachable from the desired tile, all on creep when `creep`) nearest to
  // `desiredPosition` within `maxRange` (cut to 0..64) tiles; TilePositions::None
  // when there is none, TilePositions::Invalid for a type that is no building.
  TilePosition getBuildLocation(UnitType type, TilePosition desiredPosition, int maxRange = 64, bool creep = false) const;
  // One hit of fromType on toType after upgrades, armour and size; the
  // missing side defaults to self() (the target for getDamageFrom, the
  // attacker for getDamageTo).
  int getDamageFrom(UnitType fromType, UnitType toType, Player fromPlayer = nullptr, Player toPlayer = nullptr) const;
  // Types and players are in mirrored order, and swapping them compiles silently.
  // getDamageTo(Zergling, Marine) and getDamageFrom(Marine, Zergling) describe the same kind of
  // hit, a Marine shooting a Zergling, but differ in which side self() fills.
  int getDamageTo(UnitType toType, UnitType fromType, Player toPlayer = nullptr, Player fromPlayer = nullptr) const;
};

// Collects streamed text and prints each finished line on the own screen.
class GameWrapper
{
public:
  // Names one concrete function type. std::endl is a template, so the generic << below cannot
  // deduce T from it; this signature lets the compiler pick the right instance.
  typedef std::ostream& (*ostream_manipulator)(std::ostream&);

  // Lets one object serve both styles: Broodwar->self() reaches the Game, while Broodwar << text
  // goes to the buffer.
  Game* operator->() const;

  // Accepts whatever a standard stream can print. Nothing shows on screen at this point; returning
  // the wrapper lets further pieces join the same line.
  template <class T>
  GameWrapper& operator<<(const T& in)
  {
    ss << in;
    return *this;
  }

  // std::endl and std::ends end the line: it goes out through
  // Game::printf("%s", ...), newline included, and the buffer is emptied.
  GameWrapper& operator<<(ostream_manipulator fn);

  // Needed for text that was not finished with std::endl or std::ends, which would otherwise stay
  // in the buffer.
  void flush();

private:
  // Lives as long as the wrapper, so an unfinished line carries over into the next statement that
  // streams. A string stream cannot be copied, which makes the wrapper non-copyable too.
  std::ostringstream ss;
};

// Must point to a live Game before Broodwar is used to reach one, so global constructors in a
// module are too early for game calls.
extern Game* BroodwarPtr;
extern GameWrapper Broodwar;
} // namespace BWAPI

/*
 * Answers BWAPI's Game calls for one player from the shared World, filtering units through a
 * stored access verdict per unit id. Once the world has advanced, refresh() works out the player's
 * reach, has the tracker derive events from it, stores the new verdicts and then rebuilds the unit
 * sets and the pending costs. Queries until the next refresh read those stored results. Commands
 * flow the other way: queue() books their cost at once and hands them to the World with the frame
 * in which they apply. Unit handles are created on demand, in id order, and stay until the view is
 * destroyed.
 */
#include "view/GameView.h"

#include "rules/Production.h"

#include <BWAPI/Flag.h>
#include <BWAPI/GameType.h>
#include <BWAPI/Latency.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <vector>

namespace quorl::engine {

namespace {

// A frame lasts 42 ms at Fastest speed.
constexpr int kFrameMilliseconds = 42;
// BWAPI's elapsed-time counter runs in seconds of Normal speed (67 ms frames).
constexpr int kNormalFrameMilliseconds = 67;
// 60000 ms / 42 ms is 1428.57, cut to whole frames.
constexpr int kFramesPerMinute = 1428;

// Formats in two passes, the first only to measure. Reading a va_list uses it up, so the measuring
// pass works on a copy and leaves args for the second. The buffer has one more character for the
// terminating zero, which the returned string leaves out. An empty result and a format error both
// give an empty string.
std::string formatted(const char* format, va_list args) {
  va_list copy;
  va_copy(copy, args);
  const int length = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (length <= 0) return std::string();
  std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
  std::vsnprintf(buffer.data(), buffer.size(), format, args);
  return std::string(buffer.data(), static_cast<std::size_t>(length));
}

// Edges are inclusive on both sides: a unit whose right() is 32 overlaps a box whose left is 32.
bool boxesOverlap(const UnitState& unit, int left, int top, int right, int bottom) {
  return unit.left() <= right && unit.right() >= left && unit.top() <= bottom && unit.bottom() >= top;
}

}  // namespace

// Leaves access_ empty, so access() answers Hidden for each unit until the first refresh() has
// run.
GameView::GameView(World& world, PlayerIndex self, ViewSettings settings)
    : world_(world), self_(self), settings_(settings) {
  // Created in index order, because players_ is later indexed by player index.
  for (PlayerIndex index = 0; index < static_cast<PlayerIndex>(world_.players().size()); ++index)
    players_.push_back(arena_.create<PlayerView>(*this, index));
  met_.assign(players_.size(), false);
  for (PlayerView* player : players_) {
    playerSet_.insert(player);
    const PlayerState& state = world_.player(player->index());
    if (player->index() != self_ && !state.neutral) enemies_.insert(player);
  }
  for (const PlayerState& player : world_.players())
    if (!player.neutral) startLocations_.push_back(player.startLocation);
  const Connectivity& connectivity = world_.connectivity();
  for (int component = 0; component < connectivity.componentCount(); ++component)
    regions_.emplace_back(connectivity, component, component);
  // Comes after components 0 to n-1 and so sits at index n. getRegionAt() counts on both: a
  // component number is used as an index, and a negative one leads to back().
  regions_.emplace_back(connectivity, -1, connectivity.componentCount());
  // The set keeps the addresses of the elements, so regions_ must not be rebuilt or shrunk after
  // this.
  for (RegionView& region : regions_) regionSet_.insert(&region);
  buildStaticSets();
}

// The view holds its handles as raw pointers and has to destroy them itself. The destructor body
// runs before the members go, so arena_ is still there to do it.
GameView::~GameView() {
  for (UnitView* unit : units_) arena_.destroy(unit);
  for (PlayerView* player : players_) arena_.destroy(player);
}

void GameView::setTextSinks(TextSink chat, TextSink screen) {
  chat_ = std::move(chat);
  screen_ = std::move(screen);
}

PlayerView* GameView::playerView(PlayerIndex index) const {
  if (index < 0 || index >= static_cast<PlayerIndex>(players_.size())) return nullptr;
  return players_[static_cast<std::size_t>(index)];
}

PlayerIndex GameView::indexOf(BWAPI::Player player) const {
  for (const PlayerView* candidate : players_)
    if (candidate == player) return candidate->index();
  return kNoPlayer;
}

// Fills units_ up to the wanted id so that index and id stay equal: with 3 handles present, asking
// for id 5 creates 3, 4 and 5. The vector holds pointers, so its growth moves no handle.
UnitView* GameView::unitView(UnitId id) const {
  if (!world_.validUnit(id)) return nullptr;
  while (units_.size() <= static_cast<std::size_t>(id))
    units_.push_back(arena_.create<UnitView>(const_cast<GameView&>(*this), static_cast<UnitId>(units_.size())));
  return units_[static_cast<std::size_t>(id)];
}

UnitId GameView::idOf(BWAPI::Unit unit) const {
  if (unit == nullptr) return kNoUnit;
  const int id = unit->getID();
  if (id < 0 || static_cast<std::size_t>(id) >= units_.size()) return kNoUnit;
  // The id only finds the slot; the address decides. A handle from another view can carry the same
  // id and is turned away here.
  return units_[static_cast<std::size_t>(id)] == unit ? id : kNoUnit;
}

UnitAccess GameView::access(UnitId id) const {
  if (id < 0 || static_cast<std::size_t>(id) >= access_.size()) return UnitAccess::Hidden;
  return access_[static_cast<std::size_t>(id)];
}

// A dead unit is never Live, not even with complete map information; the tracker's answer alone
// decides between DeadKnown and Hidden.
UnitAccess GameView::computeAccess(const UnitState& unit, bool knownAtDeath) const {
  if (!unit.alive) return knownAtDeath ? UnitAccess::DeadKnown : UnitAccess::Hidden;
  // visibleTo has one bit per player. For self_ 2 and a mask of binary 0101, the shift gives 01
  // and the lowest bit is 1: visible.
  const bool visible = (unit.visibleTo >> static_cast<unsigned>(self_) & 1U) != 0;
  // Neutral units are within reach during frame 0 whatever the fog; from frame 1 on they need
  // sight like the others.
  const bool staticAtStart = unit.owner == world_.neutral() && world_.frame() == 0;
  return visible || completeMapInformation_ || settings_.replay || staticAtStart ? UnitAccess::Live
                                                                                  : UnitAccess::Hidden;
}

std::vector<BWAPI::Event> GameView::refresh() {
  // Asking for the highest id creates the handles of all units added since the last refresh in one
  // go.
  unitView(static_cast<UnitId>(world_.units().size()) - 1);
  std::vector<EventTracker::Reach> reach(world_.units().size());
  for (const UnitState& unit : world_.units()) {
    // Only Live matters here, so the false passed for knownAtDeath changes nothing: a dead unit is
    // not Live either way.
    const bool accessible = computeAccess(unit, false) == UnitAccess::Live;
    // With complete map information or in a replay a unit can be accessible without being visible;
    // it then gets a Discover but no Show.
    const bool visible = accessible && ((unit.visibleTo >> static_cast<unsigned>(self_) & 1U) != 0);
    reach[static_cast<std::size_t>(unit.id)] = {accessible, visible};
  }
  // Must run before access_ is filled: it records which units died within reach. Otherwise a unit
  // that died this frame would come out as Hidden instead of DeadKnown.
  const std::vector<UnitEvent> unitEvents = tracker_.update(world_, reach);

  access_.resize(world_.units().size());
  for (const UnitState& unit : world_.units())
    access_[static_cast<std::size_t>(unit.id)] = computeAccess(unit, tracker_.knownAtDeath(unit.id));
  // Reads access_, so it has to follow the loop above.
  rebuildUnitSets();
  recountPending();

  std::vector<BWAPI::Event> events;
  events.reserve(unitEvents.size());
  for (const UnitEvent& event : unitEvents)
    events.push_back(BWAPI::Event().setType(event.type).setUnit(unitView(event.unit)));
  return events;
}

// Runs once, from the constructor, and asks for no access. The static sets therefore hold all of
// the map's static units from the start and keep them when they are later out of sight or gone.
void GameView::buildStaticSets() {
  for (const UnitState& unit : world_.units()) {
    if (!unit.isStatic) continue;
    UnitView* view = unitView(unit.id);
    staticNeutralUnits_.insert(view);
    if (unit.type.isMineralField()) staticMinerals_.insert(view);
    if (unit.type == BWAPI::UnitTypes::Resource_Vespene_Geyser) staticGeysers_.insert(view);
  }
}

// Empties and refills the same set objects, so a reference from getAllUnits() stays valid but its
// contents change here. Handles a caller wants to keep should be copied out.
void GameView::rebuildUnitSets() {
  allUnits_.clear();
  minerals_.clear();
  geysers_.clear();
  neutralUnits_.clear();
  for (PlayerView* player : players_) {
    player->units().clear();
    player->invalidateCounts();
  }
  for (const UnitState& unit : world_.units()) {
    if (access(unit.id) != UnitAccess::Live) continue;
    UnitView* view = unitView(unit.id);
    // Set but never cleared, so hasMet() stays true once the player's units are out of sight
    // again.
    met_[static_cast<std::size_t>(unit.owner)] = true;
    allUnits_.insert(view);
    players_[static_cast<std::size_t>(unit.owner)]->units().insert(view);
    // From here on only neutral units count, so minerals_ and geysers_ hold nothing a player owns.
    if (unit.owner != world_.neutral()) continue;
    neutralUnits_.insert(view);
    if (unit.type.isMineralField()) minerals_.insert(view);
    if (unit.type == BWAPI::UnitTypes::Resource_Vespene_Geyser) geysers_.insert(view);
  }
}

// Adds up from zero instead of subtracting finished commands: whatever has left the world's
// pending list simply no longer counts.
void GameView::recountPending() {
  pendingMinerals_ = 0;
  pendingGas_ = 0;
  pendingSupply_.fill(0);
  for (const WorldCommand& command : world_.pendingCommands()) {
    if (command.player != self_) continue;
    const CommandCost cost = costOf(world_, command);
    pendingMinerals_ += cost.minerals;
    pendingGas_ += cost.gas;
    // A negative supplyRace means the command takes no supply, and it must not be used as an
    // index.
    if (cost.supplyRace >= 0) pendingSupply_[static_cast<std::size_t>(cost.supplyRace)] += cost.supply;
  }
}

// Takes the command as already accepted and checks nothing itself.
void GameView::queue(UnitView& unit, const BWAPI::UnitCommand& command) {
  WorldCommand queued;
  queued.issuedFrame = frame();
  // With a latency of 2, a command given in frame 100 applies in frame 102.
  queued.applyFrame = frame() + settings_.latencyFrames;
  queued.player = self_;
  queued.unit = unit.id();
  queued.type = command.type;
  // The World works with ids, not with this view's handles; a command without a target gets
  // kNoUnit.
  queued.target = idOf(command.target);
  queued.x = command.x;
  queued.y = command.y;
  queued.extra = command.extra;

  // Booked at once so that further commands in the same frame see the money as spent: two commands
  // of 50 minerals each bring the pending total to 100. The next refresh() replaces these sums
  // with a recount, so nothing is counted twice.
  const CommandCost cost = costOf(world_, queued);
  pendingMinerals_ += cost.minerals;
  pendingGas_ += cost.gas;
  if (cost.supplyRace >= 0) pendingSupply_[static_cast<std::size_t>(cost.supplyRace)] += cost.supply;
  unit.recordCommand(command, frame());
  // Without latency compensation the unit is not told to show the pending command, yet its cost
  // stays booked above.
  if (latCom_) unit.showPending(command, queued.applyFrame, orderGivenBy(world_, queued));
  world_.queueCommand(queued);
  players_[static_cast<std::size_t>(self_)]->invalidateCounts();
  ++commandsIssued_;
}

// ---- BWAPI::Game: sets and handles

const BWAPI::Forceset& GameView::getForces() const {
  // The interface returns a reference, so the empty set needs to outlive the call; the other empty
  // lists below are static for the same reason.
  static const BWAPI::Forceset none;
  return none;
}
const BWAPI::Playerset& GameView::getPlayers() const { return playerSet_; }
const BWAPI::Unitset& GameView::getAllUnits() const { return allUnits_; }
const BWAPI::Unitset& GameView::getMinerals() const { return minerals_; }
const BWAPI::Unitset& GameView::getGeysers() const { return geysers_; }
const BWAPI::Unitset& GameView::getNeutralUnits() const { return neutralUnits_; }
const BWAPI::Unitset& GameView::getStaticMinerals() const { return staticMinerals_; }
const BWAPI::Unitset& GameView::getStaticGeysers() const { return staticGeysers_; }
const BWAPI::Unitset& GameView::getStaticNeutralUnits() const { return staticNeutralUnits_; }
const BWAPI::Bulletset& GameView::getBullets() const {
  static const BWAPI::Bulletset none;
  return none;
}
const BWAPI::Position::list& GameView::getNukeDots() const {
  static const BWAPI::Position::list none;
  return none;
}
// Stays empty: this view hands out its unit events as the return value of refresh().
const std::list<BWAPI::Event>& GameView::getEvents() const {
  static const std::list<BWAPI::Event> none;
  return none;
}
BWAPI::Force GameView::getForce(int) const { return nullptr; }

BWAPI::Player GameView::getPlayer(int playerID) const {
  for (PlayerView* player : players_)
    if (player->getID() == playerID) return player;
  return nullptr;
}

// Does not ask access(), so a valid id gives a handle even while the unit is hidden.
BWAPI::Unit GameView::getUnit(int unitID) const { return unitView(unitID); }
BWAPI::Unit GameView::indexToUnit(int) const { return nullptr; }
BWAPI::Region GameView::getRegion(int regionID) const {
  if (regionID < 0 || regionID >= static_cast<int>(regions_.size())) return nullptr;
  return const_cast<RegionView*>(&regions_[static_cast<std::size_t>(regionID)]);
}
BWAPI::GameType GameView::getGameType() const { return BWAPI::GameTypes::Melee; }

// Knows just two answers: a setting other than SinglePlayer is reported as LanLow.
// getLatencyFrames() gives the exact number.
int GameView::getLatency() const {
  return settings_.latencyFrames == BWAPI::Latency::SinglePlayer ? BWAPI::Latency::SinglePlayer
                                                                  : BWAPI::Latency::LanLow;
}
int GameView::getFrameCount() const { return world_.frame(); }
int GameView::getReplayFrameCount() const { return 0; }
int GameView::getFPS() const { return 0; }
double GameView::getAverageFPS() const { return 0.0; }
BWAPI::Position GameView::getMousePosition() const { return BWAPI::Positions::Unknown; }
bool GameView::getMouseState(BWAPI::MouseButton) const { return false; }
bool GameView::getKeyState(BWAPI::Key) const { return false; }
BWAPI::Position GameView::getScreenPosition() const { return BWAPI::Positions::Origin; }
void GameView::setScreenPosition(int, int) {}
void GameView::pingMinimap(int, int) {}

bool GameView::isFlagEnabled(int flag) const {
  if (flag == BWAPI::Flag::CompleteMapInformation) return completeMapInformation_;
  if (flag == BWAPI::Flag::UserInput) return userInput_;
  return false;
}

// As in BWAPI, flags can only be switched on during the first frame.
void GameView::enableFlag(int flag) {
  if (frame() != 0) {
    setLastError(BWAPI::Errors::Access_Denied);
    return;
  }
  if (flag == BWAPI::Flag::CompleteMapInformation) {
    completeMapInformation_ = true;
    // Recomputed here so that the units open up at once, not at the next refresh(). Indexes
    // access_ directly, so a refresh() must have sized it before. The tracker is left alone and
    // reports the newly reachable units at its next update.
    for (const UnitState& unit : world_.units())
      access_[static_cast<std::size_t>(unit.id)] = computeAccess(unit, tracker_.knownAtDeath(unit.id));
    rebuildUnitSets();
  } else if (flag == BWAPI::Flag::UserInput) {
    userInput_ = true;
  } else {
    setLastError(BWAPI::Errors::Invalid_Parameter);
  }
}

BWAPI::Unitset GameView::getUnitsInRectangle(int left, int top, int right, int bottom,
                                             const BWAPI::UnitFilter& pred) const {
  BWAPI::Unitset found;
  for (const UnitState& unit : world_.units()) {
    if (access(unit.id) != UnitAccess::Live || !boxesOverlap(unit, left, top, right, bottom)) continue;
    BWAPI::Unit handle = unitView(unit.id);
    // A filter that is not set accepts every unit.
    if (!pred.isValid() || pred(handle)) found.insert(handle);
  }
  return found;
}

BWAPI::Unit GameView::getClosestUnitInRectangle(BWAPI::Position center, const BWAPI::UnitFilter& pred, int left,
                                                int top, int right, int bottom) const {
  BWAPI::Unit closest = nullptr;
  int bestDistance = INT_MAX;
  for (const UnitState& unit : world_.units()) {
    if (access(unit.id) != UnitAccess::Live || !boxesOverlap(unit, left, top, right, bottom)) continue;
    BWAPI::Unit handle = unitView(unit.id);
    if (pred.isValid() && !pred(handle)) continue;
    const int distance = handle->getDistance(center);
    // Strictly less, so of several units at the same distance the first in world order wins.
    if (distance < bestDistance) {
      bestDistance = distance;
      closest = handle;
    }
  }
  return closest;
}

BWAPI::Unit GameView::getBestUnit(const BWAPI::BestUnitFilter& best, const BWAPI::UnitFilter& pred,
                                  BWAPI::Position center, int radius) const {
  BWAPI::Unit chosen = nullptr;
  for (const UnitState& unit : world_.units()) {
    if (access(unit.id) != UnitAccess::Live) continue;
    BWAPI::Unit handle = unitView(unit.id);
    // The radius is inclusive: a unit at exactly that distance still takes part.
    if (handle->getDistance(center) > radius || (pred.isValid() && !pred(handle))) continue;
    // The first match starts as the choice, and best() then picks between the current choice and
    // each later match. If nothing matches, the result is null.
    chosen = chosen == nullptr ? handle : best(chosen, handle);
  }
  return chosen;
}

BWAPI::Error GameView::getLastError() const { return lastError_; }
// True only for Errors::None, which lets a refusing call set its error and return false in one
// statement.
bool GameView::setLastError(BWAPI::Error e) const {
  lastError_ = e;
  return e == BWAPI::Errors::None;
}

// ---- map

int GameView::mapWidth() const { return world_.map().width; }
int GameView::mapHeight() const { return world_.map().height; }
std::string GameView::mapFileName() const { return world_.map().fileName; }
std::string GameView::mapPathName() const { return "maps/" + world_.map().fileName; }
std::string GameView::mapName() const { return world_.map().title; }
std::string GameView::mapHash() const { return world_.map().hash; }
bool GameView::isWalkable(int walkX, int walkY) const { return world_.map().isWalkable(walkX, walkY); }
int GameView::getGroundHeight(int tileX, int tileY) const { return world_.map().getGroundHeight(tileX, tileY); }

bool GameView::isBuildable(int tileX, int tileY, bool includeBuildings) const {
  if (!world_.map().isBuildable(tileX, tileY)) return false;
  // Buildings count only on tiles in sight; elsewhere the answer rests on the terrain alone, so it
  // gives away nothing about hidden ones.
  if (!includeBuildings || !isVisible(tileX, tileY)) return true;
  // A tile is 32 pixels wide and the overlap test is inclusive, hence the 31 below: tile 3 covers
  // pixels 96 to 127, and a building that starts at 128 does not block it.
  const int left = tileX * 32;
  const int top = tileY * 32;
  for (const UnitState& unit : world_.units())
    if (access(unit.id) == UnitAccess::Live && unit.type.isBuilding() && !unit.lifted &&
        boxesOverlap(unit, left, top, left + 31, top + 31))
      return false;
  return true;
}

// isBuildable() and hasCreep() ask here, so complete map information opens them up as well.
// isExplored() goes by the fog alone.
bool GameView::isVisible(int tileX, int tileY) const {
  return completeMapInformation_ || world_.vision().isVisible(self_, tileX, tileY);
}
bool GameView::isExplored(int tileX, int tileY) const { return world_.vision().isExplored(self_, tileX, tileY); }
bool GameView::hasCreep(int tileX, int tileY) const {
  return isVisible(tileX, tileY) && world_.creep().hasCreep(tileX, tileY);
}
bool GameView::hasPowerPrecise(int x, int y, BWAPI::UnitType) const {
  // The full name is needed because BWAPI::Game has a hasPower() of its own, which would be found
  // first. The unit type plays no part in the answer.
  return quorl::engine::hasPower(world_, self_, BWAPI::Position(x, y));
}
const BWAPI::TilePosition::list& GameView::getStartLocations() const { return startLocations_; }

// ---- text

void GameView::vPrintf(const char* format, va_list args) {
  // Without a sink the text is dropped before any formatting is done.
  if (screen_) screen_(self_, formatted(format, args));
}

void GameView::vSendTextEx(bool, const char* format, va_list args) {
  // The flag for allies is ignored: every message goes to the same sink.
  if (chat_) chat_(self_, formatted(format, args));
}

// ---- game state

bool GameView::isInGame() const { return true; }
bool GameView::isMultiplayer() const { return false; }
bool GameView::isBattleNet() const { return false; }
bool GameView::isPaused() const { return paused_; }
bool GameView::isReplay() const { return settings_.replay; }
// Only raises a flag: isPaused() reports it at once, and the owner of the view can read it through
// pauseRequested(). leaveGame() works the same way with leaveRequested().
void GameView::pauseGame() { paused_ = true; }
void GameView::resumeGame() { paused_ = false; }
void GameView::leaveGame() { leaveRequested_ = true; }
void GameView::restartGame() {}
void GameView::setLocalSpeed(int) {}

bool GameView::issueCommand(const BWAPI::Unitset& units, BWAPI::UnitCommand command) {
  bool anyAccepted = false;
  for (BWAPI::Unit unit : units) {
    if (unit == nullptr) continue;
    command.unit = unit;
    // The call stands on the left of the || on purpose: the other way round, the first accepted
    // command would keep the remaining units from getting theirs.
    anyAccepted = unit->issueCommand(command) || anyAccepted;
  }
  return anyAccepted;
}

const BWAPI::Unitset& GameView::getSelectedUnits() const { return selected_; }
BWAPI::Player GameView::self() const { return playerView(self_); }

BWAPI::Player GameView::enemy() const {
  // Picks the first player in index order who is neither self nor neutral; with several opponents
  // the rest appear only in enemies().
  for (PlayerView* player : players_)
    if (player->index() != self_ && !world_.player(player->index()).neutral) return player;
  return nullptr;
}

BWAPI::Player GameView::neutral() const { return playerView(world_.neutral()); }
BWAPI::Playerset& GameView::allies() { return allies_; }
BWAPI::Playerset& GameView::enemies() { return enemies_; }
BWAPI::Playerset& GameView::observers() { return observers_; }

// Nothing is drawn: the engine has no screen.
void GameView::setTextSize(BWAPI::Text::Size::Enum) {}
void GameView::vDrawText(BWAPI::CoordinateType::Enum, int, int, const char*, va_list) {}
void GameView::drawBox(BWAPI::CoordinateType::Enum, int, int, int, int, BWAPI::Color, bool) {}
void GameView::drawTriangle(BWAPI::CoordinateType::Enum, int, int, int, int, int, int, BWAPI::Color, bool) {}
void GameView::drawCircle(BWAPI::CoordinateType::Enum, int, int, int, BWAPI::Color, bool) {}
void GameView::drawEllipse(BWAPI::CoordinateType::Enum, int, int, int, int, BWAPI::Color, bool) {}
void GameView::drawDot(BWAPI::CoordinateType::Enum, int, int, BWAPI::Color) {}
void GameView::drawLine(BWAPI::CoordinateType::Enum, int, int, int, int, BWAPI::Color) {}

int GameView::getLatencyFrames() const { return settings_.latencyFrames; }
// At a latency of 2 frames this is 84 ms.
int GameView::getLatencyTime() const { return settings_.latencyFrames * kFrameMilliseconds; }
// queue() counts the full latency from the frame of each command, so the remaining latency equals
// the whole one in any frame.
int GameView::getRemainingLatencyFrames() const { return settings_.latencyFrames; }
int GameView::getRemainingLatencyTime() const { return settings_.latencyFrames * kFrameMilliseconds; }
int GameView::getRevision() const { return 4708; }
bool GameView::isDebug() const { return false; }
bool GameView::isLatComEnabled() const { return latCom_; }
void GameView::setLatCom(bool isEnabled) { latCom_ = isEnabled; }
bool GameView::isGUIEnabled() const { return false; }
void GameView::setGUI(bool) {}
int GameView::getInstanceNumber() const { return 0; }

int GameView::getAPM(bool) const {
  // 30 commands by frame 2856, which is two minutes, give 30 * 1428 / 2856 = 15. Frame 0 is
  // answered apart to avoid dividing by zero, and the product is 64 bits wide because an int would
  // overflow after about 1.5 million commands.
  return frame() == 0 ? 0 : static_cast<int>(static_cast<long long>(commandsIssued_) * kFramesPerMinute / frame());
}

// Like the other setters here that report Access_Denied, changes nothing and returns false.
bool GameView::setMap(const char*) { return setLastError(BWAPI::Errors::Access_Denied); }
void GameView::setFrameSkip(int) {}
bool GameView::setAlliance(BWAPI::Player, bool, bool) { return setLastError(BWAPI::Errors::Access_Denied); }
bool GameView::setVision(BWAPI::Player, bool) { return setLastError(BWAPI::Errors::Access_Denied); }
// Cut to whole seconds: frame 1428, a minute at Fastest speed, gives 95676 / 1000 = 95.
int GameView::elapsedTime() const { return frame() * kNormalFrameMilliseconds / 1000; }
// Values outside 0 to 4 move to the nearest end: 7 is stored as 4.
void GameView::setCommandOptimizationLevel(int level) { commandOptimizationLevel_ = std::clamp(level, 0, 4); }
int GameView::countdownTimer() const { return 0; }
const BWAPI::Regionset& GameView::getAllRegions() const { return regionSet_; }

BWAPI::Region GameView::getRegionAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= mapWidth() * 32 || y >= mapHeight() * 32) return nullptr;
  // Components are looked up by walk tile, 8 pixels a side: pixel (100, 50) falls in walk tile
  // (12, 6). A negative component leads to the last region, the one for inaccessible ground.
  const int component = world_.connectivity().componentAt(x / 8, y / 8);
  return const_cast<RegionView*>(component >= 0 ? &regions_[static_cast<std::size_t>(component)] : &regions_.back());
}
int GameView::getLastEventTime() const { return 0; }
bool GameView::setRevealAll(bool) { return setLastError(BWAPI::Errors::Access_Denied); }

}  // namespace quorl::engine

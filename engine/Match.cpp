/*
 * Drives the game frame by frame and carries events between the world, the players' views and
 * their modules. A step advances the world, refreshes the views, lets each player's module handle
 * its events and onFrame, then looks for leavers and for an end. Calls into a module pass through
 * one guarded path that marks the seat failed and the player defeated when something goes wrong,
 * which the end check then picks up. Chat and leave notices wait in per-seat inboxes until a later
 * frame or the end of the game.
 */
#include "Match.h"

#include "rules/GameEnd.h"

#include <BWAPI/AIModule.h>
#include <BWAPI/Game.h>
#include <BWAPI/Player.h>
#include <BWAPI/Unit.h>

#include <stdexcept>

namespace quorl::engine {

namespace {

using BWAPI::EventType::Enum;

// MatchStart, MatchFrame and MatchEnd have no case here because start, playFrame and finish call
// onStart, onFrame and onEnd directly.
void dispatch(BWAPI::AIModule& module, const BWAPI::Event& event) {
  switch (event.getType()) {
    case Enum::SendText: module.onSendText(event.getText()); break;
    case Enum::ReceiveText: module.onReceiveText(event.getPlayer(), event.getText()); break;
    case Enum::PlayerLeft: module.onPlayerLeft(event.getPlayer()); break;
    case Enum::NukeDetect: module.onNukeDetect(event.getPosition()); break;
    case Enum::UnitDiscover: module.onUnitDiscover(event.getUnit()); break;
    case Enum::UnitEvade: module.onUnitEvade(event.getUnit()); break;
    case Enum::UnitShow: module.onUnitShow(event.getUnit()); break;
    case Enum::UnitHide: module.onUnitHide(event.getUnit()); break;
    case Enum::UnitCreate: module.onUnitCreate(event.getUnit()); break;
    case Enum::UnitDestroy: module.onUnitDestroy(event.getUnit()); break;
    case Enum::UnitMorph: module.onUnitMorph(event.getUnit()); break;
    case Enum::UnitRenegade: module.onUnitRenegade(event.getUnit()); break;
    case Enum::SaveGame: module.onSaveGame(event.getText()); break;
    case Enum::UnitComplete: module.onUnitComplete(event.getUnit()); break;
    default: break;
  }
}

// Crashed modules are never called again, not even to be freed: their memory
// may be broken. They stay here, reachable, for the rest of the process.
void quarantine(std::unique_ptr<PlayerModule> module) {
  // The vector is allocated and never freed, so the pointers in it stay reachable even while
  // statics are destroyed at exit.
  static std::vector<PlayerModule*>* const crashed = new std::vector<PlayerModule*>();
  crashed->push_back(module.release());
}

const char* eventName(BWAPI::EventType::Enum type) {
  switch (type) {
    case Enum::MatchStart: return "onStart";
    case Enum::MatchEnd: return "onEnd";
    case Enum::MatchFrame: return "onFrame";
    case Enum::SendText: return "onSendText";
    case Enum::ReceiveText: return "onReceiveText";
    case Enum::PlayerLeft: return "onPlayerLeft";
    case Enum::NukeDetect: return "onNukeDetect";
    case Enum::UnitDiscover: return "onUnitDiscover";
    case Enum::UnitEvade: return "onUnitEvade";
    case Enum::UnitShow: return "onUnitShow";
    case Enum::UnitHide: return "onUnitHide";
    case Enum::UnitCreate: return "onUnitCreate";
    case Enum::UnitDestroy: return "onUnitDestroy";
    case Enum::UnitMorph: return "onUnitMorph";
    case Enum::UnitRenegade: return "onUnitRenegade";
    case Enum::SaveGame: return "onSaveGame";
    case Enum::UnitComplete: return "onUnitComplete";
    default: return "event";
  }
}

}  // namespace

// Leaves out the unit when it is kNoUnit and the text when it is empty: a UnitShow of unit 7 for
// player 0 in frame 12 gives "frame 12 player 0 onUnitShow unit 7".
std::string describe(const DeliveredEvent& event) {
  std::string line = "frame " + std::to_string(event.frame) + " player " + std::to_string(event.player) + " " +
                     eventName(event.type);
  if (event.unit != kNoUnit) line += " unit " + std::to_string(event.unit);
  if (!event.text.empty()) line += " \"" + event.text + "\"";
  return line;
}

Match::Match(World& world, std::vector<std::unique_ptr<PlayerModule>> modules, MatchSettings settings, GameLog& log)
    : world_(world), settings_(settings), log_(log) {
  if (!world_.started()) throw std::logic_error("the world must be started before the match");
  if (static_cast<int>(modules.size()) != world_.gamePlayerCount())
    throw std::invalid_argument("one module per player is needed");
  const ViewSettings viewSettings{settings_.latencyFrames, settings_.replay};
  for (PlayerIndex player = 0; player < world_.gamePlayerCount(); ++player) {
    views_.push_back(std::make_unique<GameView>(world_, player, viewSettings));
    GameView& view = *views_.back();
    // Chat goes to the log and the other players' inboxes, while screen text goes to the log only.
    // Both sinks capture this, so they are tied to this Match object's address.
    view.setTextSinks([this](PlayerIndex from, const std::string& text) { relayChat(from, text); },
                      [this](PlayerIndex from, const std::string& text) {
                        log_.add(world_.frame(), world_.player(from).name + " (screen): " + text);
                      });
    Seat seat;
    seat.module = std::move(modules[static_cast<std::size_t>(player)]);
    if (!seat.module) throw std::invalid_argument("a player has no module");
    seats_.push_back(std::move(seat));
  }
}

Match::~Match() {
  // A local guard: its destructor runs after the loop below but before the members go, so
  // BroodwarPtr is cleared while the views it is compared with still exist.
  struct ForgetViews {
    const std::vector<std::unique_ptr<GameView>>& views;
    ~ForgetViews() {
      for (const auto& view : views)
        if (BWAPI::BroodwarPtr == view.get()) BWAPI::BroodwarPtr = nullptr;
    }
  } forget{views_};
  for (std::size_t player = 0; player < seats_.size(); ++player) {
    Seat& seat = seats_[player];
    if (seat.crashed) {
      quarantine(std::move(seat.module));
      continue;
    }
    // Modules are destroyed here, under the guard and with their own view in BroodwarPtr, because
    // a module's destructor may still use the game. A module that only threw earlier is destroyed
    // this way too; one that crashed is not.
    const CallbackOutcome outcome = guardedCall([&seat, this, player] {
      BWAPI::BroodwarPtr = views_[player].get();
      seat.module->beforeCallback();
      seat.module.reset();
    });
    if (!outcome.ok()) {
      log_.add(world_.frame(), world_.player(static_cast<PlayerIndex>(player)).name + " " + outcome.reason +
                                   " while being destroyed");
      if (outcome.kind == CallbackOutcome::Kind::Crashed) quarantine(std::move(seat.module));
    }
  }
}

// Returns true only when the callback and both host hooks finished. A failed seat is refused at
// the top, so after its first failure a module gets no further callbacks, though deliver and
// playFrame go on recording events for it.
bool Match::call(PlayerIndex player, const char* what, const std::function<void(BWAPI::AIModule&)>& callback) {
  Seat& seat = seats_[static_cast<std::size_t>(player)];
  if (seat.failed) return false;
  PlayerModule& host = *seat.module;
  GameView& view = *views_[static_cast<std::size_t>(player)];
  const CallbackOutcome outcome = guardedCall([&] {
    BWAPI::BroodwarPtr = &view;
    host.beforeCallback();
    BWAPI::AIModule* module = host.module();
    if (module == nullptr) throw std::runtime_error("no module object");
    callback(*module);
    host.afterCallback();
  });
  if (outcome.ok()) return true;
  // A throw in the callback skipped afterCallback, so the host gets it here. It has a guard of its
  // own, whose outcome is ignored, so a second failure can't escape or replace the first reason.
  guardedCall([&host] { host.afterCallback(); });
  seat.crashed = outcome.kind == CallbackOutcome::Kind::Crashed;
  fail(player, std::string(what) + " " + outcome.reason);
  return false;
}

// Only the first failure of a seat is logged. Setting defeated does not end the game here; the
// next checkEnd counts the player out, and once the result is set a failure in onEnd no longer
// changes it.
void Match::fail(PlayerIndex player, const std::string& reason) {
  Seat& seat = seats_[static_cast<std::size_t>(player)];
  if (seat.failed) return;
  seat.failed = true;
  const std::string line = world_.player(player).name + "'s module (" + seat.module->describe() + ") " + reason;
  log_.add(world_.frame(), line);
  world_.player(player).defeated = true;
}

void Match::deliver(PlayerIndex player, const BWAPI::Event& event) {
  DeliveredEvent record;
  record.frame = world_.frame();
  record.player = player;
  record.type = event.getType();
  record.text = event.getText();
  if (event.getUnit() != nullptr) record.unit = event.getUnit()->getID();
  // Recorded before the call, so an event shows up in the record even when its handler fails or
  // the seat has already failed.
  delivered_.push_back(record);
  call(player, eventName(event.getType()), [&event](BWAPI::AIModule& module) { dispatch(module, event); });
}

void Match::relayChat(PlayerIndex from, const std::string& text) {
  log_.add(world_.frame(), world_.player(from).name + ": " + text);
  for (PlayerIndex player = 0; player < static_cast<PlayerIndex>(seats_.size()); ++player) {
    if (player == from) continue;
    // The sender is looked up in the receiver's view, since a module must get the Player object
    // that belongs to its own game view.
    BWAPI::Player sender = views_[static_cast<std::size_t>(player)]->playerView(from);
    // Stamped with the current frame, and playFrame hands out only older entries. Chat sent in
    // frame 10 thus arrives in frame 11 whether the receiver plays before or after the sender.
    seats_[static_cast<std::size_t>(player)].inbox.emplace_back(world_.frame(), BWAPI::Event::ReceiveText(sender, text));
  }
}

void Match::start() {
  if (started_) return;
  started_ = true;
  for (PlayerIndex player = 0; player < static_cast<PlayerIndex>(seats_.size()); ++player) {
    Seat& seat = seats_[static_cast<std::size_t>(player)];
    GameView& view = *views_[static_cast<std::size_t>(player)];
    log_.add(0, world_.player(player).name + " plays " + seat.module->describe());
    // Guarded directly instead of through call, which needs a module object, and that is null
    // until attach has made it.
    const CallbackOutcome outcome = guardedCall([&] {
      BWAPI::BroodwarPtr = &view;
      seat.module->attach(&view);
    });
    if (!outcome.ok()) {
      seat.crashed = outcome.kind == CallbackOutcome::Kind::Crashed;
      fail(player, "could not start: " + outcome.reason);
    }
  }
  // All views are refreshed before the first onStart, so the opening unit events are gathered
  // before any module has acted; they are delivered after all the onStart calls.
  std::vector<std::vector<BWAPI::Event>> unitEvents;
  for (auto& view : views_) unitEvents.push_back(view->refresh());
  for (PlayerIndex player = 0; player < static_cast<PlayerIndex>(seats_.size()); ++player) {
    delivered_.push_back({0, player, Enum::MatchStart, kNoUnit, ""});
    call(player, "onStart", [](BWAPI::AIModule& module) { module.onStart(); });
  }
  playFrame(unitEvents);
  // The match can end in frame 0: with two players, one failed attach leaves the other as the last
  // one standing.
  checkEnd();
}

void Match::playFrame(const std::vector<std::vector<BWAPI::Event>>& unitEvents) {
  for (PlayerIndex player = 0; player < static_cast<PlayerIndex>(seats_.size()); ++player) {
    Seat& seat = seats_[static_cast<std::size_t>(player)];
    for (const BWAPI::Event& event : unitEvents[static_cast<std::size_t>(player)]) deliver(player, event);
    // Entries are appended in frame order, so the loop can stop at the first one from the current
    // frame.
    while (!seat.inbox.empty() && seat.inbox.front().first < world_.frame()) {
      // Copied out because pop_front destroys the queued event before it is delivered.
      const BWAPI::Event event = seat.inbox.front().second;
      seat.inbox.pop_front();
      deliver(player, event);
    }
    delivered_.push_back({world_.frame(), player, Enum::MatchFrame, kNoUnit, ""});
    call(player, "onFrame", [](BWAPI::AIModule& module) { module.onFrame(); });
  }
}

bool Match::step() {
  // On a match not yet started, one call plays frame 0 and, unless that ended the game, goes on to
  // the next frame.
  if (!started_) start();
  if (result_.over) return false;

  bool paused = false;
  for (auto& view : views_) paused = paused || view->pauseRequested();
  // Counts paused steps in a row. With a limit of 10000, that many steps pass without the world
  // moving; step 10001 resumes the game and advances the world in the same call.
  if (paused && ++pausedFrames_ > settings_.maxPausedFrames) {
    log_.add(world_.frame(), "the game was paused too long and resumes");
    for (auto& view : views_) view->resumeGame();
    paused = false;
  }
  // Holds one empty list per player, so playFrame can index it during a pause as well. Modules
  // still get onFrame then, which gives them the chance to resume.
  std::vector<std::vector<BWAPI::Event>> unitEvents(views_.size());
  if (!paused) {
    pausedFrames_ = 0;
    world_.step(hook_);
    // Views are refreshed together before any module runs, so each player's events come from the
    // same world state, whatever the turn order.
    for (std::size_t player = 0; player < views_.size(); ++player) unitEvents[player] = views_[player]->refresh();
  }
  playFrame(unitEvents);
  // Must come before checkEnd, so that a player who leaves counts as defeated in the same frame.
  handleLeavers();
  checkEnd();
  return !result_.over;
}

const MatchResult& Match::run() {
  if (!started_) start();
  while (step()) {
  }
  return result_;
}

void Match::handleLeavers() {
  for (PlayerIndex player = 0; player < static_cast<PlayerIndex>(views_.size()); ++player) {
    PlayerState& state = world_.player(player);
    // The request is compared with leftGame so that a departure is logged and announced once, even
    // if the view keeps reporting it.
    if (!views_[static_cast<std::size_t>(player)]->leaveRequested() || state.leftGame) continue;
    state.leftGame = true;
    state.defeated = true;
    log_.add(world_.frame(), state.name + " left the game");
    for (PlayerIndex other = 0; other < static_cast<PlayerIndex>(seats_.size()); ++other) {
      if (other == player) continue;
      BWAPI::Player leaver = views_[static_cast<std::size_t>(other)]->playerView(player);
      seats_[static_cast<std::size_t>(other)].inbox.emplace_back(world_.frame(), BWAPI::Event::PlayerLeft(leaver));
    }
  }
}

// The order of the tests decides the result. A player marked victorious wins first, the lowest
// index if there are several; then come the counts of undefeated players, and the frame limit
// last.
void Match::checkEnd() {
  if (result_.over) return;
  PlayerIndex standing = kNoPlayer;
  int standingCount = 0;
  for (PlayerIndex player = 0; player < world_.gamePlayerCount(); ++player) {
    const PlayerState& state = world_.player(player);
    if (state.victorious) return finish(player, false, state.name + " is victorious");
    if (!state.defeated) {
      standing = player;
      ++standingCount;
    }
  }
  if (standingCount == 0) return finish(kNoPlayer, true, "every player is defeated");
  // A game with a single player doesn't end here, or it would be won in frame 0; it runs until
  // that player wins, is defeated or reaches the frame limit.
  if (standingCount == 1 && world_.gamePlayerCount() > 1)
    return finish(standing, false, world_.player(standing).name + " is the last player standing");
  if (settings_.frameLimit > 0 && world_.frame() >= settings_.frameLimit) {
    decideByScore(world_);
    // decideByScore reports through the victorious flags, so the winner is read back from them; if
    // none is set, the game is a draw.
    for (PlayerIndex player = 0; player < world_.gamePlayerCount(); ++player)
      if (world_.player(player).victorious)
        return finish(player, false, "the frame limit was reached; " + world_.player(player).name +
                                         " has the higher kill and razing score");
    finish(kNoPlayer, true, "the frame limit was reached with equal scores");
  }
}

void Match::finish(PlayerIndex winner, bool draw, const std::string& reason) {
  // Set before any module is called, so that a later checkEnd returns at once and finish runs only
  // once.
  result_.over = true;
  result_.draw = draw;
  result_.winner = winner;
  result_.frames = world_.frame();
  result_.reason = reason;
  if (winner != kNoPlayer) world_.player(winner).victorious = true;
  log_.add(world_.frame(), "game over: " + reason + (draw ? " (draw)" : ""));
  for (PlayerIndex player = 0; player < static_cast<PlayerIndex>(seats_.size()); ++player) {
    // What happened in the last frame (a player leaving) still reaches the others.
    Seat& seat = seats_[static_cast<std::size_t>(player)];
    // Unlike playFrame, this has no frame test, because no later frame will come to deliver
    // entries queued in this one.
    while (!seat.inbox.empty()) {
      const BWAPI::Event event = seat.inbox.front().second;
      seat.inbox.pop_front();
      deliver(player, event);
    }
    const bool isWinner = player == winner;
    delivered_.push_back({world_.frame(), player, Enum::MatchEnd, kNoUnit, isWinner ? "won" : "lost"});
    call(player, "onEnd", [isWinner](BWAPI::AIModule& module) { module.onEnd(isWinner); });
  }
}

}  // namespace quorl::engine

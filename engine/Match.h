#pragma once
// The match loop: one World, one GameView per player, one module per player.
// Each frame the world advances, then every player in turn gets its events
// (unit events in BWAPI's order, then text and player events) and onFrame.
// Every call into a module goes through the callback guard; a module that
// throws or crashes loses the game, and the reason goes into the game log.
//
// A player with no buildings left is defeated (rules/GameEnd.h); a game that
// reaches its frame limit goes to the higher kill and razing score, and is a
// draw, with onEnd(false) for everyone, when the scores are equal.

#include "CallbackGuard.h"
#include "GameLog.h"
#include "PlayerModule.h"
#include "World.h"
#include "view/GameView.h"

#include <BWAPI/EventType.h>

#include <deque>
#include <utility>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace BWAPI {
class AIModule;
}

namespace quorl::engine {

struct MatchSettings {
  int latencyFrames = 2;
  int frameLimit = 0;  // 0: no limit
  bool replay = false;
  // A paused game resumes by itself after this many frames.
  int maxPausedFrames = 10000;
};

struct MatchResult {
  bool over = false;
  bool draw = false;
  PlayerIndex winner = kNoPlayer;
  int frames = 0;
  std::string reason;
};

// One event as it was delivered, for logs and tests.
struct DeliveredEvent {
  int frame = 0;
  PlayerIndex player = kNoPlayer;
  BWAPI::EventType::Enum type = BWAPI::EventType::None;
  UnitId unit = kNoUnit;
  std::string text;
  friend bool operator==(const DeliveredEvent& a, const DeliveredEvent& b) {
    return a.frame == b.frame && a.player == b.player && a.type == b.type && a.unit == b.unit && a.text == b.text;
  }
};
std::string describe(const DeliveredEvent& event);

class Match {
 public:
  // `world` has its players, has started and holds its starting units;
  // `modules` has one entry per game player, in player order.
  Match(World& world, std::vector<std::unique_ptr<PlayerModule>> modules, MatchSettings settings, GameLog& log);
  ~Match();
  Match(const Match&) = delete;
  Match& operator=(const Match&) = delete;

  // Attaches the modules, then frame 0: onStart, the first events, onFrame.
  void start();
  // One frame; false once the game is over.
  bool step();
  // Starts if needed and plays to the end.
  const MatchResult& run();

  bool over() const { return result_.over; }
  const MatchResult& result() const { return result_; }
  GameView& view(PlayerIndex player) { return *views_[static_cast<std::size_t>(player)]; }
  const std::vector<DeliveredEvent>& events() const { return delivered_; }
  // Runs in phase 3 of every frame (scenarios change the world there).
  void setFrameHook(World::FrameHook hook) { hook_ = std::move(hook); }

 private:
  struct Seat {
    std::unique_ptr<PlayerModule> module;
    bool failed = false;
    bool crashed = false;
    // Text and player events with the frame they happened in; delivered on
    // the frame after.
    std::deque<std::pair<int, BWAPI::Event>> inbox;
  };

  bool call(PlayerIndex player, const char* what, const std::function<void(BWAPI::AIModule&)>& callback);
  void deliver(PlayerIndex player, const BWAPI::Event& event);
  void playFrame(const std::vector<std::vector<BWAPI::Event>>& unitEvents);
  void fail(PlayerIndex player, const std::string& reason);
  void checkEnd();
  void finish(PlayerIndex winner, bool draw, const std::string& reason);
  void handleLeavers();
  void relayChat(PlayerIndex from, const std::string& text);

  World& world_;
  MatchSettings settings_;
  GameLog& log_;
  CrashHandlers crashHandlers_;
  std::vector<std::unique_ptr<GameView>> views_;
  std::vector<Seat> seats_;
  World::FrameHook hook_;
  std::vector<DeliveredEvent> delivered_;
  MatchResult result_;
  bool started_ = false;
  int pausedFrames_ = 0;
};

}  // namespace quorl::engine

/*
 * Gives engine tests a module whose callbacks append text lines to one list, so that event order
 * can be compared as plain strings. A test sets the optional actions and the frame switch before
 * the game runs, steps it, then reads the list. Unit events share one formatter that joins the
 * event word, the type name and the id. The line is built during the callback, so it keeps the
 * type the unit showed then, even if it morphs or dies later.
 */
#pragma once
// A test module that writes down every callback it gets, in order, as short
// lines ("create Zerg_Drone 3"), and runs an optional action on each frame.

#include <BWAPI.h>

#include <functional>
#include <string>
#include <vector>

namespace quorl::engine::testing {

class RecordingModule : public BWAPI::AIModule {
 public:
  std::vector<std::string> calls;
  std::function<void()> onFrameAction;
  std::function<void()> onStartAction;
  // Must be on for tests that cut the list by frame, since the "frame N" lines are their only
  // markers.
  bool recordFrames = false;

  // The calls after the first `skip`, without onFrame lines.
  std::vector<std::string> callsSince(std::size_t skip) const {
    // The clamp keeps the start inside the list: with 3 calls and a skip of 5 the result is empty.
    return std::vector<std::string>(calls.begin() + static_cast<long>(std::min(skip, calls.size())), calls.end());
  }

  void onStart() override {
    calls.push_back("start");
    if (onStartAction) onStartAction();
  }
  void onEnd(bool isWinner) override { calls.push_back(isWinner ? "end won" : "end lost"); }
  void onFrame() override {
    // Recorded before the action runs, so whatever the action sets off is listed after its frame
    // line.
    if (recordFrames) calls.push_back("frame " + std::to_string(BWAPI::Broodwar->getFrameCount()));
    if (onFrameAction) onFrameAction();
  }
  void onReceiveText(BWAPI::Player player, std::string text) override {
    calls.push_back("receive " + player->getName() + " " + text);
  }
  void onPlayerLeft(BWAPI::Player player) override { calls.push_back("left " + player->getName()); }
  void onUnitDiscover(BWAPI::Unit unit) override { calls.push_back(line("discover", unit)); }
  void onUnitEvade(BWAPI::Unit unit) override { calls.push_back(line("evade", unit)); }
  void onUnitShow(BWAPI::Unit unit) override { calls.push_back(line("show", unit)); }
  void onUnitHide(BWAPI::Unit unit) override { calls.push_back(line("hide", unit)); }
  void onUnitCreate(BWAPI::Unit unit) override { calls.push_back(line("create", unit)); }
  void onUnitDestroy(BWAPI::Unit unit) override { calls.push_back(line("destroy", unit)); }
  void onUnitMorph(BWAPI::Unit unit) override { calls.push_back(line("morph", unit)); }
  void onUnitRenegade(BWAPI::Unit unit) override { calls.push_back(line("renegade", unit)); }
  void onUnitComplete(BWAPI::Unit unit) override { calls.push_back(line("complete", unit)); }

 private:
  static std::string line(const char* what, BWAPI::Unit unit) {
    return std::string(what) + " " + unit->getType().getName() + " " + std::to_string(unit->getID());
  }
};

}  // namespace quorl::engine::testing

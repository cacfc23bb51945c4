#pragma once
// How the match loop reaches one player's AI module, whatever hosts it: a
// module compiled into this process, or one loaded from a shared library
// (engine/host). Every call into the module runs between beforeCallback()
// and afterCallback().

#include <functional>
#include <memory>
#include <string>

namespace BWAPI {
class AIModule;
class Game;
}  // namespace BWAPI

namespace quorl::engine {

class PlayerModule {
 public:
  virtual ~PlayerModule() = default;

  // Hands the module its player's view and creates the module object (for a
  // library: gameInit, then newAIModule). Throws std::runtime_error when
  // the module cannot be created. Called once, inside the callback guard.
  virtual void attach(BWAPI::Game* view) = 0;
  // Null before attach.
  virtual BWAPI::AIModule* module() = 0;
  virtual void beforeCallback() {}
  virtual void afterCallback() {}
  // For the game log: what plays, e.g. a library path or a built-in name.
  virtual std::string describe() const = 0;
};

// A module compiled into this process. In-process modules share the engine's
// BWAPI::BroodwarPtr, so it is pointed at the player's view before every
// callback.
class InProcessModule final : public PlayerModule {
 public:
  using Factory = std::function<std::unique_ptr<BWAPI::AIModule>()>;

  // Creates the module with `factory` at attach.
  InProcessModule(std::string name, Factory factory);
  // Uses a module the caller owns and keeps alive for the whole game (tests
  // inspect it afterwards).
  InProcessModule(std::string name, BWAPI::AIModule& borrowed);
  ~InProcessModule() override;

  void attach(BWAPI::Game* view) override;
  BWAPI::AIModule* module() override { return module_; }
  void beforeCallback() override;
  std::string describe() const override { return name_; }

 private:
  std::string name_;
  Factory factory_;
  std::unique_ptr<BWAPI::AIModule> owned_;
  BWAPI::AIModule* module_ = nullptr;
  BWAPI::Game* view_ = nullptr;
};

// Makes a fresh PlayerModule for a game; a scenario holds one per player.
using ModuleMaker = std::function<std::unique_ptr<PlayerModule>()>;

}  // namespace quorl::engine

/*
 * Hosts an AI module inside this process, either made by a factory at attach and owned here, or
 * borrowed and left to its owner.
 */
#include "PlayerModule.h"

#include <BWAPI/AIModule.h>
#include <BWAPI/Game.h>

#include <stdexcept>

namespace quorl::engine {

InProcessModule::InProcessModule(std::string name, Factory factory)
    : name_(std::move(name)), factory_(std::move(factory)) {}

InProcessModule::InProcessModule(std::string name, BWAPI::AIModule& borrowed)
    : name_(std::move(name)), module_(&borrowed) {}

InProcessModule::~InProcessModule() = default;

void InProcessModule::attach(BWAPI::Game* view) {
  view_ = view;
  // Set before the factory runs, so that a module's constructor can already use its view.
  BWAPI::BroodwarPtr = view;
  if (module_ != nullptr) return;
  owned_ = factory_ ? factory_() : nullptr;
  if (!owned_) throw std::runtime_error("module \"" + name_ + "\" could not be created");
  module_ = owned_.get();
}

void InProcessModule::beforeCallback() { BWAPI::BroodwarPtr = view_; }

}  // namespace quorl::engine

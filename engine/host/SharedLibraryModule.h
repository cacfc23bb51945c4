// One player's AI module, loaded from a shared library through its two
// exports, gameInit and newAIModule, as BWAPI loads a module. The library
// stays loaded while the module lives; the module is deleted through its
// virtual destructor before the library is unloaded.
//
// Everything the module runs (its static constructors, gameInit, each
// callback between beforeCallback() and afterCallback(), its destructor)
// runs with the player's private working directory as the process's, so its
// relative "bwapi-data/read/..." and "bwapi-data/write/..." paths land in
// that player's data folder (see PlayerDataFolder).
#pragma once

#include "PlayerModule.h"
#include "host/PlayerDataFolder.h"
#include "host/SharedLibrary.h"

#include <filesystem>
#include <memory>
#include <string>

namespace quorl::engine {

class SharedLibraryModule final : public PlayerModule {
 public:
  // Loads the library for the player whose data folder is "data". When the
  // same library file is already loaded for another player of this
  // process, a private copy of it is loaded instead, so the two modules
  // never share globals (BWAPI's game pointer among them). Refuses a data
  // folder that another live module already uses.
  static std::unique_ptr<SharedLibraryModule> load(const std::filesystem::path& library, const PlayerDataFolder& data,
                                                   std::string& error);

  ~SharedLibraryModule() override;
  SharedLibraryModule(const SharedLibraryModule&) = delete;
  SharedLibraryModule& operator=(const SharedLibraryModule&) = delete;

  // Calls gameInit(view), then newAIModule(). Throws std::runtime_error
  // when the module cannot be created or is attached a second time.
  void attach(BWAPI::Game* view) override;
  // Null before attach.
  BWAPI::AIModule* module() override { return module_; }

  // Around every callback of this player's module. afterCallback() also
  // restores the working directory after a callback that was left
  // abnormally (an exception or a caught crash). beforeCallback() throws
  // std::runtime_error when the working directory cannot be entered.
  void beforeCallback() override { workingDirectory_.enter(); }
  void afterCallback() override { workingDirectory_.leaveAll(); }
  // The library's absolute path.
  std::string describe() const override { return libraryPath_.string(); }

  const std::filesystem::path& libraryPath() const { return libraryPath_; }
  // The file actually loaded: the library itself or the private copy.
  const std::filesystem::path& loadedPath() const { return library_->path(); }
  const PlayerDataFolder& dataFolder() const { return data_; }

 private:
  using GameInitFunction = void (*)(BWAPI::Game*);
  using NewAIModuleFunction = BWAPI::AIModule* (*)();

  SharedLibraryModule(std::filesystem::path libraryPath, const PlayerDataFolder& data);

  std::filesystem::path libraryPath_;
  PlayerDataFolder data_;
  WorkingDirectoryScope workingDirectory_;
  std::filesystem::path privateCopy_;  // empty unless a copy was made
  std::unique_ptr<SharedLibrary> library_;
  GameInitFunction gameInit_ = nullptr;
  NewAIModuleFunction newAIModule_ = nullptr;
  bool attached_ = false;
  BWAPI::AIModule* module_ = nullptr;
};

}  // namespace quorl::engine

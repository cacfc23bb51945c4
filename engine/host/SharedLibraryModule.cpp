/*
 * Loads a player's AI library, creates its module and tears both down in the order their code
 * needs. load() checks a process-wide list of live modules under a mutex, opens the library or a
 * copy of it, finds the two exports and registers the result. attach() may then be called once to
 * create the module. The destructor deletes the module, unloads the library, leaves the list and
 * removes the copy.
 */
#include "host/SharedLibraryModule.h"

#include <BWAPI/AIModule.h>

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace quorl::engine {

namespace {

constexpr const char* kGameInitExport = "gameInit";
constexpr const char* kNewAIModuleExport = "newAIModule";
constexpr const char* kPrivateCopyPrefix = "loaded-";

// The modules alive in this process, to tell when a library file or a data
// folder is already in use.
struct LiveModules {
  // Guards the list, which load() and the destructor may touch from different threads.
  std::mutex mutex;
  // Not owning: the destructor of each module takes its own entry out.
  std::vector<const SharedLibraryModule*> modules;
};

LiveModules& liveModules() {
  static LiveModules live;
  return live;
}

// Holds the working directory for one block and gives it back even when the block is left by an
// exception. If enter() throws, the destructor does not run, and enter() has already reset its
// count.
class Inside {
 public:
  explicit Inside(WorkingDirectoryScope& scope) : scope_(scope) { scope_.enter(); }
  ~Inside() { scope_.leave(); }
  Inside(const Inside&) = delete;
  Inside& operator=(const Inside&) = delete;

 private:
  WorkingDirectoryScope& scope_;
};

template <typename Function>
Function exportedFunction(const SharedLibrary& library, const char* name) {
  return reinterpret_cast<Function>(library.symbol(name));
}

}  // namespace

SharedLibraryModule::SharedLibraryModule(std::filesystem::path libraryPath, const PlayerDataFolder& data)
    : libraryPath_(std::move(libraryPath)), data_(data), workingDirectory_(data.workingDir()) {}

std::unique_ptr<SharedLibraryModule> SharedLibraryModule::load(const std::filesystem::path& library,
                                                               const PlayerDataFolder& data, std::string& error) {
  std::error_code ec;
  // Made absolute now, because a relative path would resolve differently once the working
  // directory is switched for the load.
  const std::filesystem::path absolute = std::filesystem::absolute(library, ec).lexically_normal();
  if (ec || !std::filesystem::is_regular_file(absolute, ec)) {
    error = library.string() + ": no such module file";
    return nullptr;
  }
  // Declared before the lock so that on a failed return the mutex is released first; this object's
  // destructor may lock it again.
  std::unique_ptr<SharedLibraryModule> host(new SharedLibraryModule(absolute, data));

  LiveModules& live = liveModules();
  std::lock_guard<std::mutex> lock(live.mutex);
  bool libraryInUse = false;
  for (const SharedLibraryModule* other : live.modules) {
    if (other->data_.sameAs(data)) {
      error = data.root().string() + ": this data folder is already used by the module " + other->libraryPath_.string();
      return nullptr;
    }
    // equivalent() also recognises the same file reached through a link or another spelling.
    libraryInUse = libraryInUse || std::filesystem::equivalent(other->libraryPath_, absolute, ec);
  }

  std::filesystem::path toLoad = absolute;
  // Opening a file that is already loaded would give the same image with the same globals. Data
  // folders are not shared, so copies for several players do not collide: "bot.so" becomes
  // "loaded-bot.so" in each workdir.
  if (libraryInUse) {
    host->privateCopy_ = data.workingDir() / (kPrivateCopyPrefix + absolute.filename().string());
    std::filesystem::copy_file(absolute, host->privateCopy_, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) {
      error = host->privateCopy_.string() + ": cannot copy the module there: " + ec.message();
      // Cleared so the destructor does not try to remove a copy that was not completed.
      host->privateCopy_.clear();
      return nullptr;
    }
    toLoad = host->privateCopy_;
  }

  try {
    // Static constructors run while the library opens, so the switch comes first. A failed switch
    // throws, while a failed open fills the error itself; both leave library_ null.
    Inside inside(host->workingDirectory_);
    host->library_ = SharedLibrary::open(toLoad, error);
  } catch (const std::runtime_error& failure) {
    error = failure.what();
  }
  if (!host->library_) return nullptr;
  host->gameInit_ = exportedFunction<GameInitFunction>(*host->library_, kGameInitExport);
  host->newAIModule_ = exportedFunction<NewAIModuleFunction>(*host->library_, kNewAIModuleExport);
  for (const auto& [found, name] : {std::pair{host->gameInit_ != nullptr, kGameInitExport},
                                    std::pair{host->newAIModule_ != nullptr, kNewAIModuleExport}}) {
    if (!found) {
      error = library.string() + ": not an AI module: it exports no " + name;
      return nullptr;
    }
  }
  // Still under the lock taken before the checks, so no other load can claim the same folder in
  // between.
  live.modules.push_back(host.get());
  return host;
}

void SharedLibraryModule::attach(BWAPI::Game* view) {
  if (attached_) throw std::runtime_error(libraryPath_.string() + ": the module is already attached");
  // Set before the module's code runs, so an attempt that fails cannot be repeated.
  attached_ = true;
  {
    Inside inside(workingDirectory_);
    gameInit_(view);
    module_ = newAIModule_();
  }
  if (module_ == nullptr) throw std::runtime_error(libraryPath_.string() + ": newAIModule returned no module");
}

SharedLibraryModule::~SharedLibraryModule() {
  if (library_) {
    bool entered = true;
    try {
      workingDirectory_.enter();
    } catch (const std::runtime_error&) {
      entered = false;  // the folder is gone: unload from wherever the process stands
    }
    // The module's destructor is code inside the library, so it must finish before the unload.
    // Deleting null, when attach() was not called, does nothing.
    delete module_;
    library_.reset();
    if (entered) workingDirectory_.leave();
    LiveModules& live = liveModules();
    std::lock_guard<std::mutex> lock(live.mutex);
    // A load that failed after opening the library was not registered; then nothing matches and
    // the list stays as it is.
    live.modules.erase(std::remove(live.modules.begin(), live.modules.end(), this), live.modules.end());
  }
  // Comes after the unload, since Windows does not delete a library file that is still loaded.
  if (!privateCopy_.empty()) {
    std::error_code ignored;
    std::filesystem::remove(privateCopy_, ignored);
  }
}

}  // namespace quorl::engine

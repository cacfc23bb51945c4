/*
 * Checks how a shared-library AI module is given a private view of the file system and of its own
 * globals. A PlayerDataFolder is prepared under a scratch directory, a SharedLibraryModule is
 * loaded against it, and attach hands it a game pointer before callbacks are made. Callbacks run
 * between beforeCallback and afterCallback, which enter and leave the folder's working directory.
 * That directory belongs to the whole process, so the fixture checks after each test that it was
 * restored. The probe module leaves small text files behind, and the tests read these to learn
 * what ran, where and in which instance.
 */
#include "host/PlayerDataFolder.h"
#include "host/SharedLibraryModule.h"
#include "host_scratch_dir.h"

#include <BWAPI/AIModule.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace quorl::engine {
namespace {

namespace fs = std::filesystem;

const fs::path kProbeModule = QUORL_HOST_PROBE_MODULE;
const fs::path kNotAModule = QUORL_HOST_NOT_A_MODULE;

// Binary mode keeps newlines as written, so results can be compared byte for byte; a missing file
// reads as "".
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

// Fake game pointers: the probe module only stores and prints them.
BWAPI::Game* fakeGame(std::uintptr_t value) { return reinterpret_cast<BWAPI::Game*>(value); }

class Host : public testing::Test {
 protected:
  void SetUp() override {
    root_ = scratchDir(std::string("host-") + testing::UnitTest::GetInstance()->current_test_info()->name());
    startDir_ = fs::current_path();
  }
  void TearDown() override {
    // The check has to come before the directory is reset, or it could not fail. The reset then
    // keeps one failing test from upsetting the next and gets out of the tree about to be deleted.
    EXPECT_EQ(fs::current_path(), startDir_) << "the working directory was not restored";
    fs::current_path(startDir_);
    fs::remove_all(root_);
  }

  // Throws on failure, which GoogleTest reports as a failed test, so callers get a usable folder
  // without checking.
  PlayerDataFolder folder(const std::string& name) {
    std::string error;
    std::optional<PlayerDataFolder> data = PlayerDataFolder::prepare(root_ / name, error);
    if (!data) throw std::runtime_error(error);
    return *data;
  }

  // Returns null after a failed load, since a fatal ASSERT cannot be used in a function that
  // returns a value. Callers must check the pointer before using it.
  std::unique_ptr<SharedLibraryModule> load(const fs::path& library, const PlayerDataFolder& data) {
    std::string error;
    std::unique_ptr<SharedLibraryModule> host = SharedLibraryModule::load(library, data, error);
    EXPECT_TRUE(host) << error;
    return host;
  }

  // One callback as the match loop makes it.
  static void start(SharedLibraryModule& host) {
    host.beforeCallback();
    host.module()->onStart();
    host.afterCallback();
  }

  fs::path root_;
  fs::path startDir_;
};

TEST_F(Host, PreparesTheDataFolderLayout) {
  const PlayerDataFolder data = folder("player1");
  EXPECT_TRUE(data.root().is_absolute());
  EXPECT_TRUE(fs::is_directory(data.readDir()));
  EXPECT_TRUE(fs::is_directory(data.writeDir()));
  // This link is what makes a module's relative "bwapi-data/read" path reach the player's own
  // folder once the working directory is set.
  EXPECT_TRUE(fs::is_symlink(data.workingDir() / "bwapi-data"));
  EXPECT_TRUE(fs::equivalent(data.workingDir() / "bwapi-data" / "read", data.readDir()));
  std::string error;
  EXPECT_TRUE(PlayerDataFolder::prepare(root_ / "player1", error)) << "preparing an existing folder again: " << error;
}

TEST_F(Host, RefusesADataLinkThatPointsElsewhere) {
  fs::create_directories(root_ / "elsewhere");
  // The first pass puts a real directory where the link belongs, the second a link to another
  // directory. Both must be refused with the same message.
  for (const bool asLink : {false, true}) {
    SCOPED_TRACE(asLink ? "a link elsewhere" : "a real folder");
    const fs::path player = root_ / (asLink ? "linked" : "real");
    fs::create_directories(player / "workdir");
    if (asLink) {
      fs::create_directory_symlink(root_ / "elsewhere", player / "workdir" / "bwapi-data");
    } else {
      fs::create_directories(player / "workdir" / "bwapi-data");
    }
    std::string error;
    EXPECT_FALSE(PlayerDataFolder::prepare(player, error));
    EXPECT_NE(error.find("exists but is not a link to"), std::string::npos) << error;
  }
}

TEST_F(Host, TwoCopiesOfOneModuleKeepToTheirOwnFolders) {
  const PlayerDataFolder data1 = folder("player1");
  const PlayerDataFolder data2 = folder("player2");
  std::ofstream(data1.readDir() / "greeting.txt") << "hello one\n";
  std::ofstream(data2.readDir() / "greeting.txt") << "hello two\n";
  // Declared outside the block so the path can still be checked once both hosts are gone.
  fs::path privateCopy;
  {
    std::unique_ptr<SharedLibraryModule> host1 = load(kProbeModule, data1);
    std::unique_ptr<SharedLibraryModule> host2 = load(kProbeModule, data2);
    ASSERT_TRUE(host1 && host2);
    // The first host uses the library file itself and the second a copy. Loading one path twice in
    // a process normally yields the same instance, whose globals both players would then share.
    EXPECT_EQ(host1->loadedPath(), fs::absolute(kProbeModule).lexically_normal());
    privateCopy = host2->loadedPath();
    EXPECT_NE(privateCopy, host1->loadedPath()) << "the second player must get its own copy of the library";
    host1->attach(fakeGame(0x1000));
    host2->attach(fakeGame(0x2000));
    // A second attach must fail without creating another module: the count of 1 in the second
    // player's started.txt below confirms it.
    EXPECT_THROW(host2->attach(fakeGame(0x2000)), std::runtime_error);
    start(*host1);
    start(*host2);
    // The hosts take turns on each frame, so a directory left over from one would show up at once
    // in the other.
    for (int frame = 0; frame < 3; ++frame) {
      for (SharedLibraryModule* host : {host1.get(), host2.get()}) {
        host->beforeCallback();
        EXPECT_EQ(fs::current_path(), host->dataFolder().workingDir());
        host->module()->onFrame();
        host->afterCallback();
      }
    }
    // Each instance counts only its own module and keeps its own game pointer.
    EXPECT_EQ(readFile(data1.writeDir() / "started.txt"), "hello one\n1\n4096\n");
    // The lines are the greeting, the number of modules created in this instance and the game
    // pointer in decimal: 0x2000 is 8192. With shared globals the count would be 2.
    EXPECT_EQ(readFile(data2.writeDir() / "started.txt"), "hello two\n1\n8192\n");
    for (const PlayerDataFolder* data : {&data1, &data2}) {
      EXPECT_EQ(readFile(data->writeDir() / "loaded.txt"), "loaded\n");
      EXPECT_EQ(readFile(data->writeDir() / "frames.txt"), "frame\nframe\nframe\n");
      // Still absent while the hosts live, so the file found after the block must come from their
      // destruction.
      EXPECT_FALSE(fs::exists(data->writeDir() / "destroyed.txt"));
    }
    EXPECT_FALSE(fs::exists(startDir_ / "bwapi-data"));
  }
  // Deleted through its destructor, inside the folder, before unloading.
  EXPECT_EQ(readFile(data1.writeDir() / "destroyed.txt"), "destroyed\n");
  EXPECT_EQ(readFile(data2.writeDir() / "destroyed.txt"), "destroyed\n");
  // The copy made for the second player goes away with its host.
  EXPECT_FALSE(fs::exists(privateCopy));
}

TEST_F(Host, ExplainsWhatCannotBeLoaded) {
  const PlayerDataFolder data = folder("player1");
  std::ofstream(root_ / "text.so") << "not a library\n";
  // The scratch root is a directory, so the path exists yet gets the same answer as a missing
  // file. text.so is a regular file and fails only when the loader tries it.
  const struct {
    fs::path library;
    std::string expected;
  } cases[] = {
      {root_ / "missing.so", "missing.so: no such module file"},
      {root_, ": no such module file"},
      {root_ / "text.so", "text.so: cannot be loaded"},
      {kNotAModule, "not an AI module: it exports no gameInit"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.library.string());
    std::string error;
    EXPECT_FALSE(SharedLibraryModule::load(c.library, data, error));
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
  }
}

TEST_F(Host, RefusesTwoModulesInOneDataFolder) {
  const PlayerDataFolder data = folder("shared");
  // Kept alive during the second load, so the folder is in use at that moment.
  std::unique_ptr<SharedLibraryModule> first = load(kProbeModule, data);
  ASSERT_TRUE(first);
  std::string error;
  EXPECT_FALSE(SharedLibraryModule::load(kProbeModule, data, error));
  EXPECT_NE(error.find("this data folder is already used"), std::string::npos) << error;
}

TEST_F(Host, AfterCallbackRestoresTheWorkingDirectoryAfterAnAbnormalExit) {
  const PlayerDataFolder data = folder("player1");
  std::unique_ptr<SharedLibraryModule> host = load(kProbeModule, data);
  ASSERT_TRUE(host);
  host->beforeCallback();
  // Two entries without a leave between them imitate a callback that never returned normally. The
  // second entry already starts inside the working directory, yet afterCallback must lead back to
  // the original one.
  host->beforeCallback();
  EXPECT_EQ(fs::current_path(), data.workingDir());
  host->afterCallback();
  EXPECT_EQ(fs::current_path(), startDir_);
  // A leave with no matching entry must change nothing.
  host->afterCallback();
  EXPECT_EQ(fs::current_path(), startDir_);
}

}  // namespace
}  // namespace quorl::engine

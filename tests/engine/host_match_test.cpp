// Shared-library modules inside real games: the match loop's guard and the
// host's working directories together.
#include "Scenario.h"
#include "host/PlayerDataFolder.h"
#include "host/SharedLibraryModule.h"
#include "host_scratch_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace quorl::engine {
namespace {

namespace fs = std::filesystem;

const fs::path kFailingModule = QUORL_HOST_FAILING_MODULE;

// A file that cannot be opened reads as an empty string, so a missing file and an empty one look
// the same to the caller.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

// The maker captures copies of the path and the folder, so it doesn't depend on the caller's
// variables when it runs later. A maker can only return a module, so a load error leaves as an
// exception carrying its text.
ModuleMaker libraryModule(const fs::path& library, const PlayerDataFolder& data) {
  return [library, data]() -> std::unique_ptr<PlayerModule> {
    std::string error;
    std::unique_ptr<SharedLibraryModule> host = SharedLibraryModule::load(library, data, error);
    if (!host) throw std::runtime_error(error);
    return host;
  };
}

class HostInMatch : public testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    root_ = scratchDir("host-match-" + std::string(GetParam()));
    startDir_ = fs::current_path();
  }
  void TearDown() override {
    // Leaves the scratch tree before deleting it, in case a failed test is still standing inside.
    fs::current_path(startDir_);
    fs::remove_all(root_);
  }
  fs::path root_;
  fs::path startDir_;
};

TEST_P(HostInMatch, AFailingLibraryModuleLosesAndTheEngineCarriesOn) {
  const std::string mode = GetParam();
  std::string error;
  const std::optional<PlayerDataFolder> data = PlayerDataFolder::prepare(root_ / "failing", error);
  ASSERT_TRUE(data) << error;
  // Must be written before the match starts, because the module reads its mode in onStart. The
  // temporary stream closes the file at the end of the statement.
  std::ofstream(data->readDir() / "mode.txt") << mode << '\n';

  Scenario scenario(Scenario::flatMap(32, 32));
  scenario.seed(5).frameLimit(30);
  const int failing = scenario.player("Failing", BWAPI::Races::Zerg, libraryModule(kFailingModule, *data),
                                      BWAPI::TilePosition(2, 2));
  scenario.player("Passive", BWAPI::Races::Zerg, nullptr, BWAPI::TilePosition(24, 24));
  scenario.meleeStart();
  std::unique_ptr<ScenarioRun> run = scenario.start();
  // Setting up the match must already leave the process where it was, not only finishing it.
  EXPECT_EQ(fs::current_path(), startDir_);
  const MatchResult& result = run->runToEnd();

  EXPECT_EQ(fs::current_path(), startDir_) << "the failed module's working directory was left in place";
  EXPECT_TRUE(result.over);
  EXPECT_NE(result.winner, failing);
  const std::vector<std::string>& log = run->log().lines();
  const std::string expected = mode == "crash" ? "SIGSEGV" : "the module gives up";
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [&](const std::string& line) {
    return line.find("Failing's module") != std::string::npos && line.find(expected) != std::string::npos;
  })) << "no log line names the failure";
  // In crash mode frame 3 is listed because the module closes its note before raising the signal.
  // In throw mode onStart fails before any onFrame, so no file is written and readFile gives "".
  EXPECT_EQ(readFile(data->writeDir() / "frames.txt"), mode == "crash" ? "0\n1\n2\n3\n" : "");
}

INSTANTIATE_TEST_SUITE_P(Modes, HostInMatch, testing::Values("crash", "throw"));

}  // namespace
}  // namespace quorl::engine

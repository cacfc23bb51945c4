// Runs the quorl program as a person would and checks what it answers.
#include "host_scratch_dir.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;
using quorl::engine::scratchDir;

// The macro has to be a string literal: one case below joins it to the neighbouring literals at
// compile time.
const fs::path kQuorl = QUORL_PROGRAM;
const fs::path kMapsDir = QUORL_MAPS_DIR;
const fs::path kRawCaptures = fs::path(QUORL_RAW_MAPS_DIR) / "bwapi4j-4.2.0";
const fs::path kForeignModule = QUORL_FOREIGN_MODULE;

// The exit code stays -1 when the program could not be started, so a check for 0 fails then too.
struct ProgramRun {
  int exitCode = -1;
  std::string output;  // stdout and stderr together
};

// Quotes one argument for the shell. Inside single quotes the shell takes everything literally
// except the quote itself, which is written by closing, escaping and reopening: it's becomes
// 'it'\''s'. Without this, names with spaces or brackets would be split or interpreted.
std::string quoted(const std::string& argument) {
  std::string result = "'";
  for (char c : argument) result += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return result + "'";
}

ProgramRun runQuorl(const std::vector<std::string>& arguments) {
  std::string command = quoted(kQuorl.string());
  for (const std::string& argument : arguments) command += " " + quoted(argument);
  // popen captures stdout alone. Without the redirection the error messages would miss the output
  // that the tests search.
  command += " 2>&1";
  ProgramRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  std::array<char, 4096> buffer{};
  // Read until the end before pclose, so that a program with much output does not stall on a full
  // pipe. Each block is appended by its length, since fread adds no terminator.
  std::size_t got = 0;
  while ((got = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.output.append(buffer.data(), got);
  const int status = pclose(pipe);
  // pclose returns a wait status, not the exit code: on Linux an exit with 2 arrives as 512. A
  // shell that did not exit normally has no code and gives -1.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// A file that cannot be opened gives an empty string, not an error, so callers check sizes or
// contents before relying on the result.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

TEST(Cli, WrongCommandLinesGetAClearMessageAndFail) {
  // Each row pairs a command line with a fragment that must appear somewhere in the output. Some
  // rows ask just for the option's name and leave the wording free. The seed 4294967296 is 2^32,
  // one more than an unsigned 32-bit number can hold.
  const struct {
    std::vector<std::string> arguments;
    const char* expected;
  } cases[] = {
      {{}, "A subcommand is required"},
      {{"import-map"}, "--out is required"},
      {{"import-map", "--out", "/tmp", "--bogus"}, "The following argument was not expected: --bogus"},
      {{"import-map", "--raw", "/no/such/folder", "--out", "/tmp/quorl-cli-test-never"}, "no raw map captures in /no/such/folder"},
      {{"maps", "--maps-dir", "/no/such/folder"}, "no map files in /no/such/folder"},
      {{"play", "--map", "Lost Temple"}, "quorl play: no map \"Lost Temple\" in "},
      {{"play", "--map", "/no/such/map.qmap"}, "no map \"/no/such/map.qmap\""},
      {{"play", "--player1", "/no/such/bot.so"}, "quorl play: player 1: /no/such/bot.so: no such module file"},
      {{"play", "--player2", "bogus"}, "player 2: \"bogus\" is neither a module file nor a built-in opponent (passive"},
      {{"play", "--player1", QUORL_PROGRAM}, "player 1: " QUORL_PROGRAM ": cannot be loaded"},
      {{"play", "--latency", "0"}, "--latency: Value 0 not in range 1 to 64"},
      {{"play", "--frames", "-5"}, "--frames"},
      {{"play", "--seed", "4294967296"}, "--seed"},
      {{"play", "--race1", "Elf"}, "--race1"},
      {{"play", "--frames"}, "--frames: 1 required"},
      {{"play", "--player1", "passive", "--log", "/no/such/folder/game.log"}, "/no/such/folder/game.log: cannot write the game log"},
  };
  for (const auto& c : cases) {
    std::string line;
    for (const std::string& argument : c.arguments) line += argument + " ";
    // Names the command line in every failure below. The checks are EXPECT, so one bad row does
    // not hide the others.
    SCOPED_TRACE("quorl " + line);
    const ProgramRun run = runQuorl(c.arguments);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.output.find(c.expected), std::string::npos) << run.output;
  }
}

TEST(Cli, HelpListsTheSubcommands) {
  const ProgramRun run = runQuorl({"--help"});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  for (const char* subcommand : {"play", "import-map", "maps"}) {
    EXPECT_NE(run.output.find(subcommand), std::string::npos) << run.output;
  }
}

TEST(Cli, ListsTheCommittedMaps) {
  const ProgramRun run = runQuorl({"maps"});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  // The fragment spans several columns, so their order and the double spaces between them count
  // too.
  EXPECT_NE(run.output.find("fighting-spirit  (4)Fighting Spirit.scx  128x128  4 start locations"), std::string::npos)
      << run.output;
  // This map is not square, so swapped dimensions would show here, while 128x128 would hide them.
  EXPECT_NE(run.output.find("destination  (2)Destination.scx  96x128  2 start locations"), std::string::npos);
}

TEST(Cli, ImportMapRegeneratesTheCommittedFiles) {
  if (!fs::is_directory(kRawCaptures)) GTEST_SKIP() << "no raw captures at " << kRawCaptures;
  // The maps folder inside the scratch folder is not created here; the import has to make it.
  const fs::path out = scratchDir("cli-import-map") / "maps";
  // The option --only is given twice, and the selections add up: exactly two files are expected,
  // so an import that ignored one or wrote extra maps fails.
  const ProgramRun run = runQuorl({"import-map", "--raw", kRawCaptures.string(), "--out", out.string(), "--only",
                            "Fighting Spirit", "--only", "e47775e"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  std::vector<std::string> written;
  for (const auto& entry : fs::directory_iterator(out)) written.push_back(entry.path().filename().string());
  // A directory is listed in no fixed order, so sort before comparing.
  std::sort(written.begin(), written.end());
  EXPECT_EQ(written, (std::vector<std::string>{"fighting-spirit.qmap", "la-mancha1-1.qmap"}));
  for (const std::string& file : written) {
    // Compared as a bool so that a mismatch prints the file name and not two whole map files.
    EXPECT_TRUE(readFile(out / file) == readFile(kMapsDir / file)) << file << " differs from the committed one";
  }
  fs::remove_all(out.parent_path());
}

// Gives each test its own scratch folder, named after the test, so that tests of this fixture do
// not meet in one place. The folder is removed afterwards even when an ASSERT has ended the test
// early.
class CliGame : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = scratchDir(std::string("cli-game-") + testing::UnitTest::GetInstance()->current_test_info()->name());
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Reads the lines that the foreign module wrote below its data folder. A missing report gives an
  // empty list, which is why the tests assert the size before they index.
  std::vector<std::string> reportLines(const fs::path& dataDir) {
    std::vector<std::string> lines;
    std::istringstream report(readFile(dataDir / "write" / "foreign-report.txt"));
    for (std::string line; std::getline(report, line);) lines.push_back(line);
    return lines;
  }

  fs::path dir_;
};

bool hasLine(const std::vector<std::string>& lines, const std::string& prefix) {
  // With a start position of 0, rfind can match only at the beginning, which makes it a prefix
  // test.
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
}

// The acceptance check: a module built apart from the engine, loaded
// by quorl through its exports, sees the game as BWAPI shows it.
TEST_F(CliGame, AForeignModuleSeesTheGameAsBwapiShowsIt) {
  const fs::path data = dir_ / "foreign";
  // An ofstream creates no folders, so the read folder must exist first. The stream is a
  // temporary, closed at the end of its statement, so the text is on disk before the program
  // starts.
  fs::create_directories(data / "read");
  std::ofstream(data / "read" / "foreign-input.txt") << "hello from read\n";
  constexpr int kFrames = 40;
  const ProgramRun run = runQuorl({"play", "--map", "Fighting Spirit", "--player1", kForeignModule.string(), "--player2",
                                   "passive", "--seed", "11", "--frames", std::to_string(kFrames), "--data1",
                                   data.string(), "--log", (dir_ / "game.log").string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("Seed: 11"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("Result: "), std::string::npos) << run.output;
  EXPECT_TRUE(fs::exists(dir_ / "game.log"));

  const std::vector<std::string> lines = reportLines(data);
  ASSERT_GE(lines.size(), 3u) << run.output;
  EXPECT_EQ(lines[0], "input hello from read");
  EXPECT_EQ(lines[1], "start foreign_module Zerg (4)Fighting Spirit.scx frame 0 latency 2");
  EXPECT_EQ(lines.back(), "end loss");

  // One onFrame per frame, in order, from frame 0 on.
  int expectedFrame = 0;
  // The counter moves only on frame lines, so a gap, a repeat or a swap fails: after "frame 0" and
  // "frame 1", a "frame 3" is compared with "frame 2". Other lines may stand between.
  for (const std::string& line : lines) {
    if (line.rfind("frame ", 0) == 0) {
      EXPECT_EQ(line, "frame " + std::to_string(expectedFrame++));
    }
  }
  // Frames 0 to 39 bring the counter to 40; a further onFrame at the end is allowed.
  EXPECT_GE(expectedFrame, kFrames);

  // Its own start and the map's neutral units are discovered; the enemy's
  // base, far away in the fog, is not.
  int ownDrones = 0, minerals = 0, geysers = 0, enemy = 0;
  for (const std::string& line : lines) {
    // Count discover lines only, so that other lines naming the same units do not add to the
    // totals.
    if (line.rfind("discover ", 0) != 0) continue;
    if (line.find(" Zerg_Drone foreign_module visible") != std::string::npos) ++ownDrones;
    if (line.find(" Resource_Mineral_Field ") != std::string::npos) ++minerals;
    if (line.find(" Resource_Vespene_Geyser ") != std::string::npos) ++geysers;
    if (line.find(" passive ") != std::string::npos) ++enemy;
  }
  EXPECT_EQ(ownDrones, 4);
  // The counts are exact for this map, and one check covers both so that a failure prints the two
  // numbers together.
  EXPECT_TRUE(hasLine(lines, "discover") && minerals == 108 && geysers == 14)
      << minerals << " minerals and " << geysers << " geysers discovered";
  EXPECT_EQ(enemy, 0);

  // Commands are accepted or refused as BWAPI would, and an accepted one
  // shows at once as the unit's last command.
  EXPECT_TRUE(hasLine(lines, "command move-worker accepted None Move 0")) << readFile(data / "write" / "foreign-report.txt");
  // The text stops after "refused", so any error is accepted here, while the mineral command below
  // must name its own.
  EXPECT_TRUE(hasLine(lines, "command morph-larva-ultralisk refused "));
  EXPECT_TRUE(hasLine(lines, "command move-mineral refused Unit_Not_Owned"));
}

// Both players use the same module file in one process. Each copy must keep its own state and
// paths, or the two reports would mix.
TEST_F(CliGame, TwoCopiesOfOneModuleWriteToTheirOwnFolders) {
  const fs::path data1 = dir_ / "one";
  const fs::path data2 = dir_ / "two";
  // The two folders get different input texts, so each report shows which folder its module really
  // read.
  for (const auto& [data, text] : {std::pair{data1, "first"}, std::pair{data2, "second"}}) {
    fs::create_directories(data / "read");
    std::ofstream(data / "read" / "foreign-input.txt") << text << "\n";
  }
  const ProgramRun run = runQuorl({"play", "--map", "Destination", "--player1", kForeignModule.string(), "--player2",
                                   kForeignModule.string(), "--seed", "3", "--frames", "5", "--data1", data1.string(),
                                   "--data2", data2.string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::vector<std::string> one = reportLines(data1);
  const std::vector<std::string> two = reportLines(data2);
  ASSERT_GE(one.size(), 2u);
  ASSERT_GE(two.size(), 2u);
  EXPECT_EQ(one[0], "input first");
  EXPECT_EQ(two[0], "input second");
  EXPECT_EQ(one[1], "start foreign_module Zerg (2)Destination.scx frame 0 latency 2");
  // The second player of the same name gets a number added, which keeps the two apart in the game.
  EXPECT_EQ(two[1], "start foreign_module 2 Zerg (2)Destination.scx frame 0 latency 2");
  // Loading one shared library file twice in a process yields the same image with the same
  // globals, so the second player needs a file of its own. That file must be gone after the game.
  EXPECT_FALSE(fs::exists(data2 / "workdir" / "loaded-foreign_module.so")) << "the private copy is left behind";
}

TEST_F(CliGame, ABrokenMapFileIsReportedWithItsLine) {
  const fs::path map = dir_ / "broken.qmap";
  // The faulty entry is the sixth line: the header, [info], title, file and hash come before it,
  // and "x" is not a number. The message must therefore carry ":6:".
  std::ofstream(map) << "quorl-map 1\n[info]\ntitle Broken\nfile broken.scx\nhash 00\nsize 2 x\n";
  const ProgramRun run = runQuorl({"play", "--map", map.string(), "--player1", "passive"});
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.output.find("quorl play: " + map.string() + ":6: [info] expected \"size <width> <height>\""),
            std::string::npos)
      << run.output;
}

TEST_F(CliGame, RefusesOneDataFolderForTwoModules) {
  // The second path ends in "/." and so spells the same folder differently. Comparing the two
  // strings as given would miss the clash; the message is expected to show the plain form.
  const ProgramRun run = runQuorl({"play", "--player1", kForeignModule.string(), "--player2", kForeignModule.string(),
                                   "--data1", (dir_ / "same").string(), "--data2", (dir_ / "same" / ".").string(),
                                   "--frames", "5"});
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.output.find("player 2: " + (dir_ / "same").string() + ": this data folder is already used"),
            std::string::npos)
      << run.output;
}

}  // namespace

// The two runs differ only in --quiet, so a missing greeting in the second comes from the option.
// The result line must still be printed, because quiet silences the players and not the program's
// own report.
TEST_F(CliGame, PrintsThePlayersLinesUnlessQuiet) {
  const std::vector<std::string> common = {"play", "--seed", "2", "--frames", "3", "--data1", (dir_ / "quorl").string()};
  std::vector<std::string> quiet = common;
  quiet.push_back("--quiet");
  const ProgramRun loud = runQuorl(common);
  const ProgramRun hushed = runQuorl(quiet);
  ASSERT_EQ(loud.exitCode, 0) << loud.output;
  ASSERT_EQ(hushed.exitCode, 0) << hushed.output;
  EXPECT_NE(loud.output.find("Quorl: Good luck, have fun!"), std::string::npos) << loud.output;
  EXPECT_NE(loud.output.find("Quorl (screen): The matchup is Zerg vs Zerg"), std::string::npos) << loud.output;
  EXPECT_EQ(hushed.output.find("Good luck"), std::string::npos) << hushed.output;
  EXPECT_NE(hushed.output.find("Result: draw"), std::string::npos) << hushed.output;
}

// The module, built as the AI module library, plays short games in the
// engine, each player in its own data folder, and keeps its history as a
// tournament expects: read from bwapi-data/read, written to bwapi-data/write.
// Each game loads the library afresh, as BWAPI does.
#include "learning/MatchHistory.h"
#include "learning/Openings.h"

#include "Scenario.h"
#include "TempFolder.h"
#include "host/PlayerDataFolder.h"
#include "host/SharedLibraryModule.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using quorl::engine::Scenario;

namespace
{
// These two must match what the game reports for its enemy and map, since the tests compare them
// with the recorded line and also write them into prepared histories.
const std::string foeName = "Foe";
const std::string mapFile = "flat64x64.scm";

// The module's data folder inside the test's folder; its read/ and write/
// are what the module sees as bwapi-data/read and bwapi-data/write.
fs::path dataFolder()
{
  // Worked out anew at each call, so it follows the working directory. Call it, and the two path
  // helpers below, while the test's TempFolder exists.
  return fs::current_path() / "quorl";
}

fs::path readFilePath()
{
  return dataFolder() / "read" / "output.txt";
}

fs::path writeFilePath()
{
  return dataFolder() / "write" / "output.txt";
}

// Returns a function that loads the module when a game needs it. The folder is captured by value
// now, so the TempFolder must already be in place when the scenario is built.
quorl::engine::ModuleMaker quorlLibrary()
{
  const fs::path root = dataFolder();
  return [root]() -> std::unique_ptr<quorl::engine::PlayerModule> {
    std::string error;
    const auto data = quorl::engine::PlayerDataFolder::prepare(root, error);
    // The maker hands back just a module pointer, so a failure travels as an exception that
    // carries the error text.
    if (!data)
      throw std::runtime_error(error);
    auto module = quorl::engine::SharedLibraryModule::load(QUORL_MODULE_PATH, *data, error);
    if (!module)
      throw std::runtime_error(error);
    return module;
  };
}

// A game of at most 24 frames with a fixed seed. The foe gets no module and so makes no moves of
// its own; its name and race end up in the recorded line.
Scenario shortGame()
{
  Scenario scenario(Scenario::flatMap(64, 64));
  scenario.seed(11).frameLimit(24);
  scenario.player("Quorl", BWAPI::Races::Zerg, quorlLibrary(), BWAPI::TilePosition(8, 8));
  scenario.player(foeName, BWAPI::Races::Terran, nullptr, BWAPI::TilePosition(52, 52));
  scenario.meleeStart();
  return scenario;
}

// Returns the game log, for failure messages.
std::string play(const Scenario& scenario)
{
  // The run is local and is destroyed before the log is returned, so the tests look at the files
  // after the game is over and gone.
  auto run = scenario.start();
  run->runToEnd();
  std::string log;
  for (const std::string& line : run->log().lines())
    log += line + "\n";
  return log;
}

// Splits at line feeds, and a final line break adds no empty entry, so the size of the result is
// the number of records written.
std::vector<std::string> linesOf(const fs::path& path)
{
  std::vector<std::string> lines;
  std::string content = readFile(path);
  std::size_t start = 0;
  while (start < content.size())
  {
    const std::size_t end = content.find('\n', start);
    // On the last piece end may be npos; substr then takes the rest of the text.
    lines.push_back(content.substr(start, end - start));
    if (end == std::string::npos)
      break;
    start = end + 1;
  }
  return lines;
}

// Losses only, so that the game's opening comes from the table.
std::string historyOf(int games, const std::string& enemy)
{
  std::string content;
  // The game number is added to the name, giving Old0, Old1 and so on, so each line is distinct
  // and none is against the opponent of the test game.
  for (int game = 0; game < games; ++game)
    content += "0.1,0.2,0.3,0.7,0.5,0.6,Protoss,0,0,0,0," + enemy + std::to_string(game) + ",m.scx,drone pool\n";
  return content;
}

// The line a game just played added: this game's key, parameters in range.
testing::AssertionResult describesTheGame(const std::string& line)
{
  HistoryRecord record;
  if (!parseHistoryLine(line, record))
    return testing::AssertionFailure() << "not a record: " << line;
  if (record.enemyName != foeName || record.enemyRace != "Terran" || record.mapName != mapFile)
    return testing::AssertionFailure() << "wrong game key: " << line;
  // The parser accepts other whole numbers as a result, so the range has to be checked here.
  if (record.won != 0 && record.won != 1)
    return testing::AssertionFailure() << "won is neither 0 nor 1: " << line;
  // Each exponent is stored with six significant digits and may be off by up to 0.0000005, so the
  // sum can miss 1 by a millionth; the tolerance leaves room for that.
  if (std::abs(record.armyExponent + record.economyExponent - 1.0) > 1e-5)
    return testing::AssertionFailure() << "exponents do not sum to 1: " << line;
  bool known = false;
  // This holds for games whose history has no win to repeat, so it does not suit the test that
  // takes over a winning opening.
  for (const char* opening : openingTable)
    known = known || record.openingText == opening;
  if (!known)
    return testing::AssertionFailure() << "opening not from the table: " << line;
  return testing::AssertionSuccess();
}
} // namespace

TEST(ModuleHistory, GameWithoutReadFileLeavesOneLine)
{
  TempFolder folder;
  const std::string log = play(shortGame());
  const std::vector<std::string> lines = linesOf(writeFilePath());
  // ASSERT ends the test on a wrong count, which protects the lines[0] below; the game log is
  // printed to show why.
  ASSERT_EQ(1u, lines.size()) << log;
  EXPECT_TRUE(describesTheGame(lines[0]));
  EXPECT_FALSE(fs::exists(readFilePath()));
}

TEST(ModuleHistory, ReadFileOfNLinesGivesNPlusOneInTheWriteFile)
{
  for (int lines : {1, 3, 12})
  {
    SCOPED_TRACE(lines);
    // Made inside the loop, so each file size starts with an empty folder and the previous one is
    // removed first.
    TempFolder folder;
    const std::string history = historyOf(lines, "Old");
    writeFile(readFilePath(), history);
    const std::string log = play(shortGame());
    EXPECT_FALSE(fs::exists(readFilePath()));
    const std::vector<std::string> written = linesOf(writeFilePath());
    ASSERT_EQ(static_cast<std::size_t>(lines + 1), written.size()) << log;
    // rfind with position 0 looks at the start of the text alone, so a result of 0 means the file
    // begins with the old history, unchanged.
    EXPECT_EQ(0u, readFile(writeFilePath()).rfind(history, 0));
    EXPECT_TRUE(describesTheGame(written.back()));
  }
}

TEST(ModuleHistory, ExistingWriteFileIsAppendedToAndTheReadFileLeftAlone)
{
  TempFolder folder;
  const std::string readText = historyOf(3, "Read");
  const std::string writeText = historyOf(2, "Written");
  writeFile(readFilePath(), readText);
  writeFile(writeFilePath(), writeText);
  const std::string log = play(shortGame());
  // With a write file present the module appends to it: two old lines become three, and the three
  // lines in the read file are neither moved nor merged.
  EXPECT_EQ(readText, readFile(readFilePath()));
  const std::vector<std::string> written = linesOf(writeFilePath());
  ASSERT_EQ(3u, written.size()) << log;
  EXPECT_EQ(0u, readFile(writeFilePath()).rfind(writeText, 0));
  EXPECT_TRUE(describesTheGame(written.back()));
}

TEST(ModuleHistory, SeriesWithTheWriteFileCopiedBackKeepsEveryLine)
{
  TempFolder folder;
  const int games = 5;
  std::string previous;
  for (int game = 0; game < games; ++game)
  {
    SCOPED_TRACE("game " + std::to_string(game));
    const std::string log = play(shortGame());
    const std::string written = readFile(writeFilePath());
    ASSERT_EQ(static_cast<std::size_t>(game + 1), linesOf(writeFilePath()).size()) << log;
    // In the first round previous is empty and the check passes by itself. From then on it holds
    // the whole file of the round before.
    EXPECT_EQ(0u, written.rfind(previous, 0)) << "an earlier line changed";
    // What a tournament manager does between games.
    fs::copy_file(writeFilePath(), readFilePath(), fs::copy_options::overwrite_existing);
    // If this file stayed, the next game would append to it and leave the copied read file unused.
    fs::remove(writeFilePath());
    previous = written;
  }
  const MatchHistory history = readHistory(readFilePath().string());
  ASSERT_EQ(static_cast<std::size_t>(games), history.size());
  // Formats each record back into a line, so the same check covers games that have been read,
  // moved and rewritten several times.
  for (std::size_t game = 0; game < history.size(); ++game)
    EXPECT_TRUE(describesTheGame(formatHistoryLine(history.record(game))));
}

TEST(ModuleHistory, TakesOverTheOpeningOfAWinAgainstThisOpponent)
{
  // Every opening has been tried against this opponent, so a win is always
  // exploited; its opening is no table entry, so only exploitation gives it.
  // The key (enemy name, race, map file) comes from the game.
  TempFolder folder;
  const std::string winning = "drone drone drone pool drone";
  // A line is prefix, result digit, suffix and opening. A loss thus reads
  // "0.3,0.2,0.4,0.6,0.7,0.1,Terran,0,0,0,0,Foe,flat64x64.scm," and then the opening.
  const std::string prefix = "0.3,0.2,0.4,0.6,0.7,0.1,Terran,";
  const std::string suffix = ",0,0,0," + foeName + "," + mapFile + ",";
  std::string history;
  for (const char* opening : openingTable)
    history += prefix + "0" + suffix + opening + "\n";
  // The winning line ends in a carriage return and a line feed. If the reader kept the carriage
  // return, the opening recorded for the new game would differ from the expected text.
  history += prefix + "1" + suffix + winning + "\r\n";
  writeFile(readFilePath(), history);

  const std::string log = play(shortGame());
  const MatchHistory written = readHistory(writeFilePath().string());
  // One loss per table entry, the win and the new game, hence the table size plus 2. The new game
  // is the last record.
  ASSERT_EQ(openingTable.size() + 2, written.size()) << log;
  const HistoryRecord game = written.record(written.size() - 1);
  EXPECT_EQ(winning, game.openingText);
  EXPECT_NEAR(1.0, game.armyExponent + game.economyExponent, 1e-5);
}

TEST(ModuleHistory, GameWithoutAnEnemyIsRecordedWithoutOne)
{
  TempFolder folder;
  Scenario scenario(Scenario::flatMap(64, 64));
  scenario.seed(3).frameLimit(24);
  // The sole player, so the module has no opponent to ask for a name or race.
  scenario.player("Quorl", BWAPI::Races::Zerg, quorlLibrary(), BWAPI::TilePosition(8, 8));
  scenario.meleeStart();
  const std::string log = play(scenario);
  const MatchHistory history = readHistory(writeFilePath().string());
  ASSERT_EQ(1u, history.size()) << log;
  // An empty name still leaves its comma in the line, so the field count holds and the record can
  // be read back.
  EXPECT_EQ("", history.enemyName[0]);
  EXPECT_EQ("None", history.enemyRace[0]);
  EXPECT_EQ(mapFile, history.mapName[0]);
}

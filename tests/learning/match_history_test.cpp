/*
 * Checks the history file as a whole: reading it into columns and adding one record after a game.
 * Reading skips lines that do not parse and keeps the others in file order. Appending first moves
 * the read file to the write location if no write file is there yet, then adds its line at the
 * end. The tests work on real files under a TempFolder, which must be created first because the
 * history paths are relative to the working directory.
 */
#include "learning/MatchHistory.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
// Relative on purpose: they are resolved at each use, so they point into whichever TempFolder is
// current.
const fs::path readFilePath = fs::path("bwapi-data") / "read" / "output.txt";
const fs::path writeFilePath = fs::path("bwapi-data") / "write" / "output.txt";

// Builds the line by hand instead of calling formatHistoryLine, so the reading tests do not depend
// on the writer. The enemy goes in unescaped and must hold no comma or line break.
std::string line(const std::string& enemy, int won, const std::string& opening)
{
  return "0.1,0.2,0.3,0.7,0.5,0.6,Protoss," + std::to_string(won) + ",0,0,0," + enemy + ",map.scx," + opening;
}

HistoryRecord recordAgainst(const std::string& enemy, int won)
{
  HistoryRecord record;
  record.gasShareTarget = 0.5;
  record.armyExponent = 0.25;
  record.economyExponent = 0.75;
  record.enemyRace = "Zerg";
  record.won = won;
  record.enemyName = enemy;
  record.mapName = "(2)Benzene.scx";
  record.openingText = "drone pool";
  return record;
}

std::vector<std::string> enemies(const MatchHistory& history)
{
  return history.enemyName;
}

// Splits at line feeds and keeps any carriage return. A final line break adds no empty entry, so
// "a\nb\n" and "a\nb" both give two lines, and a missing or empty file gives none.
std::vector<std::string> fileLines(const fs::path& path)
{
  std::vector<std::string> lines;
  std::string content = readFile(path);
  std::size_t start = 0;
  while (start < content.size())
  {
    const std::size_t end = content.find('\n', start);
    // Without a further line feed, end is npos and the length is huge; substr cuts it down to what
    // is left of the text.
    lines.push_back(content.substr(start, end - start));
    if (end == std::string::npos)
      break;
    start = end + 1;
  }
  return lines;
}
} // namespace

TEST(ReadHistory, MissingFileGivesNoRecords)
{
  TempFolder folder;
  EXPECT_TRUE(readHistory(historyReadPath).empty());
  EXPECT_TRUE(readHistory((folder.path() / "absent" / "output.txt").string()).empty());
}

TEST(ReadHistory, ReadsRecordsInFileOrderWithOrWithoutFinalLineBreak)
{
  TempFolder folder;
  const std::string body = line("A", 1, "drone") + "\n" + line("B", 0, "pool") + "\n" + line("C", 1, "ling");
  // The same three records in four layouts. If the byte order mark were not skipped, the first
  // field would not start with a number and record A would be lost.
  const std::vector<std::pair<const char*, std::string>> files = {
      {"final line break", body + "\n"},
      {"no final line break", body},
      {"byte order mark", "\xEF\xBB\xBF" + body},
      {"windows line ends", line("A", 1, "drone") + "\r\n" + line("B", 0, "pool") + "\r\n" + line("C", 1, "ling") +
                                "\r\n"},
  };
  for (const auto& [name, content] : files)
  {
    SCOPED_TRACE(name);
    writeFile(readFilePath, content);
    const MatchHistory history = readHistory(historyReadPath);
    ASSERT_EQ(3u, history.size());
    EXPECT_EQ((std::vector<std::string>{"A", "B", "C"}), enemies(history));
    EXPECT_EQ((std::vector<std::string>{"drone", "pool", "ling"}), history.openingText);
    EXPECT_EQ((std::vector<std::int32_t>{1, 0, 1}), history.won);
    EXPECT_EQ(0.7, history.economyExponent[2]);
  }
}

TEST(ReadHistory, SkipsDamagedLinesAndKeepsEveryOtherRecordInPlace)
{
  TempFolder folder;
  // The columns run in parallel, so a bad line must add to none of them; one stray entry would
  // pair later names with the wrong results. The last line has a result of 2, which the reader
  // passes through unchanged.
  const std::string content = line("A", 1, "drone") + "\n" + "\n" +               // empty line
                              "0.1,0.2,0.3,0.7,0.5\n" +                            // too few fields
                              line("B", 0, "pool") + "\n" +                        //
                              "x,0.2,0.3,0.7,0.5,0.6,Zerg,1,0,0,0,D,m.scx,ling\n" + // not a number
                              "0.1,0.2,0.3,0.7,0.5,0.6,Zerg,1,0,0\n" +             // field lacks its comma
                              line("C", 1, "ling") + "\r\n" +                      //
                              "\r\n" + line("E", 2, "hatch");
  writeFile(readFilePath, content);
  const MatchHistory history = readHistory(historyReadPath);
  ASSERT_EQ(4u, history.size());
  EXPECT_EQ((std::vector<std::string>{"A", "B", "C", "E"}), enemies(history));
  EXPECT_EQ((std::vector<std::string>{"drone", "pool", "ling", "hatch"}), history.openingText);
  EXPECT_EQ((std::vector<std::int32_t>{1, 0, 1, 2}), history.won);
  for (std::size_t i = 0; i < history.size(); ++i)
    EXPECT_EQ("map.scx", history.mapName[i]) << i;
}

TEST(ReadHistory, ColumnsAndRecordsAgree)
{
  MatchHistory history;
  history.append(recordAgainst("A", 1));
  history.append(recordAgainst("B", 0));
  ASSERT_EQ(2u, history.size());
  EXPECT_EQ("B", history.record(1).enemyName);
  // Column numbers follow the order of the fields in a line: 0 is the gas share, 3 the economy
  // exponent and 5 the adaptation rate.
  EXPECT_EQ(0.75, history.parameterColumn(3)[0]);
  EXPECT_EQ(history.gasShareTarget, history.parameterColumn(0));
  EXPECT_EQ(history.adaptationRate, history.parameterColumn(5));
}

TEST(AppendRecord, WithoutReadFileCreatesTheWriteFolderAndOneLine)
{
  TempFolder folder;
  appendRecord(recordAgainst("A", 1));
  EXPECT_EQ(1u, fileLines(writeFilePath).size());
  // The file is read back in binary, so this also fixes the line end as a bare line feed.
  EXPECT_EQ(readFile(writeFilePath), formatHistoryLine(recordAgainst("A", 1)) + "\n");
  EXPECT_FALSE(fs::exists(readFilePath));
}

TEST(AppendRecord, MovesTheReadFileAndAddsOneLine)
{
  TempFolder folder;
  const std::string history = line("A", 1, "drone") + "\n" + line("B", 0, "pool") + "\n";
  writeFile(readFilePath, history);
  appendRecord(recordAgainst("C", 1));
  EXPECT_FALSE(fs::exists(readFilePath));
  // The old text must come through byte for byte, with the new line behind it.
  EXPECT_EQ(history + formatHistoryLine(recordAgainst("C", 1)) + "\n", readFile(writeFilePath));
}

// Moving the read file over an existing write file would lose the record of W. The new line goes
// behind W instead, and R stays where it is.
TEST(AppendRecord, NeverReplacesAnExistingWriteFileNorTouchesTheReadFile)
{
  TempFolder folder;
  const std::string readContent = line("R", 1, "drone") + "\n";
  const std::string writeContent = line("W", 0, "pool") + "\n";
  writeFile(readFilePath, readContent);
  writeFile(writeFilePath, writeContent);
  appendRecord(recordAgainst("C", 1));
  EXPECT_EQ(readContent, readFile(readFilePath));
  EXPECT_EQ(writeContent + formatHistoryLine(recordAgainst("C", 1)) + "\n", readFile(writeFilePath));
}

TEST(AppendRecord, StartsANewLineAfterAFileWithoutFinalLineBreak)
{
  TempFolder folder;
  // This file has no final line break. As an opening runs to the end of its line, text added
  // directly behind it would become part of A's opening and B would vanish.
  writeFile(readFilePath, line("A", 1, "drone"));
  appendRecord(recordAgainst("B", 0));
  const MatchHistory history = readHistory(historyWritePath);
  EXPECT_EQ((std::vector<std::string>{"A", "B"}), enemies(history));
}

TEST(AppendRecord, NamesWithCommasAndLineBreaksReadBackAsOneRecord)
{
  TempFolder folder;
  HistoryRecord odd = recordAgainst("Smith, John\r\nthe second", 1);
  odd.mapName = "(2)Odd, map\n.scx";
  appendRecord(recordAgainst("Before", 0));
  appendRecord(odd);
  appendRecord(recordAgainst("After", 1));
  // The odd record holds three line break characters, yet takes one line in the file because its
  // names are stored escaped.
  EXPECT_EQ(3u, fileLines(writeFilePath).size());
  const MatchHistory history = readHistory(historyWritePath);
  ASSERT_EQ(3u, history.size());
  EXPECT_EQ((std::vector<std::string>{"Before", "Smith, John\r\nthe second", "After"}), enemies(history));
  EXPECT_EQ("(2)Odd, map\n.scx", history.mapName[1]);
  EXPECT_EQ("drone pool", history.openingText[1]);
  EXPECT_EQ("(2)Benzene.scx", history.mapName[2]);
}

TEST(AppendRecord, SeriesOfGamesWithTheFileCarriedBackKeepsEveryLine)
{
  TempFolder folder;
  const int games = 6;
  for (int game = 0; game < games; ++game)
  {
    // Each round begins with the records of all rounds before it, so round 0 finds no file and
    // round 5 finds five records.
    ASSERT_EQ(static_cast<std::size_t>(game), readHistory(historyReadPath).size());
    appendRecord(recordAgainst("Game" + std::to_string(game), game % 2));
    // copy_file makes no folders, and in the first round nothing has created the read folder yet.
    fs::create_directories(readFilePath.parent_path());
    fs::copy_file(writeFilePath, readFilePath, fs::copy_options::overwrite_existing);
    // With the write file gone, the next append takes the path that moves the read file, which is
    // the path this test is about.
    fs::remove(writeFilePath);
  }
  const MatchHistory history = readHistory(historyReadPath);
  ASSERT_EQ(static_cast<std::size_t>(games), history.size());
  for (int game = 0; game < games; ++game)
    EXPECT_EQ("Game" + std::to_string(game), history.enemyName[game]);
}

TEST(HistoryPaths, MapWindowsSeparatorsToThisPlatform)
{
  TempFolder folder;
#if defined(_WIN32)
  EXPECT_EQ(fs::path(historyReadPath), toPlatformPath(historyReadPath));
#else
  // The path constants use backslashes, which are ordinary name characters outside Windows.
  // Unconverted, they would name one oddly spelt file in the working directory.
  EXPECT_EQ(fs::path("./bwapi-data/read/output.txt"), toPlatformPath(historyReadPath));
  EXPECT_EQ(fs::path("./bwapi-data/write/output.txt"), toPlatformPath(historyWritePath));
#endif
  // A path that already uses forward slashes must pass through unchanged, so callers may hand over
  // either form.
  EXPECT_EQ(fs::path("/tmp/x/output.txt"), toPlatformPath("/tmp/x/output.txt"));
  writeFile(readFilePath, line("A", 1, "drone") + "\n");
  EXPECT_EQ(1u, readHistory(historyReadPath).size());
  EXPECT_EQ(1u, readHistory(readFilePath.string()).size());
}

TEST(AppendRecord, AnUnusableWriteFolderWritesNothingAndKeepsTheHistory)
{
  TempFolder folder;
  const std::string history = line("A", 1, "drone") + "\n";
  writeFile(readFilePath, history);
  // "write" is a file, so neither the folder nor the file can be made.
  writeFile(writeFilePath.parent_path(), "not a folder");
  // The move cannot succeed here, so the read file must keep its content: a failed write may cost
  // the new record but not the old ones.
  appendRecord(recordAgainst("B", 0));
  EXPECT_EQ(history, readFile(readFilePath));
  EXPECT_EQ("not a folder", readFile(writeFilePath.parent_path()));
  EXPECT_EQ(1u, readHistory(historyReadPath).size());
  // A folder where the read file should be is no history.
  fs::remove(readFilePath);
  // The file had to go first, because create_directories fails where a regular file already has
  // the name.
  fs::create_directories(readFilePath);
  EXPECT_TRUE(readHistory(historyReadPath).empty());
}

/*
 * Checks the text form of one game's record: a comma-separated line of six parameters, the enemy
 * race, the result, three frame counters, the enemy and map names, and the opening. Records are
 * formatted, parsed back and compared field by field. Other tests feed the parser lines written by
 * hand, to fix what it tolerates and what it refuses. Names go through an escape step, so that
 * commas and line breaks inside them cannot split a record.
 */
#include "learning/HistoryRecord.h"

#include <gtest/gtest.h>

#include <locale>
#include <string>
#include <vector>

namespace
{
// The parameters have few enough digits to pass through the six-digit text form and read back as
// the same doubles, which the exact comparison in expectSameRecord relies on.
HistoryRecord sampleRecord()
{
  HistoryRecord record;
  record.gasShareTarget = 0.25;
  record.supplySlackTarget = 0.125;
  record.armyExponent = 0.4;
  record.economyExponent = 0.6;
  record.techExponentFactor = 0.75;
  record.adaptationRate = 0.0625;
  record.enemyRace = "Terran";
  record.won = 1;
  record.framesOver55ms = 12;
  record.framesOver1s = 3;
  record.framesOver10s = 0;
  record.enemyName = "Opponent";
  record.mapName = "(2)Benzene.scx";
  record.openingText = "drone pool drone";
  return record;
}

void expectSameRecord(const HistoryRecord& expected, const HistoryRecord& actual)
{
  for (int index = 0; index < learnedParameterCount; ++index)
    EXPECT_EQ(expected.parameter(index), actual.parameter(index)) << "parameter " << index;
  EXPECT_EQ(expected.enemyRace, actual.enemyRace);
  EXPECT_EQ(expected.won, actual.won);
  EXPECT_EQ(expected.framesOver55ms, actual.framesOver55ms);
  EXPECT_EQ(expected.framesOver1s, actual.framesOver1s);
  EXPECT_EQ(expected.framesOver10s, actual.framesOver10s);
  EXPECT_EQ(expected.enemyName, actual.enemyName);
  EXPECT_EQ(expected.mapName, actual.mapName);
  EXPECT_EQ(expected.openingText, actual.openingText);
}
} // namespace

TEST(HistoryLine, WritesFieldsInOrderWithStreamNumberFormat)
{
  HistoryRecord record = sampleRecord();
  record.gasShareTarget = 0.5;
  record.supplySlackTarget = 1.0;
  record.armyExponent = 0.0;
  // Numbers keep six significant digits, so 1/3 is stored as 0.333333 and 0.123456789 as 0.123457.
  // Small values switch to exponent form: 0.00001 becomes 1e-05.
  record.economyExponent = 1.0 / 3.0;
  record.techExponentFactor = 0.00001;
  record.adaptationRate = 0.123456789;
  EXPECT_EQ("0.5,1,0,0.333333,1e-05,0.123457,Terran,1,12,3,0,Opponent,(2)Benzene.scx,drone pool drone",
            formatHistoryLine(record));
}

// Decimal comma and digit grouping, as many European locales have.
class CommaDecimals : public std::numpunct<char>
{
protected:
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // The byte value 3, not the digit '3', is the group size. A stream using this facet prints
  // 123456 as 123.456.
  std::string do_grouping() const override { return "\3"; }
};

TEST(HistoryLine, NumberFormatIgnoresTheGlobalLocale)
{
  // The new locale owns the facet and deletes it with its last user, so there is no delete here.
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
  HistoryRecord record = sampleRecord();
  record.framesOver55ms = 123456;
  const std::string line = formatHistoryLine(record);
  HistoryRecord read;
  const bool parsed = parseHistoryLine(line, read);
  // Restored before any check, because a failing ASSERT leaves the test at once and would hand the
  // comma locale to the tests that follow.
  std::locale::global(previous);
  EXPECT_EQ("0.25,0.125,0.4,0.6,0.75,0.0625,Terran,1,123456,3,0,Opponent,(2)Benzene.scx,drone pool drone", line);
  ASSERT_TRUE(parsed);
  expectSameRecord(record, read);
}

TEST(HistoryLine, RoundTripsEveryField)
{
  const HistoryRecord record = sampleRecord();
  HistoryRecord read;
  ASSERT_TRUE(parseHistoryLine(formatHistoryLine(record), read));
  expectSameRecord(record, read);
}

TEST(HistoryLine, OpeningRunsToTheEndOfTheLine)
{
  HistoryRecord read;
  // All text after the thirteenth comma is the opening, so its own comma, its double blank and its
  // trailing blank survive.
  ASSERT_TRUE(parseHistoryLine("0.1,0.2,0.3,0.7,0.5,0.6,Zerg,0,0,0,0,Bot,map.scx,drone  pool , ling ling ", read));
  EXPECT_EQ("drone  pool , ling ling ", read.openingText);
  EXPECT_EQ("Bot", read.enemyName);
  EXPECT_EQ("map.scx", read.mapName);
}

TEST(HistoryLine, StripsTheCarriageReturnOfAWindowsLine)
{
  HistoryRecord read;
  ASSERT_TRUE(parseHistoryLine("0.1,0.2,0.3,0.7,0.5,0.6,Zerg,1,0,0,0,Bot,map.scx,drone pool\r", read));
  EXPECT_EQ("drone pool", read.openingText);
}

TEST(HistoryLine, NumbersTakeTheirLongestPrefix)
{
  HistoryRecord read;
  // A number ends where it stops making sense: "0.25x" reads as 0.25, "1abc" as 1 and, for a whole
  // number, "2.9" as 2. Leading blanks are skipped. The 0 and 1 among the parameters show that
  // both ends of the range are allowed.
  ASSERT_TRUE(parseHistoryLine(" 0.25x,0.5 ,1e-1,0.7,0,1,Zerg,1abc, 7,2.9,0,Bot,map.scx,drone", read));
  EXPECT_EQ(0.25, read.gasShareTarget);
  EXPECT_EQ(0.5, read.supplySlackTarget);
  EXPECT_EQ(0.1, read.armyExponent);
  EXPECT_EQ(1, read.won);
  EXPECT_EQ(7, read.framesOver55ms);
  EXPECT_EQ(2, read.framesOver1s);
}

TEST(HistoryLine, RejectsLinesThatAreNoRecord)
{
  // Parameters must be finite and lie from 0 to 1, and counters must fit 32 bits, which
  // 99999999999 does not. The line with too few fields has thirteen and lacks just the opening.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"empty line", ""},
      {"carriage return only", "\r"},
      {"too few fields", "0.1,0.2,0.3,0.7,0.5,0.6,Zerg,1,0,0,0,Bot,map.scx"},
      {"parameter not a number", "abc,0.2,0.3,0.7,0.5,0.6,Zerg,1,0,0,0,Bot,map.scx,drone"},
      {"empty parameter", "0.1,,0.3,0.7,0.5,0.6,Zerg,1,0,0,0,Bot,map.scx,drone"},
      {"won not a number", "0.1,0.2,0.3,0.7,0.5,0.6,Zerg,yes,0,0,0,Bot,map.scx,drone"},
      {"counter not a number", "0.1,0.2,0.3,0.7,0.5,0.6,Zerg,1,0,x,0,Bot,map.scx,drone"},
      {"counter out of 32-bit range", "0.1,0.2,0.3,0.7,0.5,0.6,Zerg,1,0,0,99999999999,Bot,map.scx,drone"},
      {"parameter overflows", "1e999,0.2,0.3,0.7,0.5,0.6,Zerg,1,0,0,0,Bot,map.scx,drone"},
      {"parameter above 1", "0.1,0.2,1.5,0.7,0.5,0.6,Zerg,1,0,0,0,Bot,map.scx,drone"},
      {"negative parameter", "0.1,0.2,0.3,-0.7,0.5,0.6,Zerg,1,0,0,0,Bot,map.scx,drone"},
      {"parameter not finite", "0.1,0.2,0.3,0.7,nan,0.6,Zerg,1,0,0,0,Bot,map.scx,drone"},
  };
  for (const auto& [name, line] : cases)
  {
    SCOPED_TRACE(name);
    // The target starts out filled, so a parser that stored the early fields before meeting a bad
    // later one would be noticed. On failure the caller's record must stay as it was.
    HistoryRecord read = sampleRecord();
    EXPECT_FALSE(parseHistoryLine(line, read));
    expectSameRecord(sampleRecord(), read);
  }
}

TEST(HistoryText, EscapesOnlyWhatWouldBreakTheLine)
{
  // The percent sign has to be escaped too: a name that really contains "%2C" is stored as
  // "%252C", as otherwise it would read back as a comma.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Ordinary Bot", "Ordinary Bot"},
      {"(4)Fighting Spirit 1.3.scx", "(4)Fighting Spirit 1.3.scx"},
      {"Smith, John", "Smith%2C John"},
      {"two\nlines", "two%0Alines"},
      {"windows\r\nline", "windows%0D%0Aline"},
      {"100%", "100%25"},
      {"%2C", "%252C"},
  };
  for (const auto& [plain, stored] : cases)
  {
    SCOPED_TRACE(plain);
    EXPECT_EQ(stored, escapeHistoryText(plain));
    EXPECT_EQ(plain, unescapeHistoryText(stored));
  }
}

TEST(HistoryText, KeepsAPercentThatStartsNoEscape)
{
  // A percent sign not followed by two hex digits stands for itself. Hex letters are accepted in
  // either case, so "%2c" is a comma.
  EXPECT_EQ("50% off", unescapeHistoryText("50% off"));
  EXPECT_EQ("%", unescapeHistoryText("%"));
  EXPECT_EQ("a,b", unescapeHistoryText("a%2cb"));
}

TEST(HistoryLine, NamesWithCommasAndLineBreaksStayOneRecord)
{
  HistoryRecord record = sampleRecord();
  record.enemyName = "Evil, Inc.\nBot";
  record.mapName = "(2)Map, version 2\r.scx";
  const std::string line = formatHistoryLine(record);
  // A raw line break here would make the file reader see two damaged lines instead of one record.
  EXPECT_EQ(std::string::npos, line.find_first_of("\r\n"));
  HistoryRecord read;
  ASSERT_TRUE(parseHistoryLine(line, read));
  expectSameRecord(record, read);
}

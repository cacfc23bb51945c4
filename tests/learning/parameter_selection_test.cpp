/*
 * Checks how parameters are chosen for the next game: when a draw is fresh, when it takes over a
 * past win, and which past games it may learn from. The selection tests fill a MatchHistory by
 * hand, call selectParameters repeatedly on a seeded engine, and in several cases compare the
 * share of an outcome with a computed probability. A marker opening and fixed record values show
 * afterwards which path a draw took. The similarity cases involve no randomness and compare one
 * flag per record with a hand-written answer.
 */
#include "learning/ParameterSelection.h"

#include "learning/Openings.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace
{
const GameKey key{"Enemy", "Terran", "(2)Benzene.scx"};
constexpr unsigned seed = 20261222;
// Sets how tight the rate checks can be: a share near one half over 4000 draws has a standard
// error of about 0.008, so a tolerance of 0.03 leaves nearly four of them.
constexpr int draws = 4000;

// An opening no fresh draw can produce, so seeing it means a win was taken over.
const std::string winningOpening = "drone drone pool ling ling";

HistoryRecord game(const std::string& name, const std::string& race, const std::string& map, int won,
                   const std::string& opening)
{
  // The six values are distinct and lie strictly between 0 and 1, and 0.4 and 0.6 already sum to
  // 1, so normalising the exponents leaves an unmutated copy equal to its record.
  HistoryRecord record;
  record.gasShareTarget = 0.3;
  record.supplySlackTarget = 0.2;
  record.armyExponent = 0.4;
  record.economyExponent = 0.6;
  record.techExponentFactor = 0.7;
  record.adaptationRate = 0.1;
  record.enemyRace = race;
  record.won = won;
  record.enemyName = name;
  record.mapName = map;
  record.openingText = opening;
  return record;
}

HistoryRecord similarGame(int won, const std::string& opening)
{
  return game(key.enemyName, key.enemyRace, key.mapName, won, opening);
}

std::array<double, learnedParameterCount> valuesOf(const LearnedParameters& p)
{
  return {p.gasShareTarget, p.supplySlackTarget, p.armyExponent, p.economyExponent, p.techExponentFactor,
          p.adaptationRate};
}

std::array<double, learnedParameterCount> valuesOf(const HistoryRecord& r)
{
  return {r.gasShareTarget, r.supplySlackTarget, r.armyExponent, r.economyExponent, r.techExponentFactor,
          r.adaptationRate};
}

// Every result, whatever the history: values in range, exponents summing to 1.
testing::AssertionResult wellFormed(const LearnedParameters& p)
{
  for (double value : valuesOf(p))
  {
    // Written as a negated test so that NaN fails as well: comparisons with NaN are false, which
    // the negation turns into a failure.
    if (!(value >= 0.0 && value <= 1.0))
      return testing::AssertionFailure() << "value " << value << " outside [0, 1]";
  }
  if (std::abs(p.armyExponent + p.economyExponent - 1.0) > 1e-12)
    return testing::AssertionFailure() << "exponents sum to " << p.armyExponent + p.economyExponent;
  if (p.openingText.empty())
    return testing::AssertionFailure() << "no opening";
  return testing::AssertionSuccess();
}

// Counts parameters that moved by more than rounding. One mutated exponent counts as two: adding
// 0.1 to the first of 0.4 and 0.6 gives 0.4545 and 0.5455 after normalising.
int differingValues(const LearnedParameters& p, const HistoryRecord& r)
{
  const auto chosen = valuesOf(p);
  const auto recorded = valuesOf(r);
  int count = 0;
  for (int j = 0; j < learnedParameterCount; ++j)
    count += std::abs(chosen[j] - recorded[j]) > 1e-12 ? 1 : 0;
  return count;
}

bool isTableOpening(const std::string& text)
{
  for (const char* opening : openingTable)
  {
    if (text == opening)
      return true;
  }
  return false;
}
} // namespace

TEST(SelectParameters, EmptyHistoryGivesFreshValuesAndEveryOpening)
{
  std::mt19937 engine(seed);
  std::set<std::string> openings;
  int gasAbove = 0;
  int supplyAbove = 0;
  for (int i = 0; i < draws; ++i)
  {
    const LearnedParameters p = selectParameters(MatchHistory{}, key, engine);
    ASSERT_TRUE(wellFormed(p)) << "draw " << i;
    ASSERT_TRUE(isTableOpening(p.openingText)) << p.openingText;
    openings.insert(p.openingText);
    gasAbove += p.gasShareTarget >= freshRangeScale ? 1 : 0;
    supplyAbove += p.supplySlackTarget >= freshRangeScale ? 1 : 0;
    // Only a mutation can lift a fresh target past the fresh range, by a small step.
    EXPECT_LT(p.gasShareTarget, freshRangeScale + 0.3);
    EXPECT_LT(p.supplySlackTarget, freshRangeScale + 0.3);
  }
  EXPECT_EQ(static_cast<std::size_t>(openingCount), openings.size());
  // A sixth of the draws mutate each target, about half of those upward, and
  // only those within a step of the range's top leave it.
  EXPECT_LT(gasAbove, draws / 50);
  // The bound is 80 of 4000 draws. Upward mutations alone come to about 333, so it holds only
  // while most fresh targets start more than a step below the top.
  EXPECT_LT(supplyAbove, draws / 50);
}

TEST(SelectParameters, SameEngineStateGivesTheSameChoice)
{
  MatchHistory history;
  history.append(similarGame(1, winningOpening));
  std::mt19937 first(seed);
  std::mt19937 second(seed);
  for (int i = 0; i < 50; ++i)
  {
    // The two engines are never reset, so a call that used up a different number of random values
    // would show in the rounds after it.
    const LearnedParameters a = selectParameters(history, key, first);
    const LearnedParameters b = selectParameters(history, key, second);
    EXPECT_EQ(valuesOf(a), valuesOf(b));
    EXPECT_EQ(a.openingText, b.openingText);
  }
}

TEST(SelectParameters, LossesOnlyNeverTakeOverAnOpening)
{
  MatchHistory history;
  // With the loss added below, thirteen distinct openings have been tried, enough to make
  // exploitation certain if there were a win. Without one, selection has to fall back to fresh
  // openings.
  for (const char* opening : openingTable)
    history.append(similarGame(0, opening));
  history.append(similarGame(0, winningOpening));
  std::mt19937 engine(seed);
  for (int i = 0; i < draws / 4; ++i)
  {
    const LearnedParameters p = selectParameters(history, key, engine);
    ASSERT_TRUE(wellFormed(p));
    EXPECT_NE(winningOpening, p.openingText);
  }
}

// Exploitation happens with probability D / 12, D the distinct openings tried
// in similar games.
class ExploitationRate : public testing::TestWithParam<int>
{
};

TEST_P(ExploitationRate, FollowsTheShareOfTriedOpenings)
{
  const int distinct = GetParam();
  MatchHistory history;
  history.append(similarGame(1, winningOpening));
  // Adds one opening fewer than wanted, because the win's own opening counts too: for 3 it adds
  // table entries 0 and 1. The repeated opening below must not raise the count.
  for (int i = 0; i + 1 < distinct; ++i)
    history.append(similarGame(0, openingTable[i]));
  history.append(similarGame(0, winningOpening));
  // Not similar: another map while wins exist on this one.
  history.append(game(key.enemyName, key.enemyRace, "other.scx", 0, openingTable[11]));

  std::mt19937 engine(seed + distinct);
  int exploited = 0;
  for (int i = 0; i < draws; ++i)
  {
    const LearnedParameters p = selectParameters(history, key, engine);
    ASSERT_TRUE(wellFormed(p));
    if (p.openingText == winningOpening)
    {
      ++exploited;
      // One win: its own values come back, then one parameter is mutated
      // (two when it is an exponent, through the normalisation).
      const int changed = differingValues(p, history.record(0));
      EXPECT_LE(changed, 2);
    }
  }
  const double expected = static_cast<double>(distinct) / openingCount;
  // For 3 openings the expected rate is 0.25. Below the top case, one miscounted opening shifts it
  // by about 0.083, well past the tolerance.
  EXPECT_NEAR(expected, static_cast<double>(exploited) / draws, 0.03) << "D = " << distinct;
}

INSTANTIATE_TEST_SUITE_P(DistinctOpenings, ExploitationRate, testing::Values(1, 3, 6, 9, 12));

TEST(SelectParameters, RecombinesOnlyWinsThatUsedTheChosenOpening)
{
  // The wins share every value but the tech factor: 0.2 to 0.4 with opening
  // A, 0.9 with opening B. Mixing A and B would put A's factor outside its
  // range although nothing else moved.
  MatchHistory history;
  for (int i = 0; i < 3; ++i)
  {
    HistoryRecord a = similarGame(1, "A drone");
    a.techExponentFactor = 0.2 + 0.1 * i;
    history.append(a);
    HistoryRecord b = similarGame(1, "B pool");
    b.techExponentFactor = 0.9;
    history.append(b);
  }
  // Two winning openings and twelve lost ones make fourteen, more than the table holds, so each
  // draw takes over a win and its opening can be asserted. Six wins stay below the cap, so each
  // draw also mutates.
  for (int i = 0; i < openingCount; ++i)
    history.append(similarGame(0, "tried " + std::to_string(i)));
  const HistoryRecord shared = history.record(0);

  std::mt19937 engine(seed);
  for (int i = 0; i < draws / 2; ++i)
  {
    const LearnedParameters p = selectParameters(history, key, engine);
    ASSERT_TRUE(wellFormed(p));
    ASSERT_TRUE(p.openingText == "A drone" || p.openingText == "B pool") << p.openingText;
    const bool a = p.openingText == "A drone";
    const double low = a ? 0.2 : 0.9;
    const double high = a ? 0.4 : 0.9;
    if (p.techExponentFactor < low - 1e-12 || p.techExponentFactor > high + 1e-12)
    {
      SCOPED_TRACE(p.openingText + " tech factor " + std::to_string(p.techExponentFactor));
      // A factor may leave its range only by being the mutated value itself. Copying it into the
      // expected record takes it out of the comparison, so the other five must equal the values
      // the wins share.
      HistoryRecord expected = shared;
      expected.techExponentFactor = p.techExponentFactor;
      EXPECT_EQ(0, differingValues(p, expected)) << "tech factor outside the range, yet not the mutated one";
    }
  }
}

TEST(SelectParameters, TenSimilarWinsMutateRarelyAndHideOlderGames)
{
  MatchHistory history;
  history.append(similarGame(1, "oldest win"));
  // Ten wins newer than the oldest one fill the cap, so the oldest must drop out: its opening
  // showing up in any draw fails the test.
  for (int i = 0; i < similarWinCap; ++i)
    history.append(similarGame(1, winningOpening));
  for (const char* opening : openingTable)
    history.append(similarGame(0, opening));

  std::mt19937 engine(seed);
  int mutated = 0;
  for (int i = 0; i < draws; ++i)
  {
    const LearnedParameters p = selectParameters(history, key, engine);
    ASSERT_TRUE(wellFormed(p));
    ASSERT_EQ(winningOpening, p.openingText);
    // Record 1 is the first of the ten newer wins, as record 0 holds the oldest. The ten are
    // identical, so recombining them changes nothing and a difference means a mutation.
    mutated += differingValues(p, history.record(1)) > 0 ? 1 : 0;
  }
  EXPECT_NEAR(1.0 - mutationThreshold, static_cast<double>(mutated) / draws, 0.015);
}

TEST(SelectParameters, FewerThanTenWinsAlwaysMutate)
{
  MatchHistory history;
  for (int i = 0; i + 1 < similarWinCap; ++i)
    history.append(similarGame(1, winningOpening));
  for (const char* opening : openingTable)
    history.append(similarGame(0, opening));

  std::mt19937 engine(seed);
  for (int i = 0; i < draws / 4; ++i)
  {
    const LearnedParameters p = selectParameters(history, key, engine);
    ASSERT_EQ(winningOpening, p.openingText);
    // No recorded value lies at 0 or 1, so keeping a step within the range cannot cancel it, and
    // each mutation must leave a difference.
    EXPECT_GE(differingValues(p, history.record(0)), 1);
  }
}

TEST(SelectParameters, BothExponentsZeroSplitEvenly)
{
  MatchHistory history;
  HistoryRecord win = similarGame(1, winningOpening);
  // Two zero exponents sum to 0, so dividing by that sum would give NaN. The expected result is
  // 0.5 each.
  win.armyExponent = 0.0;
  win.economyExponent = 0.0;
  win.gasShareTarget = 0.0;
  history.append(win);
  for (const char* opening : openingTable)
    history.append(similarGame(0, opening));

  std::mt19937 engine(seed);
  int evenSplits = 0;
  for (int i = 0; i < draws / 4; ++i)
  {
    const LearnedParameters p = selectParameters(history, key, engine);
    ASSERT_TRUE(wellFormed(p)) << "draw " << i;
    // A mutation that lifts one exponent to 0.1 while the other stays 0 normalises to 1 and 0,
    // which is not counted.
    evenSplits += p.armyExponent == 0.5 && p.economyExponent == 0.5 ? 1 : 0;
  }
  // Whenever the mutation left both exponents at 0: it picked another
  // parameter (four sixths) or one of them with a step below 0 (half of the
  // other two sixths).
  EXPECT_NEAR(5.0 / 6.0, static_cast<double>(evenSplits) / (draws / 4), 0.05);
}

// Similarity: which records count, given where the module has won before.
struct SimilarityCase
{
  const char* name;
  std::vector<HistoryRecord> records;
  GameKey key;
  std::vector<bool> similar;
};

// GoogleTest finds this overload through the argument's namespace and prints the case name on
// failure instead of raw bytes.
void PrintTo(const SimilarityCase& c, std::ostream* out)
{
  *out << c.name;
}

class Similarity : public testing::TestWithParam<SimilarityCase>
{
};

TEST_P(Similarity, MatchesWhereWonBeforeAndMismatchesElsewhere)
{
  const SimilarityCase& c = GetParam();
  MatchHistory history;
  for (const HistoryRecord& record : c.records)
    history.append(record);
  EXPECT_EQ(c.similar, similarRecords(history, c.key));
}

const std::string map = "(2)Benzene.scx";
const std::string otherMap = "other.scx";

// What the module has won with must match, and what it has not must differ; with no related win,
// all records count. In the third case Zerg on this map was beaten but X never was, so the win
// over Y counts and the loss to X drops out. In the fifth, reading 2 as a win would make X a
// beaten opponent and flip all three flags. Test names use the index, since GoogleTest allows no
// spaces in them.
INSTANTIATE_TEST_SUITE_P(
    Cases, Similarity,
    testing::Values(
        SimilarityCase{"no wins at all: every record",
                       {game("X", "Zerg", map, 0, "o"), game("Y", "Terran", otherMap, 2, "o")},
                       {"X", "Zerg", map},
                       {true, true}},
        SimilarityCase{"wins elsewhere only: every record",
                       {game("Y", "Protoss", otherMap, 1, "o"), game("X", "Zerg", map, 0, "o")},
                       {"X", "Zerg", map},
                       {true, true}},
        SimilarityCase{"beaten this race on this map, never this opponent",
                       {game("Y", "Zerg", map, 1, "o"), game("X", "Zerg", map, 0, "o"),
                        game("Y", "Zerg", otherMap, 1, "o"), game("Y", "Terran", map, 1, "o")},
                       {"X", "Zerg", map},
                       {true, false, false, false}},
        SimilarityCase{"beaten this opponent and race, never on this map",
                       {game("X", "Zerg", otherMap, 1, "o"), game("X", "Zerg", map, 0, "o"),
                        game("Y", "Zerg", otherMap, 0, "o"), game("X", "Zerg", "third.scx", 0, "o")},
                       {"X", "Zerg", map},
                       {true, false, false, true}},
        SimilarityCase{"only a won field of exactly 1 is a win",
                       {game("X", "Zerg", map, 0, "o"), game("X", "Zerg", map, 2, "o"),
                        game("Y", "Zerg", map, 1, "o")},
                       {"X", "Zerg", map},
                       {false, false, true}},
        SimilarityCase{"unknown race matches any record but counts only unknown wins",
                       {game("X", "Zerg", map, 1, "o"), game("X", "Terran", map, 0, "o")},
                       {"X", "Unknown", map},
                       {false, false}},
        SimilarityCase{"unknown race with a win recorded against unknown",
                       {game("X", "Zerg", map, 1, "o"), game("X", "Unknown", map, 1, "o"),
                        game("Y", "Terran", map, 0, "o")},
                       {"X", "Unknown", map},
                       {true, true, false}},
        SimilarityCase{"names compare exactly, case included",
                       {game("x", "Zerg", map, 1, "o"), game("X", "Zerg", map, 1, "o"),
                        game("X ", "Zerg", map, 0, "o")},
                       {"X", "Zerg", map},
                       {false, true, false}},
        SimilarityCase{"names with commas compare as written",
                       {game("Smith, John", "Zerg", map, 1, "o"), game("Smith", "Zerg", map, 0, "o")},
                       {"Smith, John", "Zerg", map},
                       {true, false}}),
    [](const testing::TestParamInfo<SimilarityCase>& info) { return "case" + std::to_string(info.index); });

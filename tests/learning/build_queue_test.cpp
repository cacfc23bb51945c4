/*
 * Checks how opening texts become a queue of build items and how the queue behaves at its front. A
 * text is split into words, a known keyword adds one item, and an item names a unit, an upgrade or
 * a tech in one of three fields. The helpers build expected items and copy the queue into a
 * vector, so that a whole queue is compared in one expectation. The later tests cover the opening
 * table, the push and pop operations and the gas price of the front item.
 */
#include "learning/BuildQueue.h"

#include "learning/Openings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace BWAPI;

namespace
{
// Sets one field and leaves the upgrade and tech at None, the defaults that StartsEmptyAndUnmarked
// checks. The two helpers below do the same for their own field.
BuildItem unitItem(UnitType type)
{
  BuildItem item;
  item.unit = type;
  return item;
}

BuildItem upgradeItem(UpgradeType type)
{
  BuildItem item;
  item.upgrade = type;
  return item;
}

BuildItem techItem(TechType type)
{
  BuildItem item;
  item.tech = type;
  return item;
}

std::vector<BuildItem> itemsOf(const BuildQueue& queue)
{
  return std::vector<BuildItem>(queue.items.begin(), queue.items.end());
}

std::vector<BuildItem> parsed(const std::string& text)
{
  BuildQueue queue;
  queue.parseOpening(text);
  return itemsOf(queue);
}
} // namespace

TEST(BuildQueue, StartsEmptyAndUnmarked)
{
  const BuildQueue queue;
  EXPECT_TRUE(queue.isEmpty());
  EXPECT_TRUE(queue.openingText.empty());
  EXPECT_FALSE(queue.exhausted);
  // An empty queue has no front item to price, and the answer is 0.
  EXPECT_EQ(0, queue.frontGasPrice());
  const BuildItem none;
  EXPECT_EQ(UnitTypes::None, none.unit);
  EXPECT_EQ(UpgradeTypes::None, none.upgrade);
  EXPECT_EQ(TechTypes::None, none.tech);
}

TEST(BuildQueue, EveryKeywordGivesItsOneItem)
{
  // Some keywords begin with another one, such as hydra_den with hydra and lurker_tech with
  // lurker, so a match on the beginning of a word would give the wrong item. The words ovi and
  // overlord are two spellings of one item.
  const std::vector<std::pair<const char*, BuildItem>> keywords = {
      {"hatch", unitItem(UnitTypes::Zerg_Hatchery)},
      {"extract", unitItem(UnitTypes::Zerg_Extractor)},
      {"drone", unitItem(UnitTypes::Zerg_Drone)},
      {"ovi", unitItem(UnitTypes::Zerg_Overlord)},
      {"overlord", unitItem(UnitTypes::Zerg_Overlord)},
      {"pool", unitItem(UnitTypes::Zerg_Spawning_Pool)},
      {"speed", upgradeItem(UpgradeTypes::Metabolic_Boost)},
      {"ling", unitItem(UnitTypes::Zerg_Zergling)},
      {"creep", unitItem(UnitTypes::Zerg_Creep_Colony)},
      {"sunken", unitItem(UnitTypes::Zerg_Sunken_Colony)},
      {"lair", unitItem(UnitTypes::Zerg_Lair)},
      {"spire", unitItem(UnitTypes::Zerg_Spire)},
      {"muta", unitItem(UnitTypes::Zerg_Mutalisk)},
      {"lurker_tech", techItem(TechTypes::Lurker_Aspect)},
      {"hydra", unitItem(UnitTypes::Zerg_Hydralisk)},
      {"lurker", unitItem(UnitTypes::Zerg_Lurker)},
      {"hydra_den", unitItem(UnitTypes::Zerg_Hydralisk_Den)},
      {"grooved_spines", upgradeItem(UpgradeTypes::Grooved_Spines)},
      {"muscular_augments", upgradeItem(UpgradeTypes::Muscular_Augments)},
  };
  for (const auto& [word, item] : keywords)
  {
    SCOPED_TRACE(word);
    EXPECT_EQ(std::vector<BuildItem>{item}, parsed(word));
  }
}

TEST(BuildQueue, ParsesWholeWordsAndSkipsTheRest)
{
  const BuildItem drone = unitItem(UnitTypes::Zerg_Drone);
  const BuildItem pool = unitItem(UnitTypes::Zerg_Spawning_Pool);
  const BuildItem ling = unitItem(UnitTypes::Zerg_Zergling);
  // Runs of blanks, tabs and line breaks all separate words, and an unknown word such as carrier
  // is dropped without ending the parse. Matching is exact and case sensitive: "Drone", "hydras",
  // "hydra_de" and "ling," each give nothing.
  const std::vector<std::pair<std::string, std::vector<BuildItem>>> cases = {
      {"drone pool drone", {drone, pool, drone}},
      {"ling ling speed", {ling, ling, upgradeItem(UpgradeTypes::Metabolic_Boost)}},
      {"lurker_tech lurker", {techItem(TechTypes::Lurker_Aspect), unitItem(UnitTypes::Zerg_Lurker)}},
      {"  drone  carrier\tdrone\n", {drone, drone}},
      {"hydra_den hydra", {unitItem(UnitTypes::Zerg_Hydralisk_Den), unitItem(UnitTypes::Zerg_Hydralisk)}},
      {"Drone hydras hydra_de ling,", {}},
      {"", {}},
  };
  for (const auto& [text, items] : cases)
  {
    SCOPED_TRACE("\"" + text + "\"");
    BuildQueue queue;
    queue.parseOpening(text);
    // The text is kept as it came in, with its unknown words and extra blanks, even when no item
    // results.
    EXPECT_EQ(text, queue.openingText);
    EXPECT_EQ(items, itemsOf(queue));
  }
}

// The second call adds its two items behind the first drone, giving three, but replaces the stored
// text instead of joining the two.
TEST(BuildQueue, ParsingAgainAppendsAndKeepsTheLastText)
{
  BuildQueue queue;
  queue.parseOpening("drone");
  queue.parseOpening("pool ovi");
  EXPECT_EQ("pool ovi", queue.openingText);
  EXPECT_EQ((std::vector<BuildItem>{unitItem(UnitTypes::Zerg_Drone), unitItem(UnitTypes::Zerg_Spawning_Pool),
                                    unitItem(UnitTypes::Zerg_Overlord)}),
            itemsOf(queue));
}

TEST(BuildQueue, EveryTableOpeningParsesWordForWord)
{
  for (const char* opening : openingTable)
  {
    SCOPED_TRACE(opening);
    BuildQueue queue;
    queue.parseOpening(opening);
    // Words are counted as blanks plus one, so "drone pool drone" has two blanks and must give
    // three items. A misspelt keyword in the table gives too few items and fails here, and so does
    // a doubled or trailing blank, which counts as a word too many.
    std::size_t words = 1;
    for (const char* c = opening; *c != '\0'; ++c)
      words += *c == ' ' ? 1 : 0;
    EXPECT_EQ(words, queue.items.size());
  }
}

TEST(BuildQueue, FrontOperationsKeepOrder)
{
  BuildQueue queue;
  queue.parseOpening("pool drone");
  // Set by hand so that the end of the test can show that clear() leaves the mark alone.
  queue.exhausted = true;

  // The drone is second behind the pool, so this must remove nothing: the front item alone is
  // looked at.
  queue.popFrontIfUnit(UnitTypes::Zerg_Drone);
  EXPECT_TRUE(queue.frontUnitIs(UnitTypes::Zerg_Spawning_Pool));
  EXPECT_FALSE(queue.frontUnitIs(UnitTypes::Zerg_Drone));

  queue.pushFront(unitItem(UnitTypes::Zerg_Overlord));
  queue.pushBack(unitItem(UnitTypes::Zerg_Evolution_Chamber));
  EXPECT_EQ((std::vector<BuildItem>{unitItem(UnitTypes::Zerg_Overlord), unitItem(UnitTypes::Zerg_Spawning_Pool),
                                    unitItem(UnitTypes::Zerg_Drone), unitItem(UnitTypes::Zerg_Evolution_Chamber)}),
            itemsOf(queue));
  EXPECT_EQ(unitItem(UnitTypes::Zerg_Overlord), queue.front());

  // The overlord goes because it matches, then the pool goes unconditionally, which brings the
  // drone to the front.
  queue.popFrontIfUnit(UnitTypes::Zerg_Overlord);
  queue.popFront();
  EXPECT_EQ(unitItem(UnitTypes::Zerg_Drone), queue.front());

  queue.clear();
  EXPECT_TRUE(queue.isEmpty());
  // An empty queue matches no type, not even None, the value an unset unit field holds.
  EXPECT_FALSE(queue.frontUnitIs(UnitTypes::None));
  EXPECT_EQ("pool drone", queue.openingText);
  EXPECT_TRUE(queue.exhausted);

  // Both pops must do nothing on an empty queue.
  queue.popFront();
  queue.popFrontIfUnit(UnitTypes::Zerg_Drone);
  EXPECT_TRUE(queue.isEmpty());
}

TEST(BuildQueue, FrontGasPriceFollowsTheSetField)
{
  // The price comes from whichever field is set: lair from its unit type, speed from its upgrade,
  // lurker_tech from its tech. Items that cost minerals alone give 0.
  const std::vector<std::pair<const char*, int>> prices = {
      {"drone", 0},      {"overlord", 0},   {"pool", 0},          {"hatch", 0},
      {"extract", 0},    {"ling", 0},       {"creep", 0},         {"sunken", 0},
      {"lair", 100},     {"spire", 150},    {"muta", 100},        {"hydra", 25},
      {"lurker", 100},   {"hydra_den", 50}, {"speed", 100},       {"grooved_spines", 150},
      {"muscular_augments", 150},           {"lurker_tech", 200},
  };
  for (const auto& [word, gas] : prices)
  {
    SCOPED_TRACE(word);
    BuildQueue queue;
    queue.parseOpening(word);
    EXPECT_EQ(gas, queue.frontGasPrice());
  }
}

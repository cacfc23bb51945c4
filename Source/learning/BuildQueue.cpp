/*
 * Turns an opening text into a list of build steps and serves them from the front. parseOpening
 * looks up each word through buildItemForKeyword, which copies the ids of the matching table row
 * into an item. Removing, matching and pricing the front step all tolerate an empty queue, but
 * front does not, so isEmpty has to be checked before it.
 */
#include "learning/BuildQueue.h"

#include <array>
#include <sstream>

using namespace BWAPI;

namespace
{
// Ids rather than the named type objects, so that the table is a constant
// and never depends on the order in which translation units initialise.
struct Keyword
{
  const char* word;
  int unit;
  int upgrade;
  int tech;
};

constexpr int noUnit = UnitTypes::Enum::None;
constexpr int noUpgrade = UpgradeTypes::Enum::None;
constexpr int noTech = TechTypes::Enum::None;

// The size must match the number of rows: too many rows do not compile, while too few would leave
// rows with a null word, which the string comparison in buildItemForKeyword cannot take.
constexpr std::array<Keyword, 19> keywords{{
    {"hatch", UnitTypes::Enum::Zerg_Hatchery, noUpgrade, noTech},
    {"extract", UnitTypes::Enum::Zerg_Extractor, noUpgrade, noTech},
    {"drone", UnitTypes::Enum::Zerg_Drone, noUpgrade, noTech},
    {"ovi", UnitTypes::Enum::Zerg_Overlord, noUpgrade, noTech},
    {"overlord", UnitTypes::Enum::Zerg_Overlord, noUpgrade, noTech},
    {"pool", UnitTypes::Enum::Zerg_Spawning_Pool, noUpgrade, noTech},
    {"speed", noUnit, UpgradeTypes::Enum::Metabolic_Boost, noTech},
    {"ling", UnitTypes::Enum::Zerg_Zergling, noUpgrade, noTech},
    {"creep", UnitTypes::Enum::Zerg_Creep_Colony, noUpgrade, noTech},
    {"sunken", UnitTypes::Enum::Zerg_Sunken_Colony, noUpgrade, noTech},
    {"lair", UnitTypes::Enum::Zerg_Lair, noUpgrade, noTech},
    {"spire", UnitTypes::Enum::Zerg_Spire, noUpgrade, noTech},
    {"muta", UnitTypes::Enum::Zerg_Mutalisk, noUpgrade, noTech},
    {"lurker_tech", noUnit, noUpgrade, TechTypes::Enum::Lurker_Aspect},
    {"hydra", UnitTypes::Enum::Zerg_Hydralisk, noUpgrade, noTech},
    {"lurker", UnitTypes::Enum::Zerg_Lurker, noUpgrade, noTech},
    {"hydra_den", UnitTypes::Enum::Zerg_Hydralisk_Den, noUpgrade, noTech},
    {"grooved_spines", noUnit, UpgradeTypes::Enum::Grooved_Spines, noTech},
    {"muscular_augments", noUnit, UpgradeTypes::Enum::Muscular_Augments, noTech},
}};
} // namespace

bool operator==(const BuildItem& left, const BuildItem& right)
{
  return left.unit == right.unit && left.upgrade == right.upgrade && left.tech == right.tech;
}

bool operator!=(const BuildItem& left, const BuildItem& right)
{
  return !(left == right);
}

bool buildItemForKeyword(const std::string& word, BuildItem& item)
{
  for (const Keyword& keyword : keywords)
  {
    // Compares the whole text, so "hydra_den" does not stop at the "hydra" row and the order of
    // the rows does not matter.
    if (word == keyword.word)
    {
      // All three fields are overwritten, so nothing of the item's earlier content survives a
      // match; without a match the item is left untouched.
      item.unit = UnitType(keyword.unit);
      item.upgrade = UpgradeType(keyword.upgrade);
      item.tech = TechType(keyword.tech);
      return true;
    }
  }
  return false;
}

void BuildQueue::parseOpening(const std::string& text)
{
  openingText = text;
  std::istringstream words(text);
  std::string word;
  // Extraction skips runs of white space, so an empty text adds nothing, and "pool xyz ling" adds
  // two items.
  while (words >> word)
  {
    BuildItem item;
    if (buildItemForKeyword(word, item))
      items.push_back(item);
  }
}

bool BuildQueue::isEmpty() const
{
  return items.empty();
}

// Returns a copy, which stays usable after the step is popped.
BuildItem BuildQueue::front() const
{
  return items.front();
}

bool BuildQueue::frontUnitIs(UnitType type) const
{
  // Upgrade and tech steps hold None as their unit, so asking for UnitTypes::None would match
  // them.
  return !items.empty() && items.front().unit == type;
}

void BuildQueue::popFront()
{
  if (!items.empty())
    items.pop_front();
}

void BuildQueue::popFrontIfUnit(UnitType type)
{
  // A match also proves that the queue is not empty, which pop_front requires.
  if (frontUnitIs(type))
    items.pop_front();
}

void BuildQueue::pushBack(const BuildItem& item)
{
  items.push_back(item);
}

void BuildQueue::pushFront(const BuildItem& item)
{
  items.push_front(item);
}

void BuildQueue::clear()
{
  items.clear();
}

int BuildQueue::frontGasPrice() const
{
  if (items.empty())
    return 0;
  const BuildItem& item = items.front();
  // With one field set per item, the order of these tests does not affect the price.
  if (item.tech != TechTypes::None)
    return item.tech.gasPrice();
  if (item.unit != UnitTypes::None)
    return item.unit.gasPrice();
  if (item.upgrade != UpgradeTypes::None)
    return item.upgrade.gasPrice(1);
  return 0;
}

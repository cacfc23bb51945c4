// The single-pass summary against the plain type-by-type one, on mixed
// ledgers with eggs, hurt and stale records, phases and cooldowns.
#include "KnowledgeGame.h"
#include "SummaryReference.h"

#include "knowledge/UnitLedger.h"

#include <gtest/gtest.h>

#include <array>
#include <random>

using namespace BWAPI;

namespace
{
// Builds twelve seeded ledgers, alters their records by hand and requires summarize to fill the
// same counters that the reference computes from the same records.
TEST(LedgerSummaryReferenceTest, MatchesThePlainSummaryOnMixedLedgers)
{
  const std::array<UnitType, 16> types = {
    UnitTypes::Zerg_Zergling,     UnitTypes::Zerg_Hydralisk,  UnitTypes::Zerg_Drone,   UnitTypes::Zerg_Mutalisk,
    UnitTypes::Zerg_Overlord,     UnitTypes::Zerg_Lurker,     UnitTypes::Zerg_Hatchery, UnitTypes::Zerg_Lair,
    UnitTypes::Zerg_Spore_Colony, UnitTypes::Terran_Bunker,   UnitTypes::Terran_SCV,   UnitTypes::Terran_Wraith,
    UnitTypes::Terran_Dropship,   UnitTypes::Protoss_Observer, UnitTypes::Protoss_Probe, UnitTypes::Zerg_Larva};
  const std::array<UnitType, 4> hatching = {UnitTypes::Zerg_Drone, UnitTypes::Zerg_Zergling,
                                            UnitTypes::Zerg_Hydralisk, UnitTypes::Zerg_Scourge};
  // The lower-case attacking is a different string from Attacking, so both summaries must agree on
  // whether case matters.
  const char* phases[] = {"None", "Attacking", "Retreating", "Pathing Out", "attacking"};
  // A failure names its seed, so the ledger behind it can be built again.
  for (std::uint32_t seed = 1; seed <= 12; ++seed)
  {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 random(seed);
    KnowledgeGame game;
    for (int i = 0; i < 60; ++i)
    {
      const int owner = random() % 2 == 0 ? game.me : game.foe;
      const Position at(64 + static_cast<int>(random() % 1900), 64 + static_cast<int>(random() % 1900));
      // One draw in eight places a unit that is not finished, which brings eggs into the ledger.
      if (random() % 8 == 0)
        game.scenario.unit(owner, hatching[random() % hatching.size()], at, false);
      else
        game.scenario.unit(owner, types[random() % types.size()], at);
    }
    game.start();
    UnitLedger ledger;
    for (Unit unit : Broodwar->getAllUnits())
      ledger.insert(UnitRecord(unit));
    for (UnitRecord& record : ledger)
    {
      record.positionValid = random() % 5 != 0;
      record.phase = phases[random() % 5];
      record.airCooldown = random() % 3 == 0 ? 7 : 0;
      // Between a quarter and the whole of the stock value: 156 with a draw of 1 gives 156 x 2 / 4
      // = 78.
      record.currentValue = record.stockValue * static_cast<int>(random() % 4 + 1) / 4;
      record.projectedValue = static_cast<int>(random() % 500);
    }
    // Has to follow the loop above; called earlier, it would count the records before their fields
    // were altered.
    ledger.summarize();
    EXPECT_EQ(countersOf(ledger), referenceCounters(ledger));
  }
}
} // namespace

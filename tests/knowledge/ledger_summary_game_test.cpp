// The ledger's summary counters and its memory of units out of sight, on
// small games.
#include "KnowledgeGame.h"
#include "SummaryReference.h"

#include "knowledge/UnitLedger.h"

#include <gtest/gtest.h>

#include <vector>

using namespace BWAPI;

namespace
{
TEST(LedgerSummaryGameTest, TenZerglingsAtFullHealth)
{
  KnowledgeGame game;
  for (int i = 0; i < 10; ++i)
    game.scenario.unit(game.me, UnitTypes::Zerg_Zergling, Position(200 + 20 * i, 300));
  game.start();
  const UnitLedger ledger = ledgerOf(game.self());
  ASSERT_EQ(ledger.size(), 10u);
  // Each zergling is worth 37, so ten give 370. They hit ground only, which leaves the air and
  // both-layer values at zero.
  EXPECT_EQ(ledger.fightingGroundValue, 370);
  EXPECT_EQ(ledger.hitsGroundValue, 370);
  EXPECT_EQ(ledger.hitsAirValue, 0);
  EXPECT_EQ(ledger.hitsBothValue, 0);
  EXPECT_EQ(ledger.fightingValue, 370);
  EXPECT_EQ(ledger.totalValue, 370);
  EXPECT_EQ(ledger.fullHealthValue, 370);
  EXPECT_EQ(ledger.projectedFightingValue, 370);
  // The footprint is a sum over the units, while range and cooldown are maxima and do not grow
  // with the number of zerglings.
  EXPECT_EQ(ledger.groundFootprint, 10 * UnitTypes::Zerg_Zergling.width() * UnitTypes::Zerg_Zergling.height());
  EXPECT_EQ(ledger.maxRange, UnitTypes::Zerg_Zergling.groundWeapon().maxRange());
  EXPECT_EQ(ledger.maxCooldown, UnitTypes::Zerg_Zergling.groundWeapon().damageCooldown());
}

TEST(LedgerSummaryGameTest, DepotsWorkersAndEggs)
{
  KnowledgeGame game;
  game.scenario.unit(game.me, UnitTypes::Zerg_Hatchery, Position(400, 400));
  game.scenario.unit(game.me, UnitTypes::Zerg_Hatchery, Position(800, 400));
  game.scenario.unit(game.me, UnitTypes::Zerg_Lair, Position(1200, 400));
  for (int i = 0; i < 3; ++i)
    game.scenario.unit(game.me, UnitTypes::Zerg_Drone, Position(400 + 30 * i, 700));
  // The last argument marks the drone as incomplete, and it then shows up in the ledger as an egg.
  game.scenario.unit(game.me, UnitTypes::Zerg_Drone, Position(600, 700), false);
  game.start();
  const UnitLedger ledger = ledgerOf(game.self());
  EXPECT_EQ(countOfType(UnitTypes::Zerg_Egg, ledger), 1) << "an incomplete drone is an egg";
  EXPECT_EQ(ledger.resourceDepotCount, 3);
  // Three finished drones plus two for the egg. None of them counts as a fighter, and neither do
  // the depots, so the fighting value stays zero.
  EXPECT_EQ(ledger.workerCount, 5);
  EXPECT_EQ(ledger.fightingValue, 0);
  // Hatcheries and lair by their own value, drones counted five times.
  EXPECT_EQ(ledger.fullHealthValue, 2 * 300 + stockValueOf(UnitTypes::Zerg_Lair) + 5 * 100 + 2);
}

TEST(LedgerSummaryGameTest, BunkersHitBothLayersAndUpgradesLengthenRange)
{
  KnowledgeGame game;
  game.scenario.unit(game.foe, UnitTypes::Terran_Bunker, Position(400, 400));
  game.scenario.unit(game.foe, UnitTypes::Terran_Marine, Position(500, 400));
  game.start();
  // This has to be a reference, since the upgrade must change the world itself. It is set before
  // the ledger is built because the range is worked out from the player's upgrades at that time.
  auto& foe = game.run->world().player(game.foe);
  foe.upgradeLevel[UpgradeTypes::U_238_Shells] = 1;
  const UnitLedger ledger = ledgerOf(game.run->view(game.foe).playerView(game.foe));
  EXPECT_EQ(ledger.hitsAirValue, 300);
  EXPECT_EQ(ledger.hitsGroundValue, 300);
  EXPECT_EQ(ledger.hitsBothValue, 300);
  EXPECT_EQ(ledger.fightingGroundValue, 300);
  // The upgrade adds one tile of 32 pixels to the marine's base range.
  EXPECT_EQ(ledger.maxRange, UnitTypes::Terran_Marine.groundWeapon().maxRange() + 32);
}

TEST(LedgerSummaryGameTest, DetectorsCloakersAndFlyers)
{
  KnowledgeGame game;
  game.scenario.unit(game.me, UnitTypes::Zerg_Mutalisk, Position(300, 300));
  game.scenario.unit(game.me, UnitTypes::Zerg_Spore_Colony, Position(600, 300));
  game.scenario.unit(game.me, UnitTypes::Zerg_Lurker, Position(900, 300));
  game.scenario.unit(game.me, UnitTypes::Zerg_Overlord, Position(300, 900));
  game.start();
  const UnitLedger ledger = ledgerOf(game.self());
  // Both flyers are split by whether they fight: the mutalisk's 325 goes here and the overlord's
  // 100 to the non-fighting side.
  EXPECT_EQ(ledger.fightingAirValue, 325);
  EXPECT_EQ(ledger.nonFightingAirValue, 100) << "an overlord does not fight";
  EXPECT_EQ(ledger.detectorCount, 1);
  EXPECT_EQ(ledger.cloakedCount, 1);
  // Only the mutalisk reaches both layers. The spore colony hits air alone, so it joins the
  // mutalisk in the air value below, and the lurker hits ground alone.
  EXPECT_EQ(ledger.hitsBothValue, 325);
  EXPECT_EQ(ledger.hitsAirValue, 325 + stockValueOf(UnitTypes::Zerg_Spore_Colony));
  // Flyers take up no ground, so only the colony and the lurker add their areas.
  EXPECT_EQ(ledger.groundFootprint,
            UnitTypes::Zerg_Spore_Colony.width() * UnitTypes::Zerg_Spore_Colony.height() +
              UnitTypes::Zerg_Lurker.width() * UnitTypes::Zerg_Lurker.height());
}

TEST(LedgerSummaryGameTest, PhasesCountByExactText)
{
  KnowledgeGame game;
  for (int i = 0; i < 4; ++i)
    game.scenario.unit(game.me, UnitTypes::Zerg_Zergling, Position(200 + 20 * i, 300));
  game.start();
  UnitLedger ledger = ledgerOf(game.self());
  // One phase for each of the four zerglings. The lower-case spelling must not count as attacking,
  // and the last phase belongs to neither counter.
  const char* phases[] = {"Attacking", "attacking", "Retreating", "Pathing Out"};
  int i = 0;
  for (UnitRecord& record : ledger)
    record.phase = phases[i++];
  // The counters do not follow edits to the records, so they must be computed again after the
  // phases change.
  ledger.summarize();
  EXPECT_EQ(ledger.attackingCount, 1);
  EXPECT_EQ(ledger.retreatingCount, 1);
}

TEST(LedgerSummaryGameTest, SummarizingIsIdempotentAndAnEmptyLedgerIsAllZero)
{
  KnowledgeGame game;
  game.scenario.unit(game.me, UnitTypes::Zerg_Hydralisk, Position(300, 300));
  game.scenario.unit(game.me, UnitTypes::Zerg_Drone, Position(400, 300));
  game.start();
  UnitLedger ledger = ledgerOf(game.self());
  const std::vector<int> once = countersOf(ledger);
  // A second run must start its sums from zero; if it added to the old ones, the counters would
  // double.
  ledger.summarize();
  EXPECT_EQ(countersOf(ledger), once);
  ledger.eraseIf([](const UnitRecord&) { return true; });
  ledger.summarize();
  // Here 22 is the number of values countersOf() returns, so a counter added there must be
  // reflected in both comparisons.
  EXPECT_EQ(countersOf(ledger), std::vector<int>(22, 0));
  // A ledger that was never summarized must already read zero throughout.
  EXPECT_EQ(countersOf(UnitLedger()), std::vector<int>(22, 0));
}

TEST(LedgerSummaryGameTest, StructureCentroidAveragesBuildingsOnly)
{
  KnowledgeGame game;
  game.scenario.unit(game.me, UnitTypes::Zerg_Hatchery, Position(400, 400));
  game.scenario.unit(game.me, UnitTypes::Zerg_Spawning_Pool, Position(801, 501));
  game.scenario.unit(game.me, UnitTypes::Zerg_Zergling, Position(1500, 1500));
  game.start();
  // The averages are (400 + 801) / 2 = 600.5 and (400 + 501) / 2 = 450.5, and the fractions are
  // dropped. Counting the zergling would pull the point far towards (1500, 1500).
  EXPECT_EQ(ledgerOf(game.self()).structureCentroid(), Position(600, 450));

  KnowledgeGame army;
  army.scenario.unit(army.me, UnitTypes::Zerg_Zergling, Position(1500, 1500));
  army.start();
  // Without buildings there is nothing to divide by, and the answer is the origin. Callers cannot
  // tell this apart from a real centroid at (0, 0).
  EXPECT_EQ(ledgerOf(army.self()).structureCentroid(), Position(0, 0));
}

TEST(LedgerSummaryGameTest, AddOrRefreshKeepsOneRecordPerUnitAndPurgeDropsNonUnits)
{
  KnowledgeGame game;
  const int drone = game.scenario.unit(game.me, UnitTypes::Zerg_Drone, Position(300, 300));
  game.scenario.unit(game.me, UnitTypes::Zerg_Overlord, Position(500, 300));
  const int geyser = game.scenario.resource(UnitTypes::Resource_Vespene_Geyser, Position(900, 900), 5000);
  game.start();
  UnitLedger ledger = ledgerOf(game.self());
  // Both units are already in the ledger, so this pass may only refresh them.
  ledger.addOrRefresh(game.self()->getUnits());
  EXPECT_EQ(ledger.size(), 2u);
  // The geyser is not among my units, so it has to be put in by hand to give the purge something
  // to remove. The drone and the overlord must survive it.
  ledger.insert(UnitRecord(game.unit(geyser)));
  ledger.purgeNonUnits();
  EXPECT_EQ(ledger.size(), 2u);
  ledger.addCasualty(game.unit(drone));
  EXPECT_EQ(ledger.size(), 2u) << "a known unit is not recorded twice";
}
} // namespace

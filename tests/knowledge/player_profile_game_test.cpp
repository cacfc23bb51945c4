// Player profiles: the opponent's estimated economy and shares, and the own
// profile's refresh, adaptation and preference flags.
#include "KnowledgeGame.h"

#include "core/QuorlAIModule.h"
#include "knowledge/PlayerProfile.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace BWAPI;

namespace
{
// Mirrors the limits expected of an opponent's shares, so the tests can work out their numbers
// independently: 0.002 becomes 0.05, 0.714 stays, 1.2 becomes 0.95.
double clampShare(double share)
{
  return std::min(0.95, std::max(0.05, share));
}

// The foe's units that Me sees, as discovery would record them.
void recordSeenEnemies(PlayerProfile& profile)
{
  // Only inserts records; the tests call updateOther afterwards and read the counts and values
  // from the ledger then.
  for (Unit unit : Broodwar->enemy()->getUnits())
    profile.units.insert(UnitRecord(unit));
}

class PlayerProfileTest : public testing::Test
{
protected:
  void SetUp() override
  {
    // The overlord stands near the places where the tests put foes and gives Me sight of them. It
    // is also one of the own units, so the ledger sizes expected below include it.
    game.scenario.unit(game.me, UnitTypes::Zerg_Overlord, Position(400, 400));
  }

  void TearDown() override
  {
    // These variables and selfProfile are globals that outlive a test. Without the reset, learned
    // shares, flags or records from one case would leak into the next.
    armyExponent = economyExponent = techExponentFactor = adaptationRate = 0.0;
    preferArmy = preferEconomy = preferTech = false;
    selfProfile = PlayerProfile();
  }

  KnowledgeGame game;
};

// Follows the estimate through consecutive frames: 4.0 at frame 0, then a gain of bases / 300 for
// each update, up to a ceiling of 85.
TEST_F(PlayerProfileTest, WorkerEstimateGrowsWithKnownBasesAndStopsAt85)
{
  const int first = game.scenario.unit(game.foe, UnitTypes::Terran_Command_Center, Position(400, 600));
  game.scenario.unit(game.foe, UnitTypes::Terran_Command_Center, Position(600, 400));
  game.start();
  ASSERT_EQ(Broodwar->getFrameCount(), 0);
  PlayerProfile foe;
  foe.updateOther(game.enemy());
  EXPECT_EQ(foe.player, game.enemy());
  EXPECT_DOUBLE_EQ(foe.estimatedWorkers, 4.0);

  // No foe unit has been recorded yet, so the ledger knows no base and the gain is still 1 / 300
  // instead of 0.
  game.step(1);
  foe.updateOther(game.enemy());
  EXPECT_DOUBLE_EQ(foe.estimatedWorkers, 4.0 + 1 / 300.0) << "at least one base is assumed";

  // From here both command centers are in the ledger, and the next gain doubles to 2 / 300.
  recordSeenEnemies(foe);
  game.step(1);
  foe.updateOther(game.enemy());
  EXPECT_EQ(foe.units.resourceDepotCount, 2);
  EXPECT_DOUBLE_EQ(foe.estimatedWorkers, 4.0 + 1 / 300.0 + 2 / 300.0);

  // With two bases the next sum would be 84.999 + 0.0067 = 85.0057, which has to be cut to exactly
  // 85.
  foe.estimatedWorkers = 84.999;
  game.step(1);
  foe.updateOther(game.enemy());
  EXPECT_DOUBLE_EQ(foe.estimatedWorkers, 85.0);
  EXPECT_NE(foe.units.find(game.unit(first)), nullptr);
}

// Nothing is recorded, so only the estimated workers count. An army ratio of 1 / 401 gives a share
// of about 0.0025, which is raised to 0.05; the economy gets the remaining 0.95, and a tech share
// of 0 is raised to 0.05 too.
TEST_F(PlayerProfileTest, AnOpponentWithoutArmyIsAllEconomy)
{
  game.start();
  PlayerProfile foe;
  foe.updateOther(game.enemy());
  EXPECT_DOUBLE_EQ(foe.model.economyStock, 400.0);
  EXPECT_DOUBLE_EQ(foe.model.armyStock, 0.0);
  EXPECT_DOUBLE_EQ(foe.model.armyShare, 0.05);
  EXPECT_DOUBLE_EQ(foe.model.economyShare, 0.95);
  EXPECT_DOUBLE_EQ(foe.model.techShare, 0.05);
}

TEST_F(PlayerProfileTest, AnOpponentsSharesFollowItsArmyAndTech)
{
  for (int i = 0; i < 10; ++i)
    game.scenario.unit(game.foe, UnitTypes::Terran_Marine, Position(380 + 10 * i, 500));
  game.scenario.unit(game.foe, UnitTypes::Terran_Academy, Position(500, 300));
  game.start();
  PlayerProfile foe;
  recordSeenEnemies(foe);
  foe.updateOther(game.enemy());
  ASSERT_EQ(foe.units.fightingValue, 1000);
  EXPECT_EQ(foe.tech.techBuildings.at(UnitTypes::Terran_Academy), 1);
  ASSERT_EQ(foe.tech.investment, 150);
  // Both stocks are raised by one, which keeps the divisor above zero: army 1000 + 1 over economy
  // 400 + 1, about 2.496.
  const double r = 1001.0 / 401.0;
  // About 0.714 for the army. The economy is the complement of the clamped army share, about
  // 0.286, and tech comes to 0.374 x 0.286 / 0.714, about 0.15, so no limit applies in this case.
  const double army = clampShare(r / (r + 1.0));
  const double economy = clampShare(1.0 - army);
  EXPECT_DOUBLE_EQ(foe.model.armyShare, army);
  EXPECT_DOUBLE_EQ(foe.model.economyShare, economy);
  EXPECT_DOUBLE_EQ(foe.model.techShare, clampShare(150.0 / 401.0 * economy / army));
  EXPECT_DOUBLE_EQ(foe.model.armyStock, 1000.0);
  EXPECT_DOUBLE_EQ(foe.model.techStock, 150.0);
}

// A null player must leave the profile at its defaults, including the four starting workers.
TEST_F(PlayerProfileTest, AMissingOpponentReportsNothing)
{
  game.start();
  PlayerProfile nobody;
  nobody.updateOther(nullptr);
  EXPECT_EQ(nobody.player, nullptr);
  EXPECT_TRUE(nobody.units.empty());
  EXPECT_EQ(nobody.tech.investment, 0);
  EXPECT_DOUBLE_EQ(nobody.estimatedWorkers, 4.0);
}

TEST_F(PlayerProfileTest, TheOwnProfileTracksLiveUnitsOnly)
{
  const int drone = game.scenario.unit(game.me, UnitTypes::Zerg_Drone, Position(300, 300));
  game.scenario.unit(game.me, UnitTypes::Zerg_Zergling, Position(340, 300));
  game.start();
  PlayerProfile enemy;
  // Unlike updateOther, this needs no records inserted beforehand: it collects the own units
  // itself, here the drone, the zergling and the overlord from SetUp.
  selfProfile.updateSelf(enemy);
  EXPECT_EQ(selfProfile.player, game.self());
  EXPECT_EQ(selfProfile.units.size(), 3u);
  EXPECT_EQ(selfProfile.units.workerCount, 1);
  EXPECT_DOUBLE_EQ(selfProfile.model.economyStock, 100.0);
  EXPECT_DOUBLE_EQ(selfProfile.model.armyStock, 37.0);
  // The step lets the game show the death before the refresh. The drone's record must then be
  // gone, and its 100 with it, whereas an opponent's records are kept between updates.
  game.run->world().killUnit(game.run->unitId(drone));
  game.step(1);
  selfProfile.updateSelf(enemy);
  EXPECT_EQ(selfProfile.units.size(), 2u);
  EXPECT_EQ(selfProfile.units.find(game.unit(drone)), nullptr);
  EXPECT_DOUBLE_EQ(selfProfile.model.economyStock, 0.0);
}

TEST_F(PlayerProfileTest, WithoutEnemyArmyTheLearnedSharesStandOnTheAdaptationSecond)
{
  game.scenario.unit(game.me, UnitTypes::Zerg_Drone, Position(300, 300));
  game.scenario.unit(game.me, UnitTypes::Zerg_Zergling, Position(340, 300));
  game.start();
  // Army and economy add up to 1, so normalising leaves them as they are. The shares set below
  // differ from all three learned values, so a match proves they were replaced.
  armyExponent = 0.6;
  economyExponent = 0.4;
  techExponentFactor = 0.3;
  selfProfile.model.armyShare = 0.2;
  selfProfile.model.economyShare = 0.8;
  selfProfile.model.techShare = 0.9;
  // The game has just started, so the elapsed time is 0 and the remainder is 0; the expectations
  // below rely on that.
  ASSERT_EQ(Broodwar->elapsedTime() % 15, 0);
  selfProfile.updateSelf(PlayerProfile());
  EXPECT_DOUBLE_EQ(selfProfile.model.armyShare, 0.6);
  EXPECT_DOUBLE_EQ(selfProfile.model.economyShare, 0.4);
  EXPECT_DOUBLE_EQ(selfProfile.model.techShare, 0.3);
}

TEST_F(PlayerProfileTest, AgainstAnArmyTheOwnSharesAdaptTowardTheEnemys)
{
  game.scenario.unit(game.me, UnitTypes::Zerg_Drone, Position(300, 300));
  game.scenario.unit(game.me, UnitTypes::Zerg_Zergling, Position(340, 300));
  game.scenario.unit(game.foe, UnitTypes::Terran_Marine, Position(420, 420));
  game.start();
  adaptationRate = 0.5;
  PlayerProfile foe;
  recordSeenEnemies(foe);
  foe.updateOther(game.enemy());
  ASSERT_GT(foe.units.fightingValue, 0);
  selfProfile.model.armyShare = 0.5;
  selfProfile.model.economyShare = 0.5;
  selfProfile.model.techShare = 0.5;
  selfProfile.updateSelf(foe);
  EXPECT_DOUBLE_EQ(selfProfile.model.armyShare, 0.5 + (foe.model.armyShare - 0.5) * 0.5);
  EXPECT_DOUBLE_EQ(selfProfile.model.techShare, 0.5 + (foe.model.techShare - 0.5) * 0.5);
  // The maximum is one of the three marginals unchanged, so exact comparison works. A tie sets
  // more than one flag, and at least one has to be set.
  const double best = selfProfile.model.maxMarginal();
  EXPECT_EQ(preferArmy, selfProfile.model.armyMarginal == best);
  EXPECT_EQ(preferEconomy, selfProfile.model.economyMarginal == best);
  EXPECT_EQ(preferTech, selfProfile.model.techMarginal == best);
  EXPECT_TRUE(preferArmy || preferEconomy || preferTech);
}
} // namespace

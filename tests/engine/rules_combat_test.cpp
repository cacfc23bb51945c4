/*
 * Exercises the combat and game end rules in small worlds built by hand. A typical test adds units
 * at pixel positions, gives a command or writes a unit's state directly, runs some frames and then
 * reads hit points, cooldowns, positions or player flags. Hit points are held in fixed point, so
 * expected values are multiplied by kPointFp8. Waits for an event have an upper number of frames,
 * so a rule that never fires fails the test and does not hang it.
 */
#include "rules/Combat.h"

#include "rules/GameEnd.h"
#include "rules/Movement.h"
#include "rules_world_fixture.h"

#include <gtest/gtest.h>

namespace quorl::engine {
namespace {

using namespace BWAPI;
using testing_support::RulesWorld;

struct Duel : testing::Test {
  // GoogleTest builds a new fixture for each test, so no units or scores carry over.
  RulesWorld w;
  void SetUp() override {}
  void attack(UnitId attacker, UnitId target) { w.command(attacker, UnitCommandTypes::Attack_Unit, target); }
};

// A drone does not fight back; 40 hit points take seven rifle shots.
TEST_F(Duel, MarineKillsADroneInSevenShotsWithTheCooldownJitter) {
  const UnitId marine = w.add(w.terran, UnitTypes::Terran_Marine, 500, 500);
  const UnitId drone = w.add(w.zerg, UnitTypes::Zerg_Drone, 600, 500);
  w.run(1);
  attack(marine, drone);
  int frame = 0;
  int firstShot = -1;
  int lastShot = -1;
  int shots = 0;
  int lastHp = w.unit(drone).hitPointsFp8;
  while (w.unit(drone).alive && frame < 300) {
    w.run(1);
    ++frame;
    // A dead drone counts as zero hit points, so the killing shot shows up as a drop like the
    // others.
    const int hp = w.unit(drone).alive ? w.unit(drone).hitPointsFp8 : 0;
    // Regeneration only raises hit points, so a drop from one frame to the next means a shot has
    // landed.
    if (hp < lastHp) {
      ++shots;
      if (firstShot < 0) firstShot = frame;
      lastShot = frame;
      // Six points, less the drone's regeneration of that frame.
      if (hp > 0) {
        // Zerg units regain a point in 64 frames. With 256 units to a point that is 4 per frame,
        // the tolerance allowed here.
        EXPECT_GE(lastHp - hp, 6 * kPointFp8 - 4) << "shot " << shots;
      }
    }
    lastHp = hp;
  }
  EXPECT_FALSE(w.unit(drone).alive);
  // Six shots take 36 of the 40 points. Over some 90 frames the drone regains less than two, so
  // the seventh shot is the last.
  EXPECT_EQ(shots, 7);
  // Six cooldowns of 15 - 1 .. 15 + 2 frames between the first and the last shot.
  EXPECT_GE(lastShot - firstShot, 6 * 14);
  EXPECT_LE(lastShot - firstShot, 6 * 17);
  EXPECT_EQ(w.player(w.terran).killScore, UnitTypes::Zerg_Drone.destroyScore());
}

TEST_F(Duel, FiresAtMaxRangeMeasuredBetweenBoxesAndWalksWhenBeyond) {
  const int range = UnitTypes::Terran_Marine.groundWeapon().maxRange();
  struct Case {
    int gap;
    bool firesAtOnce;
  };
  for (const Case c : {Case{range - 1, true}, Case{range, true}, Case{range + 1, false}}) {
    // A world of its own for each case, so that units from an earlier gap cannot take part.
    RulesWorld r;
    const UnitId marine = r.add(r.terran, UnitTypes::Terran_Marine, 500, 500);
    // The right edge is the last pixel inside the marine's box, hence the extra 1. Adding the
    // drone's left extent turns the wanted position of its edge into the position of its centre.
    const int x = r.unit(marine).right() + 1 + c.gap + UnitTypes::Zerg_Drone.dimensionLeft();
    const UnitId drone = r.add(r.zerg, UnitTypes::Zerg_Drone, x, 500);
    r.run(1);
    // Confirms that the placement gives the intended gap before anything is concluded from it.
    ASSERT_EQ(unitDistance(r.unit(marine), r.unit(drone)), c.gap);
    SCOPED_TRACE(testing::Message() << "gap " << c.gap);
    r.command(marine, UnitCommandTypes::Attack_Unit, drone);
    r.run(1);
    EXPECT_EQ(r.unit(drone).hitPointsFp8 < UnitTypes::Zerg_Drone.maxHitPoints() * kPointFp8, c.firesAtOnce);
    // In range the marine fires without moving. One pixel beyond, it has already taken a step in
    // the same frame.
    EXPECT_EQ(r.unit(marine).position == Position(500, 500), c.firesAtOnce);
  }
}

TEST_F(Duel, IdleUnitsDefendThemselvesButWorkersDoNot) {
  const UnitId marine = w.add(w.terran, UnitTypes::Terran_Marine, 500, 500);
  const UnitId drone = w.add(w.zerg, UnitTypes::Zerg_Drone, 560, 500);
  // No command is given: the marine has to find its target by itself, while the drone takes damage
  // without hitting back.
  w.run(60);
  EXPECT_LT(w.unit(drone).hitPointsFp8, UnitTypes::Zerg_Drone.maxHitPoints() * kPointFp8);
  EXPECT_EQ(w.unit(marine).hitPointsFp8, UnitTypes::Terran_Marine.maxHitPoints() * kPointFp8);
}

TEST_F(Duel, UndetectedCloakedUnitsCannotBeTargeted) {
  const UnitId marine = w.add(w.terran, UnitTypes::Terran_Marine, 500, 500);
  const UnitId ling = w.add(w.zerg, UnitTypes::Zerg_Zergling, 560, 500);
  w.run(1);
  // Writes the burrowed state directly and so skips the time a burrow command would take. The
  // order is set to match.
  w.unit(ling).burrowed = true;
  w.unit(ling).order = Orders::Burrowed;
  w.run(60);
  EXPECT_EQ(w.unit(ling).hitPointsFp8, UnitTypes::Zerg_Zergling.maxHitPoints() * kPointFp8);
  EXPECT_FALSE(canTarget(w.world, w.unit(marine), w.unit(ling)));
}

TEST_F(Duel, SplashHurtsTheZerglingsAroundTheTarget) {
  const UnitId firebat = w.add(w.terran, UnitTypes::Terran_Firebat, 500, 500);
  const UnitId target = w.add(w.zerg, UnitTypes::Zerg_Zergling, 530, 500);
  const UnitId beside = w.add(w.zerg, UnitTypes::Zerg_Zergling, 530, 518);
  const UnitId far = w.add(w.zerg, UnitTypes::Zerg_Zergling, 530, 560);
  for (UnitId l : {target, beside, far}) w.unit(l).order = Orders::Burrowing;  // keep them from fighting back
  w.run(1);
  for (UnitId l : {target, beside, far}) {
    // Ends the burrowing begun above and clears the flag, so that the zerglings are on the surface
    // and can be hit.
    w.unit(l).order = Orders::Stop;
    w.unit(l).burrowed = false;
  }
  w.command(firebat, UnitCommandTypes::Attack_Unit, target);
  w.run(3);
  const int full = UnitTypes::Zerg_Zergling.maxHitPoints() * kPointFp8;
  EXPECT_LT(w.unit(target).hitPointsFp8, full);
  // This zergling stands 18 pixels from the target and is caught by the splash. The next one, at
  // 60 pixels, is not.
  EXPECT_LT(w.unit(beside).hitPointsFp8, full);
  EXPECT_EQ(w.unit(far).hitPointsFp8, full);
}

TEST(Combat, BunkerHoldsMarinesThatShootFromItWithLongerRange) {
  RulesWorld w;
  const UnitId bunker = w.add(w.terran, UnitTypes::Terran_Bunker, 500, 500);
  const UnitId marine = w.add(w.terran, UnitTypes::Terran_Marine, 500, 600);
  w.run(1);
  w.command(marine, UnitCommandTypes::Right_Click_Unit, bunker);
  ASSERT_TRUE(w.runUntil([&] { return w.unit(marine).transport == bunker; }, 100));
  // A loaded marine takes over the position of the bunker.
  EXPECT_EQ(w.unit(marine).position, w.unit(bunker).position);

  // The drone stands at the very end of the extended range, measured from the edge of the bunker.
  // Without the bonus the marine could not reach it.
  const int gap = UnitTypes::Terran_Marine.groundWeapon().maxRange() + kBunkerRangeBonus;
  const UnitId drone = w.add(w.zerg, UnitTypes::Zerg_Drone,
                             w.unit(bunker).right() + 1 + gap + UnitTypes::Zerg_Drone.dimensionLeft(), 500);
  ASSERT_TRUE(w.runUntil([&] { return w.unit(drone).hitPointsFp8 < UnitTypes::Zerg_Drone.maxHitPoints() * kPointFp8; },
                         40));
  // The marine is still inside, so the shot did not come from a marine that had walked out.
  EXPECT_EQ(w.unit(marine).position, w.unit(bunker).position);
  EXPECT_FALSE(canTarget(w.world, w.unit(drone), w.unit(marine)));

  w.command(bunker, UnitCommandTypes::Unload_All);
  w.run(1);
  EXPECT_EQ(w.unit(marine).transport, kNoUnit);
  // Unloading puts the marine below the bottom edge of the bunker, clear of its box.
  EXPECT_GT(w.unit(marine).position.y, w.unit(bunker).bottom());
}

TEST(Combat, BurrowedUnitsAreHitOnlyWhereADetectorSeesThem) {
  RulesWorld w;
  const UnitId ling = w.add(w.zerg, UnitTypes::Zerg_Zergling, 800, 500);
  const UnitId marine = w.add(w.terran, UnitTypes::Terran_Marine, 700, 500);
  // Holding position keeps the marine from walking, so the distance of 100 pixels stays the same
  // throughout.
  w.unit(marine).order = Orders::HoldPosition;
  w.run(1);
  w.command(ling, UnitCommandTypes::Burrow);
  ASSERT_TRUE(w.runUntil([&] { return w.unit(ling).burrowed; }, 40));
  EXPECT_EQ(w.unit(ling).order, Orders::Burrowed);
  const int full = UnitTypes::Zerg_Zergling.maxHitPoints() * kPointFp8;
  // The marine may have hit the zergling before it was fully burrowed. Restoring its hit points
  // makes later damage stand out.
  w.unit(ling).hitPointsFp8 = full;
  w.run(60);
  EXPECT_EQ(w.unit(ling).hitPointsFp8, full);

  // The turret contributes detection only, since its weapon hits air units. The damage waited for
  // next comes from the marine.
  w.add(w.terran, UnitTypes::Terran_Missile_Turret, 720, 600);
  ASSERT_TRUE(w.runUntil([&] { return w.unit(ling).hitPointsFp8 < full; }, 120));

  w.command(ling, UnitCommandTypes::Unburrow);
  ASSERT_TRUE(w.runUntil([&] { return !w.unit(ling).burrowed; }, 40));
}

TEST(Combat, GlaveWurmBouncesForAThirdThenANinth) {
  RulesWorld w;
  const UnitId muta = w.add(w.zerg, UnitTypes::Zerg_Mutalisk, 500, 420);
  const UnitId first = w.add(w.terran, UnitTypes::Terran_Marine, 500, 500);
  const UnitId second = w.add(w.terran, UnitTypes::Terran_Marine, 560, 500);
  const UnitId third = w.add(w.terran, UnitTypes::Terran_Marine, 620, 500);
  const UnitId beyond = w.add(w.terran, UnitTypes::Terran_Marine, 900, 500);
  w.run(1);
  w.command(muta, UnitCommandTypes::Attack_Unit, first);
  const int full = UnitTypes::Terran_Marine.maxHitPoints() * kPointFp8;
  ASSERT_TRUE(w.runUntil([&] { return w.unit(first).hitPointsFp8 < full; }, 30));
  // The hits are 9, 9 / 3 = 3 and 3 / 3 = 1 points. All three are read in the frame where the
  // first marine is hurt, so the bounces must land in that same frame.
  EXPECT_EQ(full - w.unit(first).hitPointsFp8, 9 * kPointFp8);
  EXPECT_EQ(full - w.unit(second).hitPointsFp8, 3 * kPointFp8);
  EXPECT_EQ(full - w.unit(third).hitPointsFp8, 1 * kPointFp8);
  // This marine is 280 pixels past the third and must stay unhurt.
  EXPECT_EQ(w.unit(beyond).hitPointsFp8, full);
}

TEST(Combat, LurkerSpinesHitEveryEnemyAlongTheirLine) {
  RulesWorld w;
  const UnitId lurker = w.add(w.zerg, UnitTypes::Zerg_Lurker, 400, 500);
  w.unit(lurker).burrowed = true;
  w.unit(lurker).order = Orders::Burrowed;
  const UnitId near = w.add(w.terran, UnitTypes::Terran_Marine, 500, 500);
  const UnitId behind = w.add(w.terran, UnitTypes::Terran_Marine, 560, 504);
  // Stands 60 pixels to the side of the line, while the marine at 560,504 is only 4 pixels off it
  // and is hit.
  const UnitId aside = w.add(w.terran, UnitTypes::Terran_Marine, 520, 560);
  // Burrowed, so that the marines cannot shoot it.
  const UnitId friendly = w.add(w.zerg, UnitTypes::Zerg_Drone, 530, 500);
  w.unit(friendly).burrowed = true;
  w.unit(friendly).order = Orders::Burrowed;
  const int marineFull = UnitTypes::Terran_Marine.maxHitPoints() * kPointFp8;
  // A running cooldown shows that the lurker has fired. It received no command, so it chose its
  // target itself.
  ASSERT_TRUE(w.runUntil([&] { return w.unit(lurker).groundWeaponCooldown > 0; }, 40));
  EXPECT_EQ(marineFull - w.unit(near).hitPointsFp8, 20 * kPointFp8);
  EXPECT_EQ(marineFull - w.unit(behind).hitPointsFp8, 20 * kPointFp8);
  EXPECT_EQ(w.unit(aside).hitPointsFp8, marineFull);
  EXPECT_EQ(w.unit(friendly).hitPointsFp8, UnitTypes::Zerg_Drone.maxHitPoints() * kPointFp8);
}

TEST(Combat, UphillShotsMissAboutHalfTheTime) {
  MapData map = MapData::blank(64, 64);
  // Raises every build tile from column 20 on. The marine in column 18 therefore shoots uphill at
  // the drone in column 21.
  for (int y = 0; y < 64; ++y)
    for (int x = 20; x < 64; ++x) map.groundHeight[static_cast<std::size_t>(y) * 64 + x] = 2;
  RulesWorld w(std::move(map), 9);
  const UnitId marine = w.add(w.terran, UnitTypes::Terran_Marine, 18 * 32, 500);
  const UnitId drone = w.add(w.zerg, UnitTypes::Zerg_Drone, 21 * 32, 500);
  const int full = UnitTypes::Zerg_Drone.maxHitPoints() * kPointFp8;
  w.run(1);
  int shots = 0;
  int hits = 0;
  for (int i = 0; i < 4000; ++i) {
    // Full hit points before each frame keep the drone alive for the whole sample and make any
    // drop the result of this frame alone.
    w.unit(drone).hitPointsFp8 = full;
    w.unit(drone).visibleTo = ~0u;  // the marine below cannot see up the cliff
    // The order and its target are written again each frame, so the marine keeps attacking
    // whatever it decided in the frame before.
    w.unit(marine).order = Orders::AttackUnit;
    w.unit(marine).orderTarget = drone;
    const int cooldownBefore = w.unit(marine).groundWeaponCooldown;
    w.run(1);
    // A cooldown that had run out and is now high again marks a shot, whether it hit or missed.
    // Counting damage alone would overlook the misses.
    if (cooldownBefore <= 1 && w.unit(marine).groundWeaponCooldown > 1) {
      ++shots;
      hits += w.unit(drone).hitPointsFp8 < full ? 1 : 0;
    }
  }
  // At about 15 frames a shot, 4000 frames give some 260 shots. Far fewer would make the rate
  // below too noisy to judge.
  ASSERT_GT(shots, 150);
  const double missRate = 1.0 - static_cast<double>(hits) / shots;
  // The expected rate is 120 / 256, about 0.47, so values from roughly 0.39 to 0.55 pass.
  EXPECT_NEAR(missRate, 120.0 / 256.0, 0.08);
}

TEST(Combat, ZergRegeneratesAPointEvery64Frames) {
  RulesWorld w;
  const UnitId ling = w.add(w.zerg, UnitTypes::Zerg_Zergling, 300, 300);
  // Starts well below the maximum, so that the regained point is not cut off by the limit.
  w.unit(ling).hitPointsFp8 = 10 * kPointFp8;
  w.run(64);
  EXPECT_EQ(w.unit(ling).hitPointsFp8, 11 * kPointFp8);
}

TEST(Combat, CooldownModifiers) {
  RulesWorld w;
  const UnitId ling = w.add(w.zerg, UnitTypes::Zerg_Zergling, 300, 300);
  const WeaponType claws = UnitTypes::Zerg_Zergling.groundWeapon();
  EXPECT_EQ(modifiedCooldown(w.world, w.unit(ling), claws), 8);
  w.player(w.zerg).upgradeLevel[UpgradeTypes::Adrenal_Glands.getID()] = 1;
  // With the upgrade, the cooldown of 8 falls to the lowest value the rules allow.
  EXPECT_EQ(modifiedCooldown(w.world, w.unit(ling), claws), kMinCooldown);
}

TEST(GameEnd, LosingTheLastBuildingDefeatsThePlayer) {
  RulesWorld w;
  const UnitId pool = w.add(w.zerg, UnitTypes::Zerg_Spawning_Pool, 300, 300);
  // Gives the other player a building of its own, so that only the loss of the pool can decide the
  // game.
  w.add(w.terran, UnitTypes::Terran_Supply_Depot, 1500, 1500);
  w.run(kTriggerFrames * 2);
  EXPECT_FALSE(gameDecided(w.world));
  w.world.killUnit(pool);
  // Runs a full trigger interval after the kill, so that the end check has a chance to see it.
  w.run(kTriggerFrames);
  EXPECT_TRUE(w.player(w.zerg).defeated);
  EXPECT_TRUE(w.player(w.terran).victorious);
  EXPECT_TRUE(gameDecided(w.world));
}

TEST(GameEnd, FrameLimitGoesToTheHigherKillAndRazingScore) {
  struct Case {
    int zergKills, zergRazing, terranKills, terranRazing;
    bool zergWins, terranWins;
  };
  // The sums decide: 100 against 90 goes to Zerg, 0 against 1 to Terran. 20 against 20 is a tie
  // even though the parts differ, and nobody wins.
  for (const Case c : {Case{100, 0, 50, 40, true, false}, Case{0, 0, 0, 1, false, true}, Case{10, 10, 20, 0, false, false}}) {
    RulesWorld w;
    w.player(w.zerg).killScore = c.zergKills;
    w.player(w.zerg).razingScore = c.zergRazing;
    w.player(w.terran).killScore = c.terranKills;
    w.player(w.terran).razingScore = c.terranRazing;
    decideByScore(w.world);
    SCOPED_TRACE(testing::Message() << c.zergKills << "+" << c.zergRazing << " vs " << c.terranKills << "+"
                                    << c.terranRazing);
    EXPECT_EQ(w.player(w.zerg).victorious, c.zergWins);
    EXPECT_EQ(w.player(w.terran).victorious, c.terranWins);
    // After a tie the game does not count as decided.
    EXPECT_EQ(gameDecided(w.world), c.zergWins || c.terranWins);
  }
}

}  // namespace
}  // namespace quorl::engine

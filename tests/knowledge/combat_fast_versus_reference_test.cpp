// The fast step against the plain one on many random armies: after every
// step both simulations must hold the same units, in the same order, with
// the same fields.

#include "combat_armies.h"
#include "combat_reference_simulation.h"

#include "knowledge/CombatSimulation.h"
#include "knowledge/TargetIndex.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace BWAPI;

namespace
{
#define QUORL_COMPARE_FIELD(field)                                                                            \
  if (!(a.field == b.field))                                                                                  \
    return ::testing::AssertionFailure() << "unit " << index << " (" << a.unitType << ") differs in " #field;

::testing::AssertionResult sameUnit(const SimUnit& a, const SimUnit& b, std::size_t index)
{
  QUORL_COMPARE_FIELD(x)
  QUORL_COMPARE_FIELD(y)
  QUORL_COMPARE_FIELD(health)
  QUORL_COMPARE_FIELD(maxHealth)
  QUORL_COMPARE_FIELD(armor)
  QUORL_COMPARE_FIELD(shields)
  QUORL_COMPARE_FIELD(maxShields)
  QUORL_COMPARE_FIELD(shieldArmor)
  QUORL_COMPARE_FIELD(speed)
  QUORL_COMPARE_FIELD(speedSquared)
  QUORL_COMPARE_FIELD(flying)
  QUORL_COMPARE_FIELD(elevation)
  QUORL_COMPARE_FIELD(groundDamage)
  QUORL_COMPARE_FIELD(groundCooldown)
  QUORL_COMPARE_FIELD(groundMaxRange)
  QUORL_COMPARE_FIELD(groundMinRange)
  QUORL_COMPARE_FIELD(groundDamageType)
  QUORL_COMPARE_FIELD(airDamage)
  QUORL_COMPARE_FIELD(airCooldown)
  QUORL_COMPARE_FIELD(airMaxRange)
  QUORL_COMPARE_FIELD(airMinRange)
  QUORL_COMPARE_FIELD(airDamageType)
  QUORL_COMPARE_FIELD(unitType)
  QUORL_COMPARE_FIELD(unitSize)
  QUORL_COMPARE_FIELD(isOrganic)
  QUORL_COMPARE_FIELD(healedThisStep)
  QUORL_COMPARE_FIELD(bunkerMarines)
  QUORL_COMPARE_FIELD(cooldownRemaining)
  QUORL_COMPARE_FIELD(record)
  QUORL_COMPARE_FIELD(stockValue)
  return ::testing::AssertionSuccess();
}
#undef QUORL_COMPARE_FIELD

::testing::AssertionResult sameSide(const std::vector<SimUnit>& fast, const std::vector<SimUnit>& plain,
                                    const char* name)
{
  if (fast.size() != plain.size())
    return ::testing::AssertionFailure() << name << " has " << fast.size() << " units, expected " << plain.size();
  for (std::size_t i = 0; i < fast.size(); ++i)
  {
    ::testing::AssertionResult same = sameUnit(fast[i], plain[i], i);
    if (!same)
      return same << " on " << name;
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult sameSimulation(const CombatSimulation& fast, const CombatSimulation& plain)
{
  if (fast.changed != plain.changed)
    return ::testing::AssertionFailure() << "changed is " << fast.changed << ", expected " << plain.changed;
  ::testing::AssertionResult a = sameSide(fast.sideA, plain.sideA, "sideA");
  if (!a)
    return a;
  return sameSide(fast.sideB, plain.sideB, "sideB");
}

struct Matchup
{
  const char* name;
  const std::vector<UnitType>& (*ownTypes)();
  const std::vector<UnitType>& (*enemyTypes)();
  int minimumCount;
  int maximumCount;
  int spread;
  // Distance between the two armies' centers.
  int gap;
  // Where the own army stands.
  Position center = Position(1000, 1000);
  // When not 0, every unit is snapped to a lattice of this pitch, so that
  // many targets are equally near.
  int lattice = 0;
};

void snapToLattice(std::vector<SimUnit>& side, int pitch)
{
  if (pitch == 0)
    return;
  for (SimUnit& unit : side)
  {
    unit.x -= unit.x % pitch;
    unit.y -= unit.y % pitch;
  }
}

// Units may come in marked as healed in the step: a caller's own step may
// have healed them.
void markSomeHealed(std::vector<SimUnit>& side, std::mt19937& random)
{
  std::uniform_int_distribution<int> percent(1, 100);
  for (SimUnit& unit : side)
    unit.healedThisStep = percent(random) <= 10;
}

std::ostream& operator<<(std::ostream& out, const Matchup& matchup)
{
  return out << matchup.name;
}

UpgradeLevels randomLevels(std::mt19937& random)
{
  UpgradeLevels levels;
  std::uniform_int_distribution<int> level(0, 3);
  for (int id = 0; id <= 62; ++id)
    levels[UpgradeType(id)] = level(random) == 3 ? level(random) : 0;
  return levels;
}

class FastVersusReference : public ::testing::TestWithParam<Matchup>
{
};

TEST_P(FastVersusReference, EveryStepMatchesThePlainScan)
{
  const Matchup& matchup = GetParam();
  constexpr unsigned seeds = 40;
  for (unsigned seed = 1; seed <= seeds; ++seed)
  {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> count(matchup.minimumCount, matchup.maximumCount);
    RecordStore store;
    CombatSimulation fast;
    const Position center = matchup.center;
    const ArmyShape own{center, matchup.spread, true};
    const ArmyShape enemy{Position(center.x + matchup.gap, center.y + matchup.gap / 3), matchup.spread, true};
    addArmy(fast.sideA, store, matchup.ownTypes(), count(random), own, random, randomLevels(random));
    addArmy(fast.sideB, store, matchup.enemyTypes(), count(random), enemy, random, randomLevels(random));
    snapToLattice(fast.sideA, matchup.lattice);
    snapToLattice(fast.sideB, matchup.lattice);
    markSomeHealed(fast.sideA, random);
    markSomeHealed(fast.sideB, random);
    CombatSimulation plain = fast;

    for (int step = 0; step < CombatSimulation::maxSteps; ++step)
    {
      SCOPED_TRACE("step " + std::to_string(step));
      fast.changed = plain.changed = false;
      fast.step();
      referenceStep(plain);
      ASSERT_TRUE(sameSimulation(fast, plain));
    }
  }
}

TEST_P(FastVersusReference, RunMatchesThePlainRun)
{
  const Matchup& matchup = GetParam();
  for (unsigned seed = 100; seed < 110; ++seed)
  {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> count(matchup.minimumCount, matchup.maximumCount);
    RecordStore store;
    CombatSimulation fast;
    const Position center(matchup.center.x + 2000, matchup.center.y - 500);
    addArmy(fast.sideA, store, matchup.ownTypes(), count(random), {center, matchup.spread, true}, random);
    addArmy(fast.sideB, store, matchup.enemyTypes(), count(random),
            {Position(center.x - matchup.gap, center.y + matchup.gap), matchup.spread, true}, random);
    snapToLattice(fast.sideA, matchup.lattice);
    snapToLattice(fast.sideB, matchup.lattice);
    CombatSimulation plain = fast;
    fast.run();
    referenceRun(plain);
    ASSERT_TRUE(sameSimulation(fast, plain));
  }
}

// Every way of measuring packed lanes the machine offers, on armies large
// enough to be packed, with ties from a lattice and bunkers that append.
TEST(FastVersusReference, EveryLaneScanMatchesThePlainRun)
{
  const std::vector<LaneScanKind> kinds = availableLaneScans();
  for (const LaneScanKind kind : kinds)
  {
    SCOPED_TRACE("scan kind " + std::to_string(static_cast<int>(kind)));
    useLaneScan(kind);
    for (unsigned seed = 200; seed < 206; ++seed)
    {
      std::mt19937 random(seed);
      RecordStore store;
      CombatSimulation fast;
      addArmy(fast.sideA, store, zergArmyTypes(), 60 + static_cast<int>(seed % 3) * 40,
              {Position(1200, 900), 200, true}, random);
      addArmy(fast.sideB, store, seed % 2 == 0 ? terranBioTypes() : mixedAirTypes(), 90,
              {Position(1400, 1000), 200, true}, random);
      snapToLattice(fast.sideA, 16);
      snapToLattice(fast.sideB, 16);
      CombatSimulation plain = fast;
      fast.run();
      referenceRun(plain);
      EXPECT_TRUE(sameSimulation(fast, plain)) << "seed " << seed;
    }
  }
  useLaneScan(kinds.back());
}

// The zergling at one corner of its side's box stands as near to the first
// marine as to the second, which is nearer to every other corner: the first
// must stay a target it can pick, in every way of scanning.
TEST(FastVersusReference, TargetsTiedAtACornerOfTheSearchersStayPickable)
{
  const std::vector<LaneScanKind> kinds = availableLaneScans();
  for (const LaneScanKind kind : kinds)
  {
    SCOPED_TRACE("scan kind " + std::to_string(static_cast<int>(kind)));
    useLaneScan(kind);
    RecordStore store;
    CombatSimulation fast;
    for (const Position corner : {Position(1000, 1000), Position(1100, 1000), Position(1000, 1100), Position(1100, 1100)})
      fast.sideA.push_back(simUnit(store, UnitTypes::Zerg_Zergling, corner.x, corner.y));
    for (int i = 0; i < 60; ++i)
      fast.sideA.push_back(simUnit(store, UnitTypes::Zerg_Zergling, 1050, 1050));
    // 42500 squared pixels from (1100, 1100) each; the second is nearer to
    // the other three corners.
    fast.sideB.push_back(simUnit(store, UnitTypes::Terran_Marine, 1306, 1108));
    fast.sideB.push_back(simUnit(store, UnitTypes::Terran_Marine, 1300, 1050));
    for (int i = 0; i < 100; ++i)
      fast.sideB.push_back(simUnit(store, UnitTypes::Terran_Marine, 1900 + i % 10 * 8, 1000 + i / 10 * 8));
    CombatSimulation plain = fast;
    fast.step();
    referenceStep(plain);
    EXPECT_TRUE(sameSimulation(fast, plain));
  }
  useLaneScan(kinds.back());
}

// Stacked armies are what the production planner's copies of stillSim hold;
// lattices make many targets equally near; wide gaps and huge spreads leave
// the packed coordinate range, or just fit it from one origin for both
// sides; medics beside regrowing units read health
// that other units recover; armies at the map corner stand at negative
// coordinates; large armies fill many packed lanes of both layers; small
// armies hit the edges of empty and single-unit sides.
INSTANTIATE_TEST_SUITE_P(
  Armies, FastVersusReference,
  ::testing::Values(Matchup{"ZergVersusBio", zergArmyTypes, terranBioTypes, 20, 120, 200, 300},
                    Matchup{"ZergVersusGateway", zergArmyTypes, protossGatewayTypes, 20, 120, 150, 250},
                    Matchup{"AirVersusAir", mixedAirTypes, mixedAirTypes, 10, 80, 250, 200},
                    Matchup{"BioVersusAir", terranBioTypes, mixedAirTypes, 10, 80, 120, 150},
                    Matchup{"Mingled", zergArmyTypes, terranBioTypes, 30, 150, 300, 0},
                    Matchup{"MedicsAmongRegrowers", medicsAmongRegrowingTypes, protossGatewayTypes, 10, 90, 150, 60},
                    Matchup{"Stacked", zergArmyTypes, terranBioTypes, 10, 100, 0, 120},
                    Matchup{"StackedOnOnePoint", protossGatewayTypes, zergArmyTypes, 5, 60, 0, 0},
                    Matchup{"WideApart", zergArmyTypes, protossGatewayTypes, 5, 40, 300, 17000},
                    Matchup{"FarApartInOneRange", terranBioTypes, zergArmyTypes, 20, 60, 150, 7800},
                    Matchup{"Small", terranBioTypes, zergArmyTypes, 0, 4, 60, 40},
                    Matchup{"Lattice", zergArmyTypes, terranBioTypes, 40, 150, 200, 160, Position(1000, 1000), 32},
                    Matchup{"LatticeAir", mixedAirTypes, zergArmyTypes, 40, 120, 150, 96, Position(1000, 1000), 16},
                    Matchup{"MapCorner", zergArmyTypes, protossGatewayTypes, 40, 120, 150, 60, Position(20, 20)},
                    Matchup{"Huge", zergArmyTypes, terranBioTypes, 150, 250, 250, 200},
                    Matchup{"SpreadPastPackedRange", mixedAirTypes, terranBioTypes, 40, 80, 16300, 300}),
  [](const ::testing::TestParamInfo<Matchup>& info) { return std::string(info.param.name); });
} // namespace

// Commands: each goes through the platform's client-side check first; a
// refused one answers false, changes nothing and sets getLastError; an
// accepted one shows at once (last command, order, money, supply) and takes
// effect in the game after the latency.
#include "RecordingModule.h"
#include "Scenario.h"

#include <gtest/gtest.h>

#include <functional>

namespace quorl::engine {
namespace {

using namespace BWAPI;

// A Zerg base: hatchery (0), two larvae (1, 2), a drone (3), an overlord (4);
// and a Terran marine (5) next to it.
class CommandsTest : public ::testing::Test {
 protected:
  // Builds a new game and sets both player indexes, so it must run before unit() is used. The
  // order of the unit calls is the numbering the tests rely on: putting a unit in between would
  // shift every number after it.
  std::unique_ptr<ScenarioRun> startBase(int minerals, int latency = 2) {
    Scenario scenario(Scenario::flatMap(32, 32));
    scenario.latency(latency);
    me_ = scenario.player("Me", Races::Zerg);
    foe_ = scenario.player("Foe", Races::Terran);
    scenario.money(me_, minerals, minerals);
    scenario.unit(me_, UnitTypes::Zerg_Hatchery, Position(160, 144));
    scenario.unit(me_, UnitTypes::Zerg_Larva, Position(140, 180));
    scenario.unit(me_, UnitTypes::Zerg_Larva, Position(170, 180));
    scenario.unit(me_, UnitTypes::Zerg_Drone, Position(260, 200));
    scenario.unit(me_, UnitTypes::Zerg_Overlord, Position(300, 300));
    scenario.unit(foe_, UnitTypes::Terran_Marine, Position(330, 200));
    return scenario.start();
  }
  // Turns a scenario number into the engine's id and then into the handle seen by the Zerg player,
  // for the enemy marine too.
  Unit unit(ScenarioRun& run, int number) { return run.view(me_).getUnit(run.unitId(number)); }

  int me_ = 0;
  int foe_ = 0;
};

// The money is part of each case so that only the intended reason can apply: the missing den is
// tried with 500 minerals, which rules out a refusal for lack of them.
struct Refusal {
  const char* name;
  int minerals;
  std::function<bool(Game&, Unitset&)> issue;
  Error expected;
};

class RefusedCommandTest : public CommandsTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusedCommandTest, AnswersFalseSetsTheErrorAndChangesNothing) {
  const Refusal& c = GetParam();
  auto run = startBase(c.minerals);
  GameView& view = run->actAs(me_);
  Unitset units;
  for (int number = 0; number < 6; ++number) units.insert(unit(*run, number));
  // Taken before the command, because the view would show a deduction at once.
  const int mineralsBefore = view.self()->minerals();

  EXPECT_FALSE(c.issue(view, units));
  EXPECT_EQ(view.getLastError(), c.expected);
  // Three places must stay untouched: the queue to the game, the player's visible money and the
  // last command of each unit. The game is not stepped, so a wrong early change cannot be covered
  // up by a later update.
  EXPECT_TRUE(run->world().pendingCommands().empty());
  EXPECT_EQ(view.self()->minerals(), mineralsBefore);
  for (Unit member : units) EXPECT_EQ(member->getLastCommand().getType(), UnitCommandTypes::None);
}

// The cases have no run to ask for ids, so they take a unit's id to equal its scenario number.
Unit byId(Game& game, int id) { return game.getUnit(id); }

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedCommandTest,
    ::testing::Values(
        Refusal{"enemyUnit", 50, [](Game& g, Unitset&) { return byId(g, 5)->move(Position(10, 10)); },
                Errors::Unit_Not_Owned},
        Refusal{"noMinerals", 0, [](Game& g, Unitset&) { return byId(g, 1)->morph(UnitTypes::Zerg_Drone); },
                Errors::Insufficient_Minerals},
        Refusal{"missingDen", 500, [](Game& g, Unitset&) { return byId(g, 1)->morph(UnitTypes::Zerg_Hydralisk); },
                Errors::Insufficient_Tech},
        Refusal{"droneIntoZergling", 500,
                [](Game& g, Unitset&) { return byId(g, 3)->morph(UnitTypes::Zerg_Zergling); },
                Errors::Incompatible_UnitType},
        Refusal{"overlordBurrows", 500, [](Game& g, Unitset&) { return byId(g, 4)->burrow(); },
                Errors::Incompatible_UnitType}),
    [](const auto& info) { return std::string(info.param.name); });

// The command is given on frame 3. With a latency of 2, one step later the world has not taken it
// up and after the second it has; with 5, the same happens after four steps and the fifth.
TEST_F(CommandsTest, AnAcceptedMoveShowsAtOnceAndReachesTheGameAfterTheLatency) {
  for (const int latency : {2, 5}) {
    SCOPED_TRACE(latency);
    auto run = startBase(50, latency);
    // Moving off frame 0 makes the expected command frame of 3 differ from a default value.
    run->step(3);
    GameView& view = run->actAs(me_);
    Unit drone = unit(*run, 3);
    const UnitId id = run->unitId(3);
    ASSERT_TRUE(drone->move(Position(600, 600))) << view.getLastError();
    EXPECT_EQ(view.getLastError(), Errors::None);
    EXPECT_EQ(drone->getLastCommand().getType(), UnitCommandTypes::Move);
    EXPECT_EQ(drone->getLastCommand().getTargetPosition(), Position(600, 600));
    EXPECT_EQ(drone->getLastCommandFrame(), 3);
    EXPECT_EQ(drone->getOrder(), Orders::Move);
    EXPECT_EQ(drone->getTargetPosition(), Position(600, 600));
    EXPECT_FALSE(drone->isIdle());
    EXPECT_EQ(view.getLatencyFrames(), latency);

    run->step(latency - 1);
    // The world holds the real order and the view the predicted one; until the latency has passed
    // they must differ.
    EXPECT_NE(run->world().unit(id).order, Orders::Move);
    EXPECT_EQ(drone->getOrder(), Orders::Move);
    run->step(1);
    EXPECT_EQ(run->world().unit(id).order, Orders::Move);
    // Still the frame on which the command was given, not the one on which it took effect.
    EXPECT_EQ(drone->getLastCommandFrame(), 3);
  }
}

// 50 minerals pay for exactly one drone, so the second larva's morph has to fail on the predicted
// balance even though the world still holds all 50.
TEST_F(CommandsTest, MoneyAndSupplyOfAMorphShowAtOnceSoTheyCannotBeSpentTwice) {
  auto run = startBase(50);
  GameView& view = run->actAs(me_);
  Player self = view.self();
  Unit first = unit(*run, 1);
  Unit second = unit(*run, 2);
  const int supplyBefore = self->supplyUsed();

  ASSERT_TRUE(first->morph(UnitTypes::Zerg_Drone));
  EXPECT_EQ(self->minerals(), 0);
  // Supply is counted in halves, so one drone adds 2.
  EXPECT_EQ(self->supplyUsed(), supplyBefore + 2);
  EXPECT_EQ(first->getType(), UnitTypes::Zerg_Egg);
  EXPECT_EQ(first->getBuildType(), UnitTypes::Zerg_Drone);
  EXPECT_TRUE(first->isMorphing());
  EXPECT_EQ(self->allUnitCount(UnitTypes::Zerg_Egg), 1);
  EXPECT_EQ(self->allUnitCount(UnitTypes::Zerg_Larva), 1);
  EXPECT_FALSE(second->morph(UnitTypes::Zerg_Drone));
  EXPECT_EQ(view.getLastError(), Errors::Insufficient_Minerals);
  EXPECT_EQ(run->world().player(me_).minerals, 50);

  // Now the world makes the payment itself. The view must drop its own deduction at that point, or
  // the cost would be counted twice.
  run->step(2);
  EXPECT_EQ(run->world().player(me_).minerals, 0);
  EXPECT_EQ(run->world().unit(run->unitId(1)).type, UnitTypes::Zerg_Egg);
  EXPECT_EQ(self->minerals(), 0);
  EXPECT_EQ(self->supplyUsed(), supplyBefore + 2);
  EXPECT_EQ(first->getType(), UnitTypes::Zerg_Egg);
}

TEST_F(CommandsTest, ATrainOrderToAHatcheryGoesToOneOfItsLarvae) {
  auto run = startBase(50);
  GameView& view = run->actAs(me_);
  Unit hatchery = unit(*run, 0);
  ASSERT_EQ(hatchery->getLarva().size(), 2U);
  ASSERT_TRUE(hatchery->train(UnitTypes::Zerg_Drone));
  // The command is recorded on the larva as a morph and the hatchery keeps none, so code looking
  // at the hatchery's last command will not find it.
  EXPECT_EQ(hatchery->getLastCommand().getType(), UnitCommandTypes::None);
  EXPECT_EQ(unit(*run, 1)->getLastCommand().getType(), UnitCommandTypes::Morph);
  EXPECT_EQ(unit(*run, 1)->getLastCommand().getUnitType(), UnitTypes::Zerg_Drone);
  EXPECT_EQ(view.self()->minerals(), 0);
}

TEST_F(CommandsTest, TheEnemyDoesNotSeeThePlayersMoneyOrSupply) {
  auto run = startBase(50);
  Player mine = run->view(foe_).enemy();
  EXPECT_EQ(mine->minerals(), 0);
  EXPECT_EQ(mine->supplyTotal(), 0);
  // The player's own view shows 50, so the zeros above come from hiding and not from an empty
  // account.
  EXPECT_EQ(run->view(me_).self()->minerals(), 50);
}

}  // namespace
}  // namespace quorl::engine

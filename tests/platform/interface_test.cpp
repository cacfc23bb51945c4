/*
 * Covers three small parts of the BWAPI interface: per-unit client data, event objects and module
 * callbacks. Client data is checked on single units and through a set, events through their
 * factories and accessors, and callbacks through a base-class reference.
 */
#include "fakes/FakeGame.h"
#include "fakes/FakeUnit.h"

#include <BWAPI.h>

#include <gtest/gtest.h>

namespace
{
using namespace BWAPI;
using quorl::test::FakeGame;
using quorl::test::FakeUnit;

TEST(ClientInfo, KeepsPointersAndIntegersPerKey)
{
  FakeUnit unit(UnitTypes::Zerg_Drone, Position(10, 10));
  int marker = 0;
  EXPECT_EQ(nullptr, unit.getClientInfo());
  unit.setClientInfo(&marker);
  // Stored under key 3, this leaves the pointer in the default slot untouched; a key that was
  // never set reads as null.
  unit.setClientInfo(-42, 3);
  EXPECT_EQ(&marker, unit.getClientInfo<int*>());
  EXPECT_EQ(-42, unit.getClientInfo<int>(3));
  EXPECT_EQ(nullptr, unit.getClientInfo(1));
  unit.setClientInfo(nullptr);
  EXPECT_EQ(nullptr, unit.getClientInfo());

  FakeUnit other(UnitTypes::Zerg_Drone, Position(20, 20));
  Unitset both;
  both.insert(&unit);
  both.insert(&other);
  // Setting on the set writes the value to each member, so both units answer 7 under key 2.
  both.setClientInfo(7, 2);
  EXPECT_EQ(7, unit.getClientInfo<int>(2));
  EXPECT_EQ(7, other.getClientInfo<int>(2));
}

TEST(Events, FactoriesFillWhatTheirKindCarries)
{
  FakeUnit unit(UnitTypes::Zerg_Drone, Position(10, 10));
  const Event morph = Event::UnitMorph(&unit);
  EXPECT_EQ(EventType::UnitMorph, morph.getType());
  EXPECT_EQ(&unit, morph.getUnit());
  EXPECT_EQ(nullptr, morph.getPlayer());

  const Event end = Event::MatchEnd(true);
  EXPECT_EQ(EventType::MatchEnd, end.getType());
  EXPECT_TRUE(end.isWinner());

  const Event text = Event::SendText("gg");
  EXPECT_EQ("gg", text.getText());
  EXPECT_EQ(EventType::SendText, text.getType());

  const Event nuke = Event::NukeDetect(Position(5, 6));
  EXPECT_EQ(Position(5, 6), nuke.getPosition());
  EXPECT_EQ(Positions::None, morph.getPosition());

  EXPECT_EQ(Event::UnitMorph(&unit), morph);
  // Same unit, different kind: equality has to compare the kind as well.
  EXPECT_FALSE(Event::UnitShow(&unit) == morph);
  Event blank;
  EXPECT_EQ(EventType::None, blank.getType());
  // Null text is accepted and reads back as an empty string.
  blank.setText(nullptr);
  EXPECT_EQ("", blank.getText());
}

// Overrides a single callback, leaving the others to the base class defaults.
class RecordingModule : public AIModule
{
public:
  void onUnitMorph(Unit unit) override { morphed = unit; }
  Unit morphed = nullptr;
};

TEST(AIModuleCallbacks, DefaultsDoNothingAndOverridesAreCalledThroughTheBase)
{
  FakeUnit unit(UnitTypes::Zerg_Drone, Position(10, 10));
  RecordingModule recording;
  AIModule& module = recording;
  module.onStart();
  module.onFrame();
  module.onUnitShow(&unit);
  module.onEnd(false);
  // Still null, so none of the default callbacks above ended up in the override.
  EXPECT_EQ(nullptr, recording.morphed);
  module.onUnitMorph(&unit);
  EXPECT_EQ(&unit, recording.morphed);
}
} // namespace

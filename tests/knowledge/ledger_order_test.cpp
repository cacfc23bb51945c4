// Orders, tie-breaks and radii of the ledger and its queries, on records built
// from types and keyed by stand-in handles that are never dereferenced.
#include "knowledge/LedgerQueries.h"
#include "knowledge/UnitLedger.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <vector>

using namespace BWAPI;

namespace
{
// Supplies records without a running game. Each index serves as both handle and unit id, so a list
// of ids shows directly the order in which the ledger holds its handles.
class LedgerOrderTest : public testing::Test
{
protected:
  // Handles ordered as their indices: addresses within one array.
  Unit handle(int index) { return reinterpret_cast<Unit>(&arena[static_cast<std::size_t>(index)]); }

  // The type fills in the record first and the fields set here then override it. Passing false for
  // trusted makes a stale record, whose position is remembered but no longer believed.
  UnitRecord record(int index, UnitType type, Position at, bool trusted = true)
  {
    UnitRecord r(type);
    r.unit = handle(index);
    r.unitId = index;
    r.position = at;
    r.positionValid = trusted;
    return r;
  }

  // Lists the ids as the ledger iterates them and does not sort, so comparing the result checks
  // order as well as membership.
  std::vector<int> idsOf(const UnitLedger& ledger)
  {
    std::vector<int> ids;
    for (const UnitRecord& r : ledger)
      ids.push_back(r.unitId);
    return ids;
  }

  // Only the addresses of these bytes matter. Indices must stay within 0 to 63, and one common
  // array is what gives the handles a defined order.
  std::array<char, 64> arena{};
};

TEST_F(LedgerOrderTest, RecordsIterateInHandleOrderWhateverTheInsertionOrder)
{
  UnitLedger ledger;
  // Index 1 comes twice, so six insertions leave five records.
  for (int index : {5, 1, 9, 3, 7, 1})
    ledger.insert(record(index, UnitTypes::Zerg_Zergling, Position(index, 0)));
  EXPECT_EQ(idsOf(ledger), (std::vector<int>{1, 3, 5, 7, 9}));
  ASSERT_NE(ledger.find(handle(7)), nullptr);
  EXPECT_EQ(ledger.find(handle(7))->unitId, 7);
  EXPECT_EQ(ledger.find(handle(2)), nullptr);
  ledger.erase(handle(5));
  // Handle 6 was never inserted: erasing an absent unit must change nothing.
  ledger.erase(handle(6));
  EXPECT_EQ(idsOf(ledger), (std::vector<int>{1, 3, 7, 9}));
}

TEST_F(LedgerOrderTest, InsertNeverOverwritesAKnownUnit)
{
  UnitLedger ledger;
  ledger.insert(record(2, UnitTypes::Zerg_Zergling, Position(10, 10)));
  // Same handle, different type and position: the insertion is ignored as a whole, so the zergling
  // stays.
  ledger.insert(record(2, UnitTypes::Zerg_Hydralisk, Position(99, 99)));
  ASSERT_EQ(ledger.size(), 1u);
  EXPECT_EQ(ledger.find(handle(2))->type, UnitTypes::Zerg_Zergling);
}

TEST_F(LedgerOrderTest, MergeKeepsTheFirstLedgersRecord)
{
  UnitLedger first;
  first.insert(record(2, UnitTypes::Zerg_Overlord, Position(1, 1)));
  first.insert(record(6, UnitTypes::Zerg_Drone, Position(1, 1)));
  UnitLedger second;
  second.insert(record(1, UnitTypes::Zerg_Drone, Position(2, 2)));
  second.insert(record(2, UnitTypes::Zerg_Drone, Position(2, 2)));
  second.insert(record(8, UnitTypes::Zerg_Drone, Position(2, 2)));
  const UnitLedger merged = merge(first, second);
  EXPECT_EQ(idsOf(merged), (std::vector<int>{1, 2, 6, 8}));
  EXPECT_EQ(merged.find(handle(2))->type, UnitTypes::Zerg_Overlord);
  // Drones 1, 6 and 8 make three workers. Had the second ledger's record of unit 2 won, the count
  // would be 4.
  EXPECT_EQ(merged.workerCount, 3) << "the merge is summarized";
}

TEST_F(LedgerOrderTest, RadiusSelectionIsInclusiveAndSkipsStalePositions)
{
  UnitLedger ledger;
  ledger.insert(record(1, UnitTypes::Zerg_Drone, Position(100, 100)));
  ledger.insert(record(2, UnitTypes::Zerg_Drone, Position(130, 140)));        // 50 away
  // The offset (30, 41) is about 50.8 long. Radius 50 must leave it out, so this selection may not
  // compare truncated distances as the closest search does.
  ledger.insert(record(3, UnitTypes::Zerg_Zergling, Position(130, 141)));     // just over 50
  ledger.insert(record(4, UnitTypes::Zerg_Drone, Position(100, 100), false)); // stale, on p
  ledger.insert(record(5, UnitTypes::Zerg_Zergling, Position(70, 60)));       // 50 away
  const Position p(100, 100);
  struct Row
  {
    int radius;
    std::vector<int> ids;
  };
  // A radius of 0 still selects the record exactly on p, while negative radii select nothing.
  // INT_MIN is the extreme case, since neither its negation nor its square fits an int.
  const Row rows[] = {{50, {1, 2, 5}}, {49, {1}}, {0, {1}}, {-1, {}}, {INT_MIN, {}}, {51, {1, 2, 3, 5}}};
  for (const Row& row : rows)
  {
    SCOPED_TRACE(row.radius);
    EXPECT_EQ(idsOf(unitsInRadius(ledger, p, row.radius)), row.ids);
  }
  // Within 51 the drones 1 and 2 are dropped by type, and zerglings 3 and 5 remain in handle
  // order.
  EXPECT_EQ(idsOf(unitsOfTypeInRadius(ledger, UnitTypes::Zerg_Zergling, p, 51)), (std::vector<int>{3, 5}));
}

TEST_F(LedgerOrderTest, ClosestSearchKeepsTheLastOfEqualDistancesAndAcceptsTheMaximum)
{
  UnitLedger ledger;
  ledger.insert(record(1, UnitTypes::Zerg_Zergling, Position(130, 140))); // 50
  ledger.insert(record(2, UnitTypes::Zerg_Zergling, Position(70, 60)));   // 50
  // This record is stale and the next is a drone only 1 pixel from p. Neither may win, however
  // close it is.
  ledger.insert(record(3, UnitTypes::Zerg_Zergling, Position(100, 150), false));
  ledger.insert(record(4, UnitTypes::Zerg_Drone, Position(100, 101)));
  ledger.insert(record(5, UnitTypes::Zerg_Zergling, Position(150, 100))); // 50
  const Position p(100, 100);
  const UnitRecord* closest = closestOfType(ledger, UnitTypes::Zerg_Zergling, p, 50);
  ASSERT_NE(closest, nullptr);
  // Units 1, 2 and 5 all lie at 50, and the last in handle order wins. The limit of 50 is itself
  // accepted, while 49 finds nothing.
  EXPECT_EQ(closest->unitId, 5);
  EXPECT_EQ(closestOfType(ledger, UnitTypes::Zerg_Zergling, p, 49), nullptr);
  EXPECT_EQ(closestOfType(UnitLedger(), UnitTypes::Zerg_Zergling, p, 999999), nullptr);
  // Distances are truncated before comparing: 50.99 ties with 50.
  ledger.insert(record(6, UnitTypes::Zerg_Zergling, Position(150, 110)));
  EXPECT_EQ(closestOfType(ledger, UnitTypes::Zerg_Zergling, p, 60)->unitId, 6);
}

TEST_F(LedgerOrderTest, AnyInBoxIsStrictAndIgnoresTrust)
{
  UnitLedger ledger;
  ledger.insert(record(1, UnitTypes::Zerg_Drone, Position(110, 100), false));
  // The drone is 10 pixels away in x. A box reaching 11 holds it and one reaching 10 does not,
  // since the edge is excluded. The record is stale, yet it counts.
  EXPECT_TRUE(anyInBox(ledger, Position(100, 100), 11));
  EXPECT_FALSE(anyInBox(ledger, Position(100, 100), 10));
  EXPECT_FALSE(anyInBox(UnitLedger(), Position(100, 100), 1000));
}

TEST_F(LedgerOrderTest, TypeTotalsCountEggsAsTwoOfWhatTheyHatch)
{
  UnitLedger ledger;
  for (int index = 0; index < 3; ++index)
    ledger.insert(record(index, UnitTypes::Zerg_Drone, Position(10, 10)));
  UnitRecord egg = record(3, UnitTypes::Zerg_Egg, Position(10, 10));
  // The egg is made to hatch drones, so it adds two to the drone count while still counting once
  // as an egg.
  egg.buildType = UnitTypes::Zerg_Drone;
  ledger.insert(egg);
  UnitRecord hurt = record(4, UnitTypes::Zerg_Drone, Position(10, 10));
  hurt.currentValue = 40;
  ledger.insert(hurt);
  // Three healthy drones, two from the egg and the hurt one make 3 + 2 + 1 = 6.
  EXPECT_EQ(countOfType(UnitTypes::Zerg_Drone, ledger), 6);
  EXPECT_EQ(countOfType(UnitTypes::Zerg_Egg, ledger), 1);
  EXPECT_EQ(countOfType(UnitTypes::Zerg_Zergling, ledger), 0);
  // Value follows each record's current value: 3 * 100 + 40 = 340. The egg adds nothing here,
  // unlike in the count, and its own value of 2 appears only under its own type.
  EXPECT_EQ(valueOfType(UnitTypes::Zerg_Drone, ledger), 340);
  EXPECT_EQ(valueOfType(UnitTypes::Zerg_Egg, ledger), 2);
}
} // namespace

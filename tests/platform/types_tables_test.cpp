// Every property of every id, as the type classes answer it, against the CSV
// tables read afresh at test time.
#include <BWAPI/BulletType.h>
#include <BWAPI/DamageType.h>
#include <BWAPI/Error.h>
#include <BWAPI/ExplosionType.h>
#include <BWAPI/GameType.h>
#include <BWAPI/Order.h>
#include <BWAPI/PlayerType.h>
#include <BWAPI/Race.h>
#include <BWAPI/TechType.h>
#include <BWAPI/UnitCommandType.h>
#include <BWAPI/UnitSizeType.h>
#include <BWAPI/UnitType.h>
#include <BWAPI/UpgradeType.h>
#include <BWAPI/WeaponType.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace BWAPI;

namespace
{
  // Cuts the text at each separator, keeping empty fields: "4,,x" gives "4", "" and "x". Empty
  // text gives no fields at all. There is no quoting, so a cell must not contain the separator
  // itself.
  std::vector<std::string> split(const std::string &text, char separator)
  {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(text);
    while (std::getline(in, field, separator))
      fields.push_back(field);
    // getline reports no field after a final separator, so "1,Stop," would yield two fields
    // instead of three. The empty last cell is added here; without it a row ending in an empty
    // cell would be shorter than the header and fail the size assertion in the row test.
    if (!text.empty() && text.back() == separator)
      fields.emplace_back();
    return fields;
  }

  // The header and data lines of one table as raw text. A row's position in rows is taken to be
  // its id, and a cell is found by the index of its name in columns.
  struct Csv
  {
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
  };

  // An unreadable file raises no error here: the loop ends at once and the result is empty, which
  // the fixture's SetUp turns into a failure. Blank lines before the header are passed over,
  // because they leave columns empty; a blank line after it becomes a row without fields.
  Csv readCsv(const std::string &file)
  {
    std::ifstream in(std::string(QUORL_TYPE_DATA_DIR) + "/" + file);
    Csv csv;
    std::string line;
    while (std::getline(in, line))
    {
      // Files may have CRLF line ends, and getline removes only the newline. A carriage return
      // left behind would stick to the last column name and to the last cell of each row, so
      // neither would match.
      if (!line.empty() && line.back() == '\r')
        line.pop_back();
      if (csv.columns.empty())
        csv.columns = split(line, ',');
      else
        csv.rows.push_back(split(line, ','));
    }
    return csv;
  }

  std::string flag(bool value) { return value ? "1" : "0"; }

  // Joins the names with semicolons, ordered by id, so that the text does not depend on the order
  // in which the set is iterated. An empty set gives "", which matches an empty cell.
  template <class T>
  std::string namesById(const SetContainer<T> &set)
  {
    std::vector<T> sorted(set.begin(), set.end());
    std::sort(sorted.begin(), sorted.end(), [](T a, T b) { return a.getID() < b.getID(); });
    std::string text;
    for (const T item : sorted)
      text += (text.empty() ? "" : ";") + item.getName();
    return text;
  }

  // Writes name:count pairs joined by semicolons, such as "Terran_Barracks:1" for a single
  // requirement. The pairs follow the key order of the map, so a cell with several of them must
  // list them in that order to compare equal.
  std::string requiredUnitsText(const std::map<UnitType, int> &required)
  {
    std::string text;
    for (const auto &entry : required)
      text += (text.empty() ? "" : ";") + entry.first.getName() + ":" + std::to_string(entry.second);
    return text;
  }

  // One column and how to read it from the layer, as the CSV writes it.
  // Numeric columns are compared as numbers rather than as text.
  struct Check
  {
    std::string column;
    // Takes a plain id and returns text, which hides the type class inside the callable. That lets
    // checks on units, weapons or races share one vector type and one test body.
    std::function<std::string(int id)> read;
    bool numeric = false;
  };

  // What one run of the parameterized tests needs: the file to read and, for its columns, either a
  // check or an entry in unchecked. A column found in neither fails the coverage test.
  struct TableCase
  {
    std::string file;
    // The "id" check has to stay first, since the sentinel test takes it from the front of this
    // list.
    std::vector<Check> checks;
    // Columns no public member answers.
    std::set<std::string> unchecked;
  };

  // googletest finds this operator when it prints the test parameter, so a failing case shows its
  // file name instead of a dump of the object's bytes.
  std::ostream &operator<<(std::ostream &out, const TableCase &table) { return out << table.file; }

  // Identity columns and the all...() membership every table has. The enumName
  // column is covered by the test that the headers match the tables.
  template <class T>
  std::vector<Check> identity(const std::string &allColumn, const typename T::set &(*all)())
  {
    // The id goes through the constructor and back through getID(), so this check also shows what
    // the constructor does with ids out of range. The other table builders start from this list,
    // which keeps "id" at the front.
    return {{"id", [](int id) { return std::to_string(T(id).getID()); }},
            {"name", [](int id) { return T(id).getName(); }},
            {allColumn, [all](int id) { return flag(all().contains(T(id))); }}};
  }

  // Covers two columns with one member that returns another type object: "race" is compared with
  // its name and "raceId" with its number. It fits only when the file names the pair that way.
  template <class T, class R>
  void addReference(std::vector<Check> &checks, const std::string &column, R (T::*member)() const)
  {
    checks.push_back({column, [member](int id) { return (T(id).*member)().getName(); }});
    checks.push_back({column + "Id", [member](int id) { return std::to_string((T(id).*member)().getID()); }});
  }

  // The type has to be written out at the call, as in addInts<UnitType>, because it cannot be
  // deduced from nested braces.
  template <class T>
  void addInts(std::vector<Check> &checks, std::initializer_list<std::pair<const char *, int (T::*)() const>> members)
  {
    for (const auto &member : members)
    {
      // The check runs long after the initializer list is gone, so the lambda captures a copy of
      // the member pointer.
      auto read = member.second;
      checks.push_back({member.first, [read](int id) { return std::to_string((T(id).*read)()); }});
    }
  }

  // Works like addInts for members returning bool, with the result turned into the "1" or "0" of
  // the table.
  template <class T>
  void addFlags(std::vector<Check> &checks, std::initializer_list<std::pair<const char *, bool (T::*)() const>> members)
  {
    for (const auto &member : members)
    {
      auto read = member.second;
      checks.push_back({member.first, [read](int id) { return flag((T(id).*read)()); }});
    }
  }

  // For members that return a set. The cell must hold the names in id order, as namesById builds
  // them, and there is no companion Id column.
  template <class T, class S>
  void addList(std::vector<Check> &checks, const std::string &column, const S &(T::*member)() const)
  {
    checks.push_back({column, [member](int id) { return namesById((T(id).*member)()); }});
  }

  // Maps the unit table to the accessors. Members that return a single type, a set, an int or a
  // bool go through the helpers; those with another shape get their own lambda.
  TableCase unitTypes()
  {
    using U = UnitType;
    std::vector<Check> c = identity<U>("inAllUnitTypes", &UnitTypes::allUnitTypes);
    c.push_back({"inAllMacroTypes", [](int id) { return flag(UnitTypes::allMacroTypes().contains(U(id))); }});
    addReference(c, "race", &U::getRace);
    // whatBuilds() returns a pair of type and count, which addReference cannot take, so its three
    // columns are read by hand.
    c.push_back({"whatBuilds", [](int id) { return U(id).whatBuilds().first.getName(); }});
    c.push_back({"whatBuildsId", [](int id) { return std::to_string(U(id).whatBuilds().first.getID()); }});
    c.push_back({"whatBuildsCount", [](int id) { return std::to_string(U(id).whatBuilds().second); }});
    c.push_back({"requiredUnits", [](int id) { return requiredUnitsText(U(id).requiredUnits()); }});
    addReference(c, "requiredTech", &U::requiredTech);
    addReference(c, "cloakingTech", &U::cloakingTech);
    addList(c, "abilities", &U::abilities);
    addList(c, "upgrades", &U::upgrades);
    addReference(c, "armorUpgrade", &U::armorUpgrade);
    addInts<U>(c, {{"maxHitPoints", &U::maxHitPoints},
                   {"maxShields", &U::maxShields},
                   {"maxEnergy", &U::maxEnergy},
                   {"armor", &U::armor},
                   {"mineralPrice", &U::mineralPrice},
                   {"gasPrice", &U::gasPrice},
                   {"buildTime", &U::buildTime},
                   {"supplyRequired", &U::supplyRequired},
                   {"supplyProvided", &U::supplyProvided},
                   {"spaceRequired", &U::spaceRequired},
                   {"spaceProvided", &U::spaceProvided},
                   {"buildScore", &U::buildScore},
                   {"destroyScore", &U::destroyScore},
                   {"tileWidth", &U::tileWidth},
                   {"tileHeight", &U::tileHeight},
                   {"dimensionLeft", &U::dimensionLeft},
                   {"dimensionUp", &U::dimensionUp},
                   {"dimensionRight", &U::dimensionRight},
                   {"dimensionDown", &U::dimensionDown},
                   {"width", &U::width},
                   {"height", &U::height},
                   {"seekRange", &U::seekRange},
                   {"sightRange", &U::sightRange},
                   {"maxGroundHits", &U::maxGroundHits},
                   {"maxAirHits", &U::maxAirHits},
                   {"acceleration", &U::acceleration},
                   {"haltDistance", &U::haltDistance},
                   {"turnRadius", &U::turnRadius}});
    addReference(c, "size", &U::size);
    addReference(c, "groundWeapon", &U::groundWeapon);
    addReference(c, "airWeapon", &U::airWeapon);
    // Seventeen significant digits are enough to carry a double through text and back unchanged,
    // whereas the stream's default of six could alter it. The output can then look unlike the
    // cell, 0.1 being written as 0.10000000000000001, so this check is marked numeric and both
    // sides are parsed before comparing.
    c.push_back({"topSpeed", [](int id) {
                   std::ostringstream out;
                   out.precision(17);
                   out << U(id).topSpeed();
                   return out.str();
                 },
                 true});
    addFlags<U>(c, {{"canProduce", &U::canProduce},
                    {"canAttack", &U::canAttack},
                    {"canMove", &U::canMove},
                    {"isFlyer", &U::isFlyer},
                    {"regeneratesHP", &U::regeneratesHP},
                    {"isSpellcaster", &U::isSpellcaster},
                    {"hasPermanentCloak", &U::hasPermanentCloak},
                    {"isInvincible", &U::isInvincible},
                    {"isOrganic", &U::isOrganic},
                    {"isMechanical", &U::isMechanical},
                    {"isRobotic", &U::isRobotic},
                    {"isDetector", &U::isDetector},
                    {"isResourceContainer", &U::isResourceContainer},
                    {"isResourceDepot", &U::isResourceDepot},
                    {"isRefinery", &U::isRefinery},
                    {"isWorker", &U::isWorker},
                    {"requiresPsi", &U::requiresPsi},
                    {"requiresCreep", &U::requiresCreep},
                    {"isTwoUnitsInOneEgg", &U::isTwoUnitsInOneEgg},
                    {"isBurrowable", &U::isBurrowable},
                    {"isCloakable", &U::isCloakable},
                    {"isBuilding", &U::isBuilding},
                    {"isAddon", &U::isAddon},
                    {"isFlyingBuilding", &U::isFlyingBuilding},
                    {"isNeutral", &U::isNeutral},
                    {"isHero", &U::isHero},
                    {"isPowerup", &U::isPowerup},
                    {"isBeacon", &U::isBeacon},
                    {"isFlagBeacon", &U::isFlagBeacon},
                    {"isSpecialBuilding", &U::isSpecialBuilding},
                    {"isSpell", &U::isSpell},
                    {"producesCreep", &U::producesCreep},
                    {"producesLarva", &U::producesLarva},
                    {"isMineralField", &U::isMineralField},
                    {"isCritter", &U::isCritter},
                    {"canBuildAddon", &U::canBuildAddon}});
    addList(c, "buildsWhat", &U::buildsWhat);
    addList(c, "researchesWhat", &U::researchesWhat);
    addList(c, "upgradesWhat", &U::upgradesWhat);
    // The listed columns are accepted by the coverage test without being compared. A column newly
    // added to the file must get a check above or a place in this list.
    return {"unit_types.csv",
            c,
            {"enumName", "rawFlags", "flagSubunit", "flagAnimatedIdle", "flagNeutralAccessories", "flagUnused",
             "flagNPCOrAccessories", "flagMorphFromOtherUnit", "flagLargeUnit", "flagHugeUnit", "flagAttack"}};
  }

  // Membership is checked against three sets here: all weapon types, the normal ones and the
  // special ones.
  TableCase weaponTypes()
  {
    using W = WeaponType;
    std::vector<Check> c = identity<W>("inAllWeaponTypes", &WeaponTypes::allWeaponTypes);
    c.push_back({"inNormalWeaponTypes", [](int id) { return flag(WeaponTypes::normalWeaponTypes().contains(W(id))); }});
    c.push_back(
        {"inSpecialWeaponTypes", [](int id) { return flag(WeaponTypes::specialWeaponTypes().contains(W(id))); }});
    // Column names are those of the file and need not match the accessor: techType is answered by
    // getTech().
    addReference(c, "techType", &W::getTech);
    addReference(c, "whatUses", &W::whatUses);
    addReference(c, "upgradeType", &W::upgradeType);
    addReference(c, "damageType", &W::damageType);
    addReference(c, "explosionType", &W::explosionType);
    addInts<W>(c, {{"damageAmount", &W::damageAmount},
                   {"damageBonus", &W::damageBonus},
                   {"damageCooldown", &W::damageCooldown},
                   {"damageFactor", &W::damageFactor},
                   {"minRange", &W::minRange},
                   {"maxRange", &W::maxRange},
                   {"innerSplashRadius", &W::innerSplashRadius},
                   {"medianSplashRadius", &W::medianSplashRadius},
                   {"outerSplashRadius", &W::outerSplashRadius}});
    addFlags<W>(c, {{"targetsAir", &W::targetsAir},
                    {"targetsGround", &W::targetsGround},
                    {"targetsMechanical", &W::targetsMechanical},
                    {"targetsOrganic", &W::targetsOrganic},
                    {"targetsNonBuilding", &W::targetsNonBuilding},
                    {"targetsNonRobotic", &W::targetsNonRobotic},
                    {"targetsTerrain", &W::targetsTerrain},
                    {"targetsOrgOrMech", &W::targetsOrgOrMech},
                    {"targetsOwn", &W::targetsOwn}});
    return {"weapon_types.csv", c, {"enumName"}};
  }

  TableCase upgradeTypes()
  {
    using G = UpgradeType;
    std::vector<Check> c = identity<G>("inAllUpgradeTypes", &UpgradeTypes::allUpgradeTypes);
    addReference(c, "race", &G::getRace);
    addInts<G>(c, {{"mineralPriceFactor", &G::mineralPriceFactor},
                   {"gasPriceFactor", &G::gasPriceFactor},
                   {"upgradeTimeFactor", &G::upgradeTimeFactor},
                   {"maxRepeats", &G::maxRepeats}});
    // These members also accept a level, so a pointer to one does not have the no-argument type
    // addInts expects. Calling them inside a lambda lets the level be left out.
    c.push_back({"mineralPrice", [](int id) { return std::to_string(G(id).mineralPrice()); }});
    c.push_back({"gasPrice", [](int id) { return std::to_string(G(id).gasPrice()); }});
    c.push_back({"upgradeTime", [](int id) { return std::to_string(G(id).upgradeTime()); }});
    addReference(c, "whatUpgrades", &G::whatUpgrades);
    // Each level adds five columns with its number in the name. Level 2 gives mineralPrice2,
    // gasPrice2, upgradeTime2, whatsRequired2 and whatsRequired2Id, where the number stands before
    // the "Id" suffix.
    for (int level = 1; level <= 3; ++level)
    {
      const std::string n = std::to_string(level);
      // The level is captured by value, as the loop variable no longer exists when the check is
      // run.
      c.push_back({"mineralPrice" + n, [level](int id) { return std::to_string(G(id).mineralPrice(level)); }});
      c.push_back({"gasPrice" + n, [level](int id) { return std::to_string(G(id).gasPrice(level)); }});
      c.push_back({"upgradeTime" + n, [level](int id) { return std::to_string(G(id).upgradeTime(level)); }});
      c.push_back({"whatsRequired" + n, [level](int id) { return G(id).whatsRequired(level).getName(); }});
      c.push_back(
          {"whatsRequired" + n + "Id", [level](int id) { return std::to_string(G(id).whatsRequired(level).getID()); }});
    }
    // Several units can use an upgrade, so whatUses is a list here and for techs, while in the
    // weapon table it is a single reference with an Id column.
    addList(c, "whatUses", &G::whatUses);
    return {"upgrade_types.csv", c, {"enumName"}};
  }

  TableCase techTypes()
  {
    using H = TechType;
    std::vector<Check> c = identity<H>("inAllTechTypes", &TechTypes::allTechTypes);
    addReference(c, "race", &H::getRace);
    addInts<H>(c, {{"mineralPrice", &H::mineralPrice},
                   {"gasPrice", &H::gasPrice},
                   {"researchTime", &H::researchTime},
                   {"energyCost", &H::energyCost}});
    addReference(c, "whatResearches", &H::whatResearches);
    addReference(c, "getWeapon", &H::getWeapon);
    addFlags<H>(c, {{"targetsUnit", &H::targetsUnit}, {"targetsPosition", &H::targetsPosition}});
    addList(c, "whatUses", &H::whatUses);
    addReference(c, "getOrder", &H::getOrder);
    addReference(c, "requiredUnit", &H::requiredUnit);
    return {"tech_types.csv", c, {"enumName"}};
  }

  // Each reference takes two columns: a row beginning "1,Terran,Terran,1,Terran_SCV,7" has
  // "Terran_SCV" compared with the worker's name and "7" with its id.
  TableCase races()
  {
    std::vector<Check> c = identity<Race>("inAllRaces", &Races::allRaces);
    addReference(c, "worker", &Race::getWorker);
    addReference(c, "resourceDepot", &Race::getCenter);
    addReference(c, "refinery", &Race::getRefinery);
    addReference(c, "transport", &Race::getTransport);
    addReference(c, "supplyProvider", &Race::getSupplyProvider);
    return {"races.csv", c, {"enumName"}};
  }

  TableCase playerTypes()
  {
    std::vector<Check> c = identity<PlayerType>("inAllPlayerTypes", &PlayerTypes::allPlayerTypes);
    addFlags<PlayerType>(c, {{"isLobbyType", &PlayerType::isLobbyType}, {"isGameType", &PlayerType::isGameType}});
    return {"player_types.csv", c, {"enumName"}};
  }

  // For tables that hold nothing beyond the identity columns and enumName. If such a file gains a
  // column, the coverage test fails until the table gets a builder of its own.
  template <class T>
  TableCase namedTable(const std::string &file, const std::string &allColumn, const typename T::set &(*all)())
  {
    return {file, identity<T>(allColumn, all), {"enumName"}};
  }

  // Builds the test parameters before the tests run and opens no file while doing so. A table is
  // tested only if it is listed here.
  std::vector<TableCase> allTables()
  {
    return {unitTypes(),
            weaponTypes(),
            upgradeTypes(),
            techTypes(),
            races(),
            playerTypes(),
            namedTable<Order>("orders.csv", "inAllOrders", &Orders::allOrders),
            namedTable<UnitCommandType>("unit_command_types.csv", "inAllUnitCommandTypes",
                                        &UnitCommandTypes::allUnitCommandTypes),
            namedTable<DamageType>("damage_types.csv", "inAllDamageTypes", &DamageTypes::allDamageTypes),
            namedTable<UnitSizeType>("unit_size_types.csv", "inAllUnitSizeTypes", &UnitSizeTypes::allUnitSizeTypes),
            namedTable<ExplosionType>("explosion_types.csv", "inAllExplosionTypes",
                                      &ExplosionTypes::allExplosionTypes),
            namedTable<Error>("errors.csv", "inAllErrors", &Errors::allErrors),
            namedTable<BulletType>("bullet_types.csv", "inAllBulletTypes", &BulletTypes::allBulletTypes),
            namedTable<GameType>("game_types.csv", "inAllGameTypes", &GameTypes::allGameTypes)};
  }

  // googletest creates a new fixture for each combination of test and table, so the CSV is read
  // again every time and no test sees another's data.
  class TypeTableTest : public testing::TestWithParam<TableCase>
  {
  protected:
    void SetUp() override
    {
      csv = readCsv(GetParam().file);
      // A fatal failure in SetUp keeps the test body from running, so the tests can rely on at
      // least one row, for instance when they call rows.back().
      ASSERT_FALSE(csv.rows.empty()) << "cannot read " << GetParam().file << " from " << QUORL_TYPE_DATA_DIR;
    }

    // Returns columns.size() when the name is absent. Callers must compare the result with the
    // size before using it as an index.
    size_t column(const std::string &name) const
    {
      return static_cast<size_t>(std::find(csv.columns.begin(), csv.columns.end(), name) - csv.columns.begin());
    }

    Csv csv;
  };

  // Compares both ways: a check whose column is not in the file fails, and so does a column that
  // has neither a check nor an entry in unchecked. This stops a renamed or added column from
  // silently dropping out of the comparison.
  TEST_P(TypeTableTest, EveryColumnIsCheckedOrHasNoAccessor)
  {
    std::set<std::string> covered = GetParam().unchecked;
    for (const Check &check : GetParam().checks)
    {
      EXPECT_LT(column(check.column), csv.columns.size()) << "checked column " << check.column << " is not in the file";
      covered.insert(check.column);
    }
    for (const std::string &name : csv.columns)
      EXPECT_TRUE(covered.count(name)) << "column " << name << " is not checked";
  }

  // Walks the table row by row, using the row's position as the id passed to the type classes.
  // Mismatches do not stop the loop, so one run lists them all.
  TEST_P(TypeTableTest, EveryIdAnswersEveryColumnAsTheTable)
  {
    for (size_t id = 0; id < csv.rows.size(); ++id)
    {
      const std::vector<std::string> &row = csv.rows[id];
      // Stops the test at a row of the wrong length, because the cells below are indexed by header
      // position and the messages read row[1], the name.
      ASSERT_EQ(row.size(), csv.columns.size()) << "row " << id;
      for (const Check &check : GetParam().checks)
      {
        const size_t at = column(check.column);
        // The column is not in the file. The coverage test already reports that, so it is skipped
        // here rather than read past the end of the row.
        if (at >= row.size())
          continue;
        const std::string actual = check.read(static_cast<int>(id));
        // The parsed values must be exactly equal, with no tolerance, but their spelling may
        // differ: "1.50" equals "1.5". Other columns must match character for character.
        if (check.numeric)
          EXPECT_EQ(std::strtod(row[at].c_str(), nullptr), std::strtod(actual.c_str(), nullptr))
              << "id " << id << " (" << row[1] << ") column " << check.column;
        else
          EXPECT_EQ(row[at], actual) << "id " << id << " (" << row[1] << ") column " << check.column;
      }
    }
  }

  // Ties the number of rows to the number of ids the type knows. With five rows, id 4 must stay 4,
  // while 5 and -1 must both become 4. A type with fewer ids would already change 4, and one with
  // more would leave 5 as it is.
  TEST_P(TypeTableTest, IdsRunFromZeroToTheUnknownSentinel)
  {
    const TableCase &table = GetParam();
    const auto &idCheck = table.checks.front();
    // Guards the reads below, which would otherwise compare some other column with row numbers.
    ASSERT_EQ(idCheck.column, "id");
    const int count = static_cast<int>(csv.rows.size());
    EXPECT_EQ(idCheck.read(count - 1), std::to_string(count - 1));
    // Ids past the table and negative ids become the last id, Unknown.
    EXPECT_EQ(idCheck.read(count), std::to_string(count - 1));
    EXPECT_EQ(idCheck.read(-1), std::to_string(count - 1));
    EXPECT_EQ(csv.rows.back()[1], "Unknown");
  }

  INSTANTIATE_TEST_SUITE_P(AllTables, TypeTableTest, testing::ValuesIn(allTables()),
                           [](const testing::TestParamInfo<TableCase> &info) {
                             // Test names should hold only letters and digits, so the extension
                             // and underscores are dropped: "unit_types.csv" becomes "unittypes".
                             // The results must also differ from table to table, as googletest
                             // rejects duplicate names.
                             std::string name = info.param.file.substr(0, info.param.file.find('.'));
                             name.erase(std::remove(name.begin(), name.end(), '_'), name.end());
                             return name;
                           });
}

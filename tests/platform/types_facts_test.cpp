// Known facts about the type classes, independent of the CSV tables: the ids
// of the named constants, a few well-known numbers, name lookup, printing, and
// what the classes let code do at compile time.
#include <BWAPI/Color.h>
#include <BWAPI/CoordinateType.h>
#include <BWAPI/DamageType.h>
#include <BWAPI/EventType.h>
#include <BWAPI/Flag.h>
#include <BWAPI/Input.h>
#include <BWAPI/Latency.h>
#include <BWAPI/Order.h>
#include <BWAPI/Race.h>
#include <BWAPI/TechType.h>
#include <BWAPI/UnitCommandType.h>
#include <BWAPI/UnitSizeType.h>
#include <BWAPI/UnitType.h>
#include <BWAPI/UpgradeType.h>
#include <BWAPI/WeaponType.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <type_traits>
#include <vector>

using namespace BWAPI;

// Code written against the genuine library cannot assign a set, and cannot
// use a named constant in a constant expression; code that does must not
// compile here either.
static_assert(!std::is_copy_assignable<UnitType::set>::value, "sets have no copy assignment");
// Checked apart from copying, since a type can offer one form of assignment without the other.
static_assert(!std::is_move_assignable<UnitType::set>::value, "sets have no move assignment");
// Construction must keep working, because sets are still returned, copied and moved into new
// objects.
static_assert(std::is_copy_constructible<UnitType::set>::value && std::is_move_constructible<UnitType::set>::value,
              "sets are copied by construction");
// The id table below relies on this: its rows put constants of several type classes straight into
// int fields.
static_assert(std::is_convertible<int, UnitType>::value && std::is_convertible<UnitType, int>::value,
              "type classes convert to and from int implicitly");
// The implicit conversion from int belongs to the derived class alone. Were the base to accept
// ints too, a bare number could silently become a base object.
static_assert(!std::is_convertible<int, Type<UnitType, UnitTypes::Enum::Unknown>>::value,
              "the base's constructor is explicit");
// A virtual function or a second data member in one of these classes would make it larger than an
// int and stop the build here.
static_assert(sizeof(UnitType) == sizeof(int) && sizeof(WeaponType) == sizeof(int) &&
                  sizeof(UpgradeType) == sizeof(int) && sizeof(TechType) == sizeof(int) && sizeof(Race) == sizeof(int) &&
                  sizeof(Order) == sizeof(int) && sizeof(Color) == sizeof(int),
              "type classes are one int wide");

namespace
{
  // Read during dynamic initialisation, before main: the constants and tables
  // must already hold their values whatever the order of start-up.
  const int droneIdAtStartup = UnitTypes::Zerg_Drone.getID();
  // Reads a property rather than the id, so it depends on the data table being ready as well as on
  // the constant.
  const int dronePriceAtStartup = UnitTypes::Zerg_Drone.mineralPrice();
  // Copies the name into a string during start-up, which would go wrong if the name table were
  // filled later.
  const std::string droneNameAtStartup = UnitTypes::Zerg_Drone.getName();

  // Compares the values captured before main. Reading the constants afresh here would prove
  // nothing, since by now start-up is over and they would be right in any case.
  TEST(TypeConstants, AreReadyDuringStartUp)
  {
    EXPECT_EQ(droneIdAtStartup, 41);
    EXPECT_EQ(dronePriceAtStartup, 50);
    EXPECT_EQ(droneNameAtStartup, "Zerg_Drone");
  }

  // Holds plain ints so that constants of unrelated classes, such as unit types, weapons and
  // orders, can share one table.
  struct NamedId
  {
    // Filled by the implicit conversion of the constant to its id.
    int actual;
    int expected;
    // Shown when the row fails; the two numbers alone would not say which constant is wrong.
    const char *name;
  };

  // Ids are numbered separately in each class, so the same name can carry different numbers:
  // Lockdown is 32 as a weapon and 1 as a technology. None differs as well, for instance 228 for
  // units, 130 for weapons and 61 for upgrades, so a None of one class must not be compared with
  // that of another by number.
  TEST(TypeConstants, HaveTheDocumentedIds)
  {
    // The size follows from the rows, so a new constant needs just a row here. Its text has to be
    // kept in step with the constant by hand.
    const NamedId ids[] = {
        {UnitTypes::Terran_Marine, 0, "UnitTypes::Terran_Marine"},
        {UnitTypes::Terran_Vulture, 2, "UnitTypes::Terran_Vulture"},
        {UnitTypes::Terran_Goliath, 3, "UnitTypes::Terran_Goliath"},
        {UnitTypes::Terran_SCV, 7, "UnitTypes::Terran_SCV"},
        {UnitTypes::Terran_Vulture_Spider_Mine, 13, "UnitTypes::Terran_Vulture_Spider_Mine"},
        {UnitTypes::Terran_Medic, 34, "UnitTypes::Terran_Medic"},
        {UnitTypes::Zerg_Larva, 35, "UnitTypes::Zerg_Larva"},
        {UnitTypes::Zerg_Egg, 36, "UnitTypes::Zerg_Egg"},
        {UnitTypes::Zerg_Zergling, 37, "UnitTypes::Zerg_Zergling"},
        {UnitTypes::Zerg_Hydralisk, 38, "UnitTypes::Zerg_Hydralisk"},
        {UnitTypes::Zerg_Ultralisk, 39, "UnitTypes::Zerg_Ultralisk"},
        {UnitTypes::Zerg_Drone, 41, "UnitTypes::Zerg_Drone"},
        {UnitTypes::Zerg_Overlord, 42, "UnitTypes::Zerg_Overlord"},
        {UnitTypes::Zerg_Mutalisk, 43, "UnitTypes::Zerg_Mutalisk"},
        {UnitTypes::Zerg_Guardian, 44, "UnitTypes::Zerg_Guardian"},
        {UnitTypes::Zerg_Scourge, 47, "UnitTypes::Zerg_Scourge"},
        {UnitTypes::Zerg_Infested_Terran, 50, "UnitTypes::Zerg_Infested_Terran"},
        {UnitTypes::Zerg_Devourer, 62, "UnitTypes::Zerg_Devourer"},
        {UnitTypes::Protoss_Probe, 64, "UnitTypes::Protoss_Probe"},
        {UnitTypes::Protoss_Zealot, 65, "UnitTypes::Protoss_Zealot"},
        {UnitTypes::Protoss_Dragoon, 66, "UnitTypes::Protoss_Dragoon"},
        {UnitTypes::Protoss_Scout, 70, "UnitTypes::Protoss_Scout"},
        {UnitTypes::Protoss_Carrier, 72, "UnitTypes::Protoss_Carrier"},
        {UnitTypes::Protoss_Interceptor, 73, "UnitTypes::Protoss_Interceptor"},
        {UnitTypes::Protoss_Reaver, 83, "UnitTypes::Protoss_Reaver"},
        {UnitTypes::Protoss_Observer, 84, "UnitTypes::Protoss_Observer"},
        {UnitTypes::Protoss_Scarab, 85, "UnitTypes::Protoss_Scarab"},
        {UnitTypes::Critter_Rhynadon, 89, "UnitTypes::Critter_Rhynadon"},
        {UnitTypes::Critter_Bengalaas, 90, "UnitTypes::Critter_Bengalaas"},
        {UnitTypes::Critter_Scantid, 93, "UnitTypes::Critter_Scantid"},
        {UnitTypes::Critter_Kakaru, 94, "UnitTypes::Critter_Kakaru"},
        {UnitTypes::Critter_Ragnasaur, 95, "UnitTypes::Critter_Ragnasaur"},
        {UnitTypes::Critter_Ursadon, 96, "UnitTypes::Critter_Ursadon"},
        {UnitTypes::Zerg_Lurker_Egg, 97, "UnitTypes::Zerg_Lurker_Egg"},
        {UnitTypes::Zerg_Lurker, 103, "UnitTypes::Zerg_Lurker"},
        {UnitTypes::Terran_Refinery, 110, "UnitTypes::Terran_Refinery"},
        {UnitTypes::Terran_Barracks, 111, "UnitTypes::Terran_Barracks"},
        {UnitTypes::Terran_Bunker, 125, "UnitTypes::Terran_Bunker"},
        {UnitTypes::Zerg_Infested_Command_Center, 130, "UnitTypes::Zerg_Infested_Command_Center"},
        {UnitTypes::Zerg_Hatchery, 131, "UnitTypes::Zerg_Hatchery"},
        {UnitTypes::Zerg_Lair, 132, "UnitTypes::Zerg_Lair"},
        {UnitTypes::Zerg_Hive, 133, "UnitTypes::Zerg_Hive"},
        {UnitTypes::Zerg_Hydralisk_Den, 135, "UnitTypes::Zerg_Hydralisk_Den"},
        {UnitTypes::Zerg_Greater_Spire, 137, "UnitTypes::Zerg_Greater_Spire"},
        {UnitTypes::Zerg_Queens_Nest, 138, "UnitTypes::Zerg_Queens_Nest"},
        {UnitTypes::Zerg_Evolution_Chamber, 139, "UnitTypes::Zerg_Evolution_Chamber"},
        {UnitTypes::Zerg_Ultralisk_Cavern, 140, "UnitTypes::Zerg_Ultralisk_Cavern"},
        {UnitTypes::Zerg_Spire, 141, "UnitTypes::Zerg_Spire"},
        {UnitTypes::Zerg_Spawning_Pool, 142, "UnitTypes::Zerg_Spawning_Pool"},
        {UnitTypes::Zerg_Creep_Colony, 143, "UnitTypes::Zerg_Creep_Colony"},
        {UnitTypes::Zerg_Spore_Colony, 144, "UnitTypes::Zerg_Spore_Colony"},
        {UnitTypes::Zerg_Sunken_Colony, 146, "UnitTypes::Zerg_Sunken_Colony"},
        {UnitTypes::Zerg_Extractor, 149, "UnitTypes::Zerg_Extractor"},
        {UnitTypes::Protoss_Assimilator, 157, "UnitTypes::Protoss_Assimilator"},
        {UnitTypes::Resource_Mineral_Field, 176, "UnitTypes::Resource_Mineral_Field"},
        {UnitTypes::Resource_Mineral_Field_Type_2, 177, "UnitTypes::Resource_Mineral_Field_Type_2"},
        {UnitTypes::Resource_Mineral_Field_Type_3, 178, "UnitTypes::Resource_Mineral_Field_Type_3"},
        {UnitTypes::Resource_Vespene_Geyser, 188, "UnitTypes::Resource_Vespene_Geyser"},
        {UnitTypes::None, 228, "UnitTypes::None"},
        {UnitTypes::Unknown, 233, "UnitTypes::Unknown"},
        {WeaponTypes::Gauss_Rifle, 0, "WeaponTypes::Gauss_Rifle"},
        {WeaponTypes::Spider_Mines, 6, "WeaponTypes::Spider_Mines"},
        {WeaponTypes::Hellfire_Missile_Pack, 8, "WeaponTypes::Hellfire_Missile_Pack"},
        {WeaponTypes::Yamato_Gun, 30, "WeaponTypes::Yamato_Gun"},
        {WeaponTypes::Lockdown, 32, "WeaponTypes::Lockdown"},
        {WeaponTypes::EMP_Shockwave, 33, "WeaponTypes::EMP_Shockwave"},
        {WeaponTypes::Irradiate, 34, "WeaponTypes::Irradiate"},
        {WeaponTypes::Needle_Spines, 38, "WeaponTypes::Needle_Spines"},
        {WeaponTypes::Spawn_Broodlings, 57, "WeaponTypes::Spawn_Broodlings"},
        {WeaponTypes::Ensnare, 58, "WeaponTypes::Ensnare"},
        {WeaponTypes::Plague, 60, "WeaponTypes::Plague"},
        {WeaponTypes::Consume, 61, "WeaponTypes::Consume"},
        {WeaponTypes::Phase_Disruptor, 66, "WeaponTypes::Phase_Disruptor"},
        {WeaponTypes::Stasis_Field, 83, "WeaponTypes::Stasis_Field"},
        {WeaponTypes::Psionic_Storm, 84, "WeaponTypes::Psionic_Storm"},
        {WeaponTypes::Disruption_Web, 101, "WeaponTypes::Disruption_Web"},
        {WeaponTypes::Restoration, 102, "WeaponTypes::Restoration"},
        {WeaponTypes::Mind_Control, 105, "WeaponTypes::Mind_Control"},
        {WeaponTypes::Optical_Flare, 107, "WeaponTypes::Optical_Flare"},
        {WeaponTypes::Maelstrom, 108, "WeaponTypes::Maelstrom"},
        {WeaponTypes::Subterranean_Spines, 109, "WeaponTypes::Subterranean_Spines"},
        {WeaponTypes::None, 130, "WeaponTypes::None"},
        {UpgradeTypes::Zerg_Carapace, 3, "UpgradeTypes::Zerg_Carapace"},
        {UpgradeTypes::Zerg_Flyer_Carapace, 4, "UpgradeTypes::Zerg_Flyer_Carapace"},
        {UpgradeTypes::Zerg_Melee_Attacks, 10, "UpgradeTypes::Zerg_Melee_Attacks"},
        {UpgradeTypes::Zerg_Missile_Attacks, 11, "UpgradeTypes::Zerg_Missile_Attacks"},
        {UpgradeTypes::Zerg_Flyer_Attacks, 12, "UpgradeTypes::Zerg_Flyer_Attacks"},
        {UpgradeTypes::Protoss_Plasma_Shields, 15, "UpgradeTypes::Protoss_Plasma_Shields"},
        {UpgradeTypes::U_238_Shells, 16, "UpgradeTypes::U_238_Shells"},
        {UpgradeTypes::Ion_Thrusters, 17, "UpgradeTypes::Ion_Thrusters"},
        {UpgradeTypes::Antennae, 25, "UpgradeTypes::Antennae"},
        {UpgradeTypes::Pneumatized_Carapace, 26, "UpgradeTypes::Pneumatized_Carapace"},
        {UpgradeTypes::Metabolic_Boost, 27, "UpgradeTypes::Metabolic_Boost"},
        {UpgradeTypes::Adrenal_Glands, 28, "UpgradeTypes::Adrenal_Glands"},
        {UpgradeTypes::Muscular_Augments, 29, "UpgradeTypes::Muscular_Augments"},
        {UpgradeTypes::Grooved_Spines, 30, "UpgradeTypes::Grooved_Spines"},
        {UpgradeTypes::Singularity_Charge, 33, "UpgradeTypes::Singularity_Charge"},
        {UpgradeTypes::Leg_Enhancements, 34, "UpgradeTypes::Leg_Enhancements"},
        {UpgradeTypes::Gravitic_Boosters, 39, "UpgradeTypes::Gravitic_Boosters"},
        {UpgradeTypes::Gravitic_Thrusters, 42, "UpgradeTypes::Gravitic_Thrusters"},
        {UpgradeTypes::Chitinous_Plating, 52, "UpgradeTypes::Chitinous_Plating"},
        {UpgradeTypes::Anabolic_Synthesis, 53, "UpgradeTypes::Anabolic_Synthesis"},
        {UpgradeTypes::Charon_Boosters, 54, "UpgradeTypes::Charon_Boosters"},
        {UpgradeTypes::None, 61, "UpgradeTypes::None"},
        {TechTypes::Lockdown, 1, "TechTypes::Lockdown"},
        {TechTypes::EMP_Shockwave, 2, "TechTypes::EMP_Shockwave"},
        {TechTypes::Spider_Mines, 3, "TechTypes::Spider_Mines"},
        {TechTypes::Tank_Siege_Mode, 5, "TechTypes::Tank_Siege_Mode"},
        {TechTypes::Irradiate, 7, "TechTypes::Irradiate"},
        {TechTypes::Yamato_Gun, 8, "TechTypes::Yamato_Gun"},
        {TechTypes::Cloaking_Field, 9, "TechTypes::Cloaking_Field"},
        {TechTypes::Personnel_Cloaking, 10, "TechTypes::Personnel_Cloaking"},
        {TechTypes::Burrowing, 11, "TechTypes::Burrowing"},
        {TechTypes::Spawn_Broodlings, 13, "TechTypes::Spawn_Broodlings"},
        {TechTypes::Plague, 15, "TechTypes::Plague"},
        {TechTypes::Consume, 16, "TechTypes::Consume"},
        {TechTypes::Ensnare, 17, "TechTypes::Ensnare"},
        {TechTypes::Psionic_Storm, 19, "TechTypes::Psionic_Storm"},
        {TechTypes::Hallucination, 20, "TechTypes::Hallucination"},
        {TechTypes::Recall, 21, "TechTypes::Recall"},
        {TechTypes::Stasis_Field, 22, "TechTypes::Stasis_Field"},
        {TechTypes::Restoration, 24, "TechTypes::Restoration"},
        {TechTypes::Disruption_Web, 25, "TechTypes::Disruption_Web"},
        {TechTypes::Mind_Control, 27, "TechTypes::Mind_Control"},
        {TechTypes::Optical_Flare, 30, "TechTypes::Optical_Flare"},
        {TechTypes::Maelstrom, 31, "TechTypes::Maelstrom"},
        {TechTypes::Lurker_Aspect, 32, "TechTypes::Lurker_Aspect"},
        {TechTypes::None, 44, "TechTypes::None"},
        {Races::None, 7, "Races::None"},
        {Orders::Move, 6, "Orders::Move"},
        {Orders::Repair, 34, "Orders::Repair"},
        {Orders::ZergBuildingMorph, 43, "Orders::ZergBuildingMorph"},
        {Orders::Upgrade, 76, "Orders::Upgrade"},
        {Orders::MoveToGas, 81, "Orders::MoveToGas"},
        {Orders::WaitForGas, 82, "Orders::WaitForGas"},
        {Orders::HarvestGas, 83, "Orders::HarvestGas"},
        {Orders::ReturnGas, 84, "Orders::ReturnGas"},
        {Orders::WaitForMinerals, 86, "Orders::WaitForMinerals"},
        {Orders::MiningMinerals, 87, "Orders::MiningMinerals"},
        {Orders::ReturnMinerals, 90, "Orders::ReturnMinerals"},
        {Orders::Burrowing, 116, "Orders::Burrowing"},
        {Orders::None, 189, "Orders::None"},
        {UnitCommandTypes::Attack_Move, 0, "UnitCommandTypes::Attack_Move"},
        {UnitCommandTypes::Attack_Unit, 1, "UnitCommandTypes::Attack_Unit"},
        {UnitCommandTypes::Build, 2, "UnitCommandTypes::Build"},
        {UnitCommandTypes::Morph, 5, "UnitCommandTypes::Morph"},
        {UnitCommandTypes::Upgrade, 7, "UnitCommandTypes::Upgrade"},
        {UnitCommandTypes::Move, 10, "UnitCommandTypes::Move"},
        {UnitCommandTypes::Stop, 13, "UnitCommandTypes::Stop"},
        {UnitCommandTypes::Gather, 15, "UnitCommandTypes::Gather"},
        {UnitCommandTypes::Return_Cargo, 16, "UnitCommandTypes::Return_Cargo"},
        {UnitCommandTypes::Burrow, 18, "UnitCommandTypes::Burrow"},
        {UnitCommandTypes::Unburrow, 19, "UnitCommandTypes::Unburrow"},
        {UnitCommandTypes::Land, 25, "UnitCommandTypes::Land"},
        {UnitCommandTypes::Place_COP, 43, "UnitCommandTypes::Place_COP"},
        {UnitCommandTypes::None, 44, "UnitCommandTypes::None"},
        {UnitCommandTypes::Unknown, 45, "UnitCommandTypes::Unknown"},
        {DamageTypes::Explosive, 1, "DamageTypes::Explosive"},
        {DamageTypes::Concussive, 2, "DamageTypes::Concussive"},
        {DamageTypes::None, 5, "DamageTypes::None"},
        {UnitSizeTypes::Small, 1, "UnitSizeTypes::Small"},
        {UnitSizeTypes::Medium, 2, "UnitSizeTypes::Medium"},
        {UnitSizeTypes::Large, 3, "UnitSizeTypes::Large"},
        {UnitSizeTypes::None, 4, "UnitSizeTypes::None"},
    };
    // EXPECT rather than ASSERT lets the loop run on, so one run reports all wrong ids.
    for (const NamedId &id : ids)
      EXPECT_EQ(id.actual, id.expected) << id.name;
  }

  // Default construction yields None, not Unknown: None stands for no type, Unknown for an id or
  // name that could not be matched. Color is the exception and starts at id 0.
  TEST(TypeConstants, SentinelsAndDefaults)
  {
    EXPECT_EQ(UnitType(), UnitTypes::None);
    EXPECT_EQ(UnitTypes::Unknown.getID(), 233);
    EXPECT_EQ(WeaponType(), WeaponTypes::None);
    EXPECT_EQ(TechType(), TechTypes::None);
    // None is 44, Nuclear_Strike 45 and Unknown 46, so code must not assume that None and Unknown
    // are neighbours. Unit types have a gap as well, from 228 to 233.
    EXPECT_EQ(TechTypes::Unknown.getID(), 46);
    EXPECT_EQ(TechTypes::Nuclear_Strike.getID(), 45);
    EXPECT_EQ(Race(), Races::None);
    EXPECT_EQ(Order(), Orders::None);
    EXPECT_EQ(Color().getID(), 0);
    // MAX is one past the last id, here Unknown's 233 plus 1. It serves as a bound and is not
    // itself a type.
    EXPECT_EQ(UnitTypes::Enum::MAX, 234);
    EXPECT_EQ(Orders::Enum::MAX, 191);
    // The first id past the end, 234, turns into Unknown on construction, and negative ids do the
    // same.
    EXPECT_EQ(UnitType(UnitTypes::Enum::MAX), UnitTypes::Unknown);
    EXPECT_EQ(UnitType(-5), UnitTypes::Unknown);
    // Valid because the bad id was already replaced: the object holds 233, not -5. To detect bad
    // input, compare with Unknown instead of calling isValid.
    EXPECT_TRUE(UnitType(-5).isValid());
  }

  TEST(TypeFacts, ZergUnits)
  {
    const UnitType drone = UnitTypes::Zerg_Drone;
    EXPECT_EQ(drone.mineralPrice(), 50);
    EXPECT_EQ(drone.gasPrice(), 0);
    // Supply is counted in halves of what the game displays, so that a zergling can cost 1. The
    // drone's 2 is one supply on screen, and the overlord's 16 below is eight.
    EXPECT_EQ(drone.supplyRequired(), 2);
    EXPECT_TRUE(drone.isWorker());
    EXPECT_EQ(drone.getRace(), Races::Zerg);
    // The pair holds the producing type and how many of it are used up or needed: one larva here,
    // two templars for the archon further down.
    EXPECT_EQ(drone.whatBuilds(), std::make_pair(UnitTypes::Zerg_Larva, 1));

    // One egg hatches a pair of zerglings, so code that counts eggs in production has to double
    // them for this type.
    EXPECT_TRUE(UnitTypes::Zerg_Zergling.isTwoUnitsInOneEgg());
    EXPECT_FALSE(UnitTypes::Zerg_Hydralisk.isTwoUnitsInOneEgg());
    // The requirements include the producer itself, the larva, next to the building that must
    // exist.
    const std::map<UnitType, int> zerglingNeeds = {{UnitTypes::Zerg_Larva, 1}, {UnitTypes::Zerg_Spawning_Pool, 1}};
    EXPECT_EQ(UnitTypes::Zerg_Zergling.requiredUnits(), zerglingNeeds);

    EXPECT_EQ(UnitTypes::Zerg_Overlord.supplyProvided(), 16);
    EXPECT_EQ(UnitTypes::Zerg_Hatchery.supplyProvided(), 2);
    EXPECT_TRUE(UnitTypes::Zerg_Hatchery.producesLarva());
    EXPECT_TRUE(UnitTypes::Zerg_Sunken_Colony.producesCreep());
    EXPECT_EQ(UnitTypes::Zerg_Lurker.requiredTech(), TechTypes::Lurker_Aspect);
    EXPECT_EQ(UnitTypes::Protoss_Archon.whatBuilds(), std::make_pair(UnitTypes::Protoss_High_Templar, 2));
    // Sizes in build tiles, not pixels: the hatchery covers 4 by 3.
    EXPECT_EQ(UnitTypes::Zerg_Hatchery.tileWidth(), 4);
    EXPECT_EQ(UnitTypes::Zerg_Hatchery.tileHeight(), 3);
    // The reverse lookup, from a building to what it offers; contains is used since the set may
    // hold more than this one entry.
    EXPECT_TRUE(UnitTypes::Zerg_Lair.researchesWhat().contains(TechTypes::Burrowing));
    EXPECT_TRUE(UnitTypes::Zerg_Spawning_Pool.upgradesWhat().contains(UpgradeTypes::Metabolic_Boost));
  }

  // Lets code written for an arbitrary race find its worker, centre or refinery without a switch.
  TEST(TypeFacts, RacesNameTheirBasicTypes)
  {
    EXPECT_EQ(Races::Zerg.getWorker(), UnitTypes::Zerg_Drone);
    EXPECT_EQ(Races::Zerg.getCenter(), UnitTypes::Zerg_Hatchery);
    EXPECT_EQ(Races::Zerg.getRefinery(), UnitTypes::Zerg_Extractor);
    EXPECT_EQ(Races::Zerg.getTransport(), UnitTypes::Zerg_Overlord);
    // The overlord fills two roles for this race, so transport and supply provider are the same
    // type.
    EXPECT_EQ(Races::Zerg.getSupplyProvider(), UnitTypes::Zerg_Overlord);
    EXPECT_EQ(Races::Terran.getWorker(), UnitTypes::Terran_SCV);
    EXPECT_EQ(Races::Protoss.getRefinery(), UnitTypes::Protoss_Assimilator);
    // Asking the None race gives the None unit, not Unknown, and needs no special case in the
    // caller.
    EXPECT_EQ(Races::None.getWorker(), UnitTypes::None);
  }

  // Upgrades with several levels get dearer by a fixed step, and both price and requirement take
  // the level as an argument.
  TEST(TypeFacts, UpgradeLevels)
  {
    const UpgradeType carapace = UpgradeTypes::Zerg_Carapace;
    EXPECT_EQ(carapace.maxRepeats(), 3);
    for (int level = 1; level <= 3; ++level)
    {
      // Names the level in a failure message, as the loop body is the same for all three.
      SCOPED_TRACE(level);
      // Level 1 costs the base price, level 2 adds one factor and level 3 adds two. The call
      // without an argument must therefore mean the first level.
      EXPECT_EQ(carapace.mineralPrice(level), carapace.mineralPrice() + (level - 1) * carapace.mineralPriceFactor());
      // Holds for this upgrade, whose gas and mineral prices are equal at each level; it is no
      // general rule.
      EXPECT_EQ(carapace.gasPrice(level), carapace.mineralPrice(level));
    }
    // Levels below 1 cost what the first does; levels outside 1..3 need nothing.
    EXPECT_EQ(carapace.mineralPrice(0), carapace.mineralPrice(1));
    EXPECT_EQ(carapace.whatsRequired(0), UnitTypes::None);
    EXPECT_EQ(carapace.whatsRequired(4), UnitTypes::None);
    // The level passed is the one to be reached, so going from 1 to 2 is what needs the lair.
    EXPECT_EQ(carapace.whatsRequired(2), UnitTypes::Zerg_Lair);
    // The building that performs the upgrade, which is a separate question from what whatsRequired
    // answers.
    EXPECT_EQ(UpgradeTypes::Metabolic_Boost.whatUpgrades(), UnitTypes::Zerg_Spawning_Pool);
  }

  // Follows links between the classes: from a unit to its weapon, and from there to the upgrade
  // and damage type.
  TEST(TypeFacts, WeaponsAndTech)
  {
    EXPECT_EQ(UnitTypes::Zerg_Hydralisk.groundWeapon(), WeaponTypes::Needle_Spines);
    EXPECT_EQ(WeaponTypes::Needle_Spines.upgradeType(), UpgradeTypes::Zerg_Missile_Attacks);
    EXPECT_EQ(WeaponTypes::Needle_Spines.damageType(), DamageTypes::Explosive);
    EXPECT_EQ(UnitTypes::Zerg_Hydralisk.size(), UnitSizeTypes::Medium);
    // The full set leaves out the None sentinel, so loops over it need not skip that entry.
    EXPECT_FALSE(WeaponTypes::allWeaponTypes().contains(WeaponTypes::None));
    EXPECT_TRUE(WeaponTypes::specialWeaponTypes().contains(WeaponTypes::Psionic_Storm));
    // Needs a lair but is researched at the hydralisk den: requiredUnit and whatResearches are two
    // conditions, and both matter.
    EXPECT_EQ(TechTypes::Lurker_Aspect.requiredUnit(), UnitTypes::Zerg_Lair);
    EXPECT_EQ(TechTypes::Lurker_Aspect.whatResearches(), UnitTypes::Zerg_Hydralisk_Den);
    // No order is linked to this technology, although Orders::Burrowing exists with id 116. Code
    // cannot go through getOrder to find it.
    EXPECT_EQ(TechTypes::Burrowing.getOrder(), Orders::None);
  }

  // Works out the largest width and height from the full list of types and compares them with the
  // library's own answers, so the expected numbers need no upkeep.
  TEST(TypeFacts, LargestUnitExtents)
  {
    int widest = 0;
    int tallest = 0;
    for (const UnitType type : UnitTypes::allUnitTypes())
    {
      // Width and height are tracked separately, as the widest type need not be the tallest.
      widest = std::max(widest, type.width());
      tallest = std::max(tallest, type.height());
    }
    EXPECT_EQ(UnitTypes::maxUnitWidth(), widest);
    EXPECT_EQ(UnitTypes::maxUnitHeight(), tallest);
    // Guards the loop itself: with an empty list both maxima would stay 0 and could match a
    // library answer of 0.
    EXPECT_GE(widest, UnitTypes::Zerg_Hatchery.width());
  }

  // Names come without their namespace, and underscores stay where the constant has them:
  // Attack_Move for a command, plain MiningMinerals for an order.
  TEST(TypeNames, NamesAsTheTablesWriteThem)
  {
    EXPECT_EQ(Orders::Move.getName(), "Move");
    EXPECT_EQ(Orders::ZergBuildingMorph.getName(), "ZergBuildingMorph");
    EXPECT_EQ(Orders::MiningMinerals.getName(), "MiningMinerals");
    EXPECT_EQ(UnitCommandTypes::Attack_Move.getName(), "Attack_Move");
    EXPECT_EQ(UnitTypes::Zerg_Drone.toString(), "Zerg_Drone");
    // Compares characters. EXPECT_EQ on two char pointers would compare addresses.
    EXPECT_STREQ(UnitTypes::None.c_str(), "None");
    // Unused slots keep the empty name they have in the tables.
    EXPECT_EQ(TechType(TechTypes::Enum::Unused_26).getName(), "");
    // Id 63 lies within the weapon range but is an unused slot, so it keeps its id and has an
    // empty name instead of turning into Unknown.
    EXPECT_EQ(WeaponType(63).getName(), "");
  }

  // Lookup compares names with case, spaces and underscores removed, so "  Zerg__Hydralisk_Den "
  // and "Zerg_Hydralisk_Den" meet in the same form. Anything without a match, the empty string
  // included, gives Unknown.
  TEST(TypeNames, GetTypeIgnoresCaseSpacesAndUnderscores)
  {
    struct Case
    {
      const char *name;
      UnitType expected;
    } const cases[] = {
        {"Zerg_Drone", UnitTypes::Zerg_Drone},       {"zerg drone", UnitTypes::Zerg_Drone},
        {"ZERGDRONE", UnitTypes::Zerg_Drone},        {"  Zerg__Hydralisk_Den ", UnitTypes::Zerg_Hydralisk_Den},
        {"Unknown", UnitTypes::Unknown},             {"no such unit", UnitTypes::Unknown},
        {"", UnitTypes::Unknown},
    };
    // The failure message puts the name in quotes, which makes the empty one and the one with
    // outer spaces visible.
    for (const Case &c : cases)
      EXPECT_EQ(UnitType::getType(c.name), c.expected) << '"' << c.name << '"';
    // The same rule in another class: "movetogas" finds MoveToGas.
    EXPECT_EQ(Order::getType("movetogas"), Orders::MoveToGas);
    // The identifier exists in the enum, but the slot's name is empty, so there is nothing for the
    // text to match.
    EXPECT_EQ(TechType::getType("Unused_26"), TechTypes::Unknown);
  }

  // Streaming writes the name even though the types convert to int implicitly; without their own
  // operator the output would be numbers.
  TEST(TypeNames, StreamsWriteTheName)
  {
    std::ostringstream out;
    out << UnitTypes::Zerg_Lurker << ' ' << Races::Zerg << ' ' << Orders::Move;
    EXPECT_EQ(out.str(), "Zerg_Lurker Zerg Move");
    std::wostringstream wide;
    // Wide streams need an operator of their own, since the stored name is narrow.
    wide << UpgradeTypes::Grooved_Spines;
    EXPECT_EQ(wide.str(), L"Grooved_Spines");
  }

  // Goes through the additions to the standard set, contains and erase_if, and then the ways to
  // build a set.
  TEST(TypeSets, SetContainerMembers)
  {
    UnitType::set set = {UnitTypes::Zerg_Drone, UnitTypes::Zerg_Zergling, UnitTypes::Zerg_Hydralisk};
    EXPECT_TRUE(set.contains(UnitTypes::Zerg_Drone));
    EXPECT_FALSE(set.contains(UnitTypes::Zerg_Overlord));
    // Removes just the zergling, whose supply is 1; drone and hydralisk need 2 each.
    set.erase_if([](UnitType type) { return type.supplyRequired() == 1; });
    // The extra parentheses keep the preprocessor from splitting the macro argument at the comma
    // inside the braces.
    EXPECT_EQ(set, (UnitType::set{UnitTypes::Zerg_Drone, UnitTypes::Zerg_Hydralisk}));
    const std::vector<UnitType> items(set.begin(), set.end());
    // Building from a pair of iterators must give an equal set, whatever container the range comes
    // from.
    const UnitType::set fromRange(items.begin(), items.end());
    EXPECT_EQ(fromRange, set);
    // Moving into a new object is allowed, while assigning to an existing set is ruled out by the
    // assertions at the top. The source is not read again after this.
    UnitType::set moved(std::move(set));
    EXPECT_EQ(moved.size(), 2u);
  }

  // A colour stores just an id, so its red, green and blue parts come from a palette, and three
  // parts given to the constructor have to be turned back into an id.
  TEST(Colors, NamedColoursRoundTrip)
  {
    const Color named[] = {Colors::Red,    Colors::Blue,  Colors::Teal,   Colors::Purple,
                           Colors::Orange, Colors::Brown, Colors::White,  Colors::Yellow,
                           Colors::Green,  Colors::Cyan,  Colors::Black,  Colors::Grey};
    for (const Color color : named)
    {
      SCOPED_TRACE(color.getName());
      // Looking up a palette colour by its own parts must lead back to the same entry, which would
      // fail if another entry were picked first.
      EXPECT_EQ(Color(color.red(), color.green(), color.blue()), color);
    }
    EXPECT_EQ(Colors::Red.getID(), 111);
    EXPECT_EQ(Colors::White.getID(), 255);
    // Arbitrary parts land on a palette entry: this strong red with traces of green and blue
    // becomes Red.
    EXPECT_EQ(Color(250, 3, 2), Colors::Red);
  }

  // These are plain enums that convert to int, which lets values from unrelated ones share a
  // single list of pairs.
  TEST(SmallEnums, HaveTheDocumentedValues)
  {
    // Rows carry no name, so a failure is identified by its position, counted from 0 along the
    // rows.
    const std::pair<int, int> values[] = {
        {Flag::CompleteMapInformation, 0}, {Flag::UserInput, 1},     {Flag::Max, 2},
        {Latency::SinglePlayer, 2},        {Latency::LanLow, 5},     {Latency::BattlenetHigh, 24},
        {Text::Previous, 1},               {Text::Yellow, 3},        {Text::Invisible, 11},
        {Text::Align_Center, 19},          {Text::Turquoise, 31},    {Text::Size::Small, 0},
        {Text::Size::Huge, 3},             {CoordinateType::Map, 2}, {CoordinateType::Mouse, 3},
        {EventType::MatchStart, 0},        {M_LEFT, 0},              {K_MAX, 255},
    };
    // The bound is computed from the array, so added rows are checked without further change.
    for (size_t i = 0; i < sizeof values / sizeof values[0]; ++i)
      EXPECT_EQ(values[i].first, values[i].second) << "row " << i;
    std::ostringstream out;
    // A text colour is written as one control character, byte 7 for Green, and not as a number or
    // a name.
    out << Text::Green << "ok";
    // The hex escape ends before the "o", which is no hex digit. Text starting with a letter from
    // a to f would be swallowed by it and need a split literal.
    EXPECT_EQ(out.str(), "\x07ok");
  }
}

#pragma once

#include <BWAPI/Type.h>

#include <map>
#include <utility>

namespace BWAPI
{
  template <typename T, int Scale>
  class Point;
  typedef Point<int, 32> TilePosition;

  class Race;
  class TechType;
  class UpgradeType;
  class WeaponType;
  class UnitSizeType;

  namespace UnitTypes
  {
    namespace Enum
    {
      enum Enum
      {
        //@generated enum unit_types.csv
        Terran_Marine = 0,
        Terran_Ghost = 1,
        Terran_Vulture = 2,
        Terran_Goliath = 3,
        Terran_Goliath_Turret = 4,
        Terran_Siege_Tank_Tank_Mode = 5,
        Terran_Siege_Tank_Tank_Mode_Turret = 6,
        Terran_SCV = 7,
        Terran_Wraith = 8,
        Terran_Science_Vessel = 9,
        Hero_Gui_Montag = 10,
        Terran_Dropship = 11,
        Terran_Battlecruiser = 12,
        Terran_Vulture_Spider_Mine = 13,
        Terran_Nuclear_Missile = 14,
        Terran_Civilian = 15,
        Hero_Sarah_Kerrigan = 16,
        Hero_Alan_Schezar = 17,
        Hero_Alan_Schezar_Turret = 18,
        Hero_Jim_Raynor_Vulture = 19,
        Hero_Jim_Raynor_Marine = 20,
        Hero_Tom_Kazansky = 21,
        Hero_Magellan = 22,
        Hero_Edmund_Duke_Tank_Mode = 23,
        Hero_Edmund_Duke_Tank_Mode_Turret = 24,
        Hero_Edmund_Duke_Siege_Mode = 25,
        Hero_Edmund_Duke_Siege_Mode_Turret = 26,
        Hero_Arcturus_Mengsk = 27,
        Hero_Hyperion = 28,
        Hero_Norad_II = 29,
        Terran_Siege_Tank_Siege_Mode = 30,
        Terran_Siege_Tank_Siege_Mode_Turret = 31,
        Terran_Firebat = 32,
        Spell_Scanner_Sweep = 33,
        Terran_Medic = 34,
        Zerg_Larva = 35,
        Zerg_Egg = 36,
        Zerg_Zergling = 37,
        Zerg_Hydralisk = 38,
        Zerg_Ultralisk = 39,
        Zerg_Broodling = 40,
        Zerg_Drone = 41,
        Zerg_Overlord = 42,
        Zerg_Mutalisk = 43,
        Zerg_Guardian = 44,
        Zerg_Queen = 45,
        Zerg_Defiler = 46,
        Zerg_Scourge = 47,
        Hero_Torrasque = 48,
        Hero_Matriarch = 49,
        Zerg_Infested_Terran = 50,
        Hero_Infested_Kerrigan = 51,
        Hero_Unclean_One = 52,
        Hero_Hunter_Killer = 53,
        Hero_Devouring_One = 54,
        Hero_Kukulza_Mutalisk = 55,
        Hero_Kukulza_Guardian = 56,
        Hero_Yggdrasill = 57,
        Terran_Valkyrie = 58,
        Zerg_Cocoon = 59,
        Protoss_Corsair = 60,
        Protoss_Dark_Templar = 61,
        Zerg_Devourer = 62,
        Protoss_Dark_Archon = 63,
        Protoss_Probe = 64,
        Protoss_Zealot = 65,
        Protoss_Dragoon = 66,
        Protoss_High_Templar = 67,
        Protoss_Archon = 68,
        Protoss_Shuttle = 69,
        Protoss_Scout = 70,
        Protoss_Arbiter = 71,
        Protoss_Carrier = 72,
        Protoss_Interceptor = 73,
        Hero_Dark_Templar = 74,
        Hero_Zeratul = 75,
        Hero_Tassadar_Zeratul_Archon = 76,
        Hero_Fenix_Zealot = 77,
        Hero_Fenix_Dragoon = 78,
        Hero_Tassadar = 79,
        Hero_Mojo = 80,
        Hero_Warbringer = 81,
        Hero_Gantrithor = 82,
        Protoss_Reaver = 83,
        Protoss_Observer = 84,
        Protoss_Scarab = 85,
        Hero_Danimoth = 86,
        Hero_Aldaris = 87,
        Hero_Artanis = 88,
        Critter_Rhynadon = 89,
        Critter_Bengalaas = 90,
        Special_Cargo_Ship = 91,
        Special_Mercenary_Gunship = 92,
        Critter_Scantid = 93,
        Critter_Kakaru = 94,
        Critter_Ragnasaur = 95,
        Critter_Ursadon = 96,
        Zerg_Lurker_Egg = 97,
        Hero_Raszagal = 98,
        Hero_Samir_Duran = 99,
        Hero_Alexei_Stukov = 100,
        Special_Map_Revealer = 101,
        Hero_Gerard_DuGalle = 102,
        Zerg_Lurker = 103,
        Hero_Infested_Duran = 104,
        Spell_Disruption_Web = 105,
        Terran_Command_Center = 106,
        Terran_Comsat_Station = 107,
        Terran_Nuclear_Silo = 108,
        Terran_Supply_Depot = 109,
        Terran_Refinery = 110,
        Terran_Barracks = 111,
        Terran_Academy = 112,
        Terran_Factory = 113,
        Terran_Starport = 114,
        Terran_Control_Tower = 115,
        Terran_Science_Facility = 116,
        Terran_Covert_Ops = 117,
        Terran_Physics_Lab = 118,
        Unused_Terran1 = 119,
        Terran_Machine_Shop = 120,
        Unused_Terran2 = 121,
        Terran_Engineering_Bay = 122,
        Terran_Armory = 123,
        Terran_Missile_Turret = 124,
        Terran_Bunker = 125,
        Special_Crashed_Norad_II = 126,
        Special_Ion_Cannon = 127,
        Powerup_Uraj_Crystal = 128,
        Powerup_Khalis_Crystal = 129,
        Zerg_Infested_Command_Center = 130,
        Zerg_Hatchery = 131,
        Zerg_Lair = 132,
        Zerg_Hive = 133,
        Zerg_Nydus_Canal = 134,
        Zerg_Hydralisk_Den = 135,
        Zerg_Defiler_Mound = 136,
        Zerg_Greater_Spire = 137,
        Zerg_Queens_Nest = 138,
        Zerg_Evolution_Chamber = 139,
        Zerg_Ultralisk_Cavern = 140,
        Zerg_Spire = 141,
        Zerg_Spawning_Pool = 142,
        Zerg_Creep_Colony = 143,
        Zerg_Spore_Colony = 144,
        Unused_Zerg1 = 145,
        Zerg_Sunken_Colony = 146,
        Special_Overmind_With_Shell = 147,
        Special_Overmind = 148,
        Zerg_Extractor = 149,
        Special_Mature_Chrysalis = 150,
        Special_Cerebrate = 151,
        Special_Cerebrate_Daggoth = 152,
        Unused_Zerg2 = 153,
        Protoss_Nexus = 154,
        Protoss_Robotics_Facility = 155,
        Protoss_Pylon = 156,
        Protoss_Assimilator = 157,
        Unused_Protoss1 = 158,
        Protoss_Observatory = 159,
        Protoss_Gateway = 160,
        Unused_Protoss2 = 161,
        Protoss_Photon_Cannon = 162,
        Protoss_Citadel_of_Adun = 163,
        Protoss_Cybernetics_Core = 164,
        Protoss_Templar_Archives = 165,
        Protoss_Forge = 166,
        Protoss_Stargate = 167,
        Special_Stasis_Cell_Prison = 168,
        Protoss_Fleet_Beacon = 169,
        Protoss_Arbiter_Tribunal = 170,
        Protoss_Robotics_Support_Bay = 171,
        Protoss_Shield_Battery = 172,
        Special_Khaydarin_Crystal_Form = 173,
        Special_Protoss_Temple = 174,
        Special_XelNaga_Temple = 175,
        Resource_Mineral_Field = 176,
        Resource_Mineral_Field_Type_2 = 177,
        Resource_Mineral_Field_Type_3 = 178,
        Unused_Cave = 179,
        Unused_Cave_In = 180,
        Unused_Cantina = 181,
        Unused_Mining_Platform = 182,
        Unused_Independant_Command_Center = 183,
        Special_Independant_Starport = 184,
        Unused_Independant_Jump_Gate = 185,
        Unused_Ruins = 186,
        Unused_Khaydarin_Crystal_Formation = 187,
        Resource_Vespene_Geyser = 188,
        Special_Warp_Gate = 189,
        Special_Psi_Disrupter = 190,
        Unused_Zerg_Marker = 191,
        Unused_Terran_Marker = 192,
        Unused_Protoss_Marker = 193,
        Special_Zerg_Beacon = 194,
        Special_Terran_Beacon = 195,
        Special_Protoss_Beacon = 196,
        Special_Zerg_Flag_Beacon = 197,
        Special_Terran_Flag_Beacon = 198,
        Special_Protoss_Flag_Beacon = 199,
        Special_Power_Generator = 200,
        Special_Overmind_Cocoon = 201,
        Spell_Dark_Swarm = 202,
        Special_Floor_Missile_Trap = 203,
        Special_Floor_Hatch = 204,
        Special_Upper_Level_Door = 205,
        Special_Right_Upper_Level_Door = 206,
        Special_Pit_Door = 207,
        Special_Right_Pit_Door = 208,
        Special_Floor_Gun_Trap = 209,
        Special_Wall_Missile_Trap = 210,
        Special_Wall_Flame_Trap = 211,
        Special_Right_Wall_Missile_Trap = 212,
        Special_Right_Wall_Flame_Trap = 213,
        Special_Start_Location = 214,
        Powerup_Flag = 215,
        Powerup_Young_Chrysalis = 216,
        Powerup_Psi_Emitter = 217,
        Powerup_Data_Disk = 218,
        Powerup_Khaydarin_Crystal = 219,
        Powerup_Mineral_Cluster_Type_1 = 220,
        Powerup_Mineral_Cluster_Type_2 = 221,
        Powerup_Protoss_Gas_Orb_Type_1 = 222,
        Powerup_Protoss_Gas_Orb_Type_2 = 223,
        Powerup_Zerg_Gas_Sac_Type_1 = 224,
        Powerup_Zerg_Gas_Sac_Type_2 = 225,
        Powerup_Terran_Gas_Tank_Type_1 = 226,
        Powerup_Terran_Gas_Tank_Type_2 = 227,
        None = 228,
        AllUnits = 229,
        Men = 230,
        Buildings = 231,
        Factories = 232,
        Unknown = 233,
        MAX = 234
        //@end
      };
    }
  }

  // A unit, building or neutral type, with its costs, dimensions and abilities.
  class UnitType : public Type<UnitType, UnitTypes::Enum::Unknown>
  {
  public:
    QUORL_TYPE_CONSTEXPR UnitType(int id = UnitTypes::Enum::None) : Type(id) {}

    Race getRace() const;
    // The builder and how many of it the unit consumes (2 for archons).
    const std::pair<UnitType, int> whatBuilds() const;
    // Builder and tech-tree prerequisites with counts, ordered by id.
    const std::map<UnitType, int> &requiredUnits() const;
    TechType requiredTech() const;
    TechType cloakingTech() const;
    const SetContainer<TechType> &abilities() const;
    const SetContainer<UpgradeType> &upgrades() const;
    UpgradeType armorUpgrade() const;

    int maxHitPoints() const;
    int maxShields() const;
    int maxEnergy() const;
    int armor() const;
    int mineralPrice() const;
    int gasPrice() const;
    // In frames.
    int buildTime() const;
    // In half units: a zergling requires 1, an overlord provides 16.
    int supplyRequired() const;
    int supplyProvided() const;
    int spaceRequired() const;
    int spaceProvided() const;
    int buildScore() const;
    int destroyScore() const;
    UnitSizeType size() const;

    int tileWidth() const;
    int tileHeight() const;
    TilePosition tileSize() const;
    // Extents in pixels from the unit's position.
    int dimensionLeft() const;
    int dimensionUp() const;
    int dimensionRight() const;
    int dimensionDown() const;
    int width() const;
    int height() const;
    // In pixels.
    int seekRange() const;
    int sightRange() const;

    WeaponType groundWeapon() const;
    int maxGroundHits() const;
    WeaponType airWeapon() const;
    int maxAirHits() const;
    // In pixels per frame.
    double topSpeed() const;
    int acceleration() const;
    int haltDistance() const;
    int turnRadius() const;

    bool canProduce() const;
    bool canAttack() const;
    bool canMove() const;
    bool isFlyer() const;
    bool regeneratesHP() const;
    bool isSpellcaster() const;
    bool hasPermanentCloak() const;
    bool isInvincible() const;
    bool isOrganic() const;
    bool isMechanical() const;
    bool isRobotic() const;
    bool isDetector() const;
    bool isResourceContainer() const;
    bool isResourceDepot() const;
    bool isRefinery() const;
    bool isWorker() const;
    bool requiresPsi() const;
    bool requiresCreep() const;
    bool isTwoUnitsInOneEgg() const;
    bool isBurrowable() const;
    bool isCloakable() const;
    bool isBuilding() const;
    bool isAddon() const;
    bool isFlyingBuilding() const;
    bool isNeutral() const;
    bool isHero() const;
    bool isPowerup() const;
    bool isBeacon() const;
    bool isFlagBeacon() const;
    bool isSpecialBuilding() const;
    bool isSpell() const;
    bool producesCreep() const;
    bool producesLarva() const;
    bool isMineralField() const;
    bool isCritter() const;
    bool canBuildAddon() const;

    const UnitType::set &buildsWhat() const;
    const SetContainer<TechType> &researchesWhat() const;
    const SetContainer<UpgradeType> &upgradesWhat() const;
  };

  template <>
  const std::string &Type<UnitType, UnitTypes::Enum::Unknown>::typeName(int id);

  namespace UnitTypes
  {
    // Largest width and height over all unit types, in pixels.
    int maxUnitWidth();
    int maxUnitHeight();
    const UnitType::set &allUnitTypes();
    // AllUnits, Men, Buildings and Factories.
    const UnitType::set &allMacroTypes();

    //@generated constants unit_types.csv UnitType
    extern const UnitType Terran_Marine;
    extern const UnitType Terran_Ghost;
    extern const UnitType Terran_Vulture;
    extern const UnitType Terran_Goliath;
    extern const UnitType Terran_Siege_Tank_Tank_Mode;
    extern const UnitType Terran_SCV;
    extern const UnitType Terran_Wraith;
    extern const UnitType Terran_Science_Vessel;
    extern const UnitType Hero_Gui_Montag;
    extern const UnitType Terran_Dropship;
    extern const UnitType Terran_Battlecruiser;
    extern const UnitType Terran_Vulture_Spider_Mine;
    extern const UnitType Terran_Nuclear_Missile;
    extern const UnitType Terran_Civilian;
    extern const UnitType Hero_Sarah_Kerrigan;
    extern const UnitType Hero_Alan_Schezar;
    extern const UnitType Hero_Jim_Raynor_Vulture;
    extern const UnitType Hero_Jim_Raynor_Marine;
    extern const UnitType Hero_Tom_Kazansky;
    extern const UnitType Hero_Magellan;
    extern const UnitType Hero_Edmund_Duke_Tank_Mode;
    extern const UnitType Hero_Edmund_Duke_Siege_Mode;
    extern const UnitType Hero_Arcturus_Mengsk;
    extern const UnitType Hero_Hyperion;
    extern const UnitType Hero_Norad_II;
    extern const UnitType Terran_Siege_Tank_Siege_Mode;
    extern const UnitType Terran_Firebat;
    extern const UnitType Spell_Scanner_Sweep;
    extern const UnitType Terran_Medic;
    extern const UnitType Zerg_Larva;
    extern const UnitType Zerg_Egg;
    extern const UnitType Zerg_Zergling;
    extern const UnitType Zerg_Hydralisk;
    extern const UnitType Zerg_Ultralisk;
    extern const UnitType Zerg_Broodling;
    extern const UnitType Zerg_Drone;
    extern const UnitType Zerg_Overlord;
    extern const UnitType Zerg_Mutalisk;
    extern const UnitType Zerg_Guardian;
    extern const UnitType Zerg_Queen;
    extern const UnitType Zerg_Defiler;
    extern const UnitType Zerg_Scourge;
    extern const UnitType Hero_Torrasque;
    extern const UnitType Hero_Matriarch;
    extern const UnitType Zerg_Infested_Terran;
    extern const UnitType Hero_Infested_Kerrigan;
    extern const UnitType Hero_Unclean_One;
    extern const UnitType Hero_Hunter_Killer;
    extern const UnitType Hero_Devouring_One;
    extern const UnitType Hero_Kukulza_Mutalisk;
    extern const UnitType Hero_Kukulza_Guardian;
    extern const UnitType Hero_Yggdrasill;
    extern const UnitType Terran_Valkyrie;
    extern const UnitType Zerg_Cocoon;
    extern const UnitType Protoss_Corsair;
    extern const UnitType Protoss_Dark_Templar;
    extern const UnitType Zerg_Devourer;
    extern const UnitType Protoss_Dark_Archon;
    extern const UnitType Protoss_Probe;
    extern const UnitType Protoss_Zealot;
    extern const UnitType Protoss_Dragoon;
    extern const UnitType Protoss_High_Templar;
    extern const UnitType Protoss_Archon;
    extern const UnitType Protoss_Shuttle;
    extern const UnitType Protoss_Scout;
    extern const UnitType Protoss_Arbiter;
    extern const UnitType Protoss_Carrier;
    extern const UnitType Protoss_Interceptor;
    extern const UnitType Hero_Dark_Templar;
    extern const UnitType Hero_Zeratul;
    extern const UnitType Hero_Tassadar_Zeratul_Archon;
    extern const UnitType Hero_Fenix_Zealot;
    extern const UnitType Hero_Fenix_Dragoon;
    extern const UnitType Hero_Tassadar;
    extern const UnitType Hero_Mojo;
    extern const UnitType Hero_Warbringer;
    extern const UnitType Hero_Gantrithor;
    extern const UnitType Protoss_Reaver;
    extern const UnitType Protoss_Observer;
    extern const UnitType Protoss_Scarab;
    extern const UnitType Hero_Danimoth;
    extern const UnitType Hero_Aldaris;
    extern const UnitType Hero_Artanis;
    extern const UnitType Critter_Rhynadon;
    extern const UnitType Critter_Bengalaas;
    extern const UnitType Special_Cargo_Ship;
    extern const UnitType Special_Mercenary_Gunship;
    extern const UnitType Critter_Scantid;
    extern const UnitType Critter_Kakaru;
    extern const UnitType Critter_Ragnasaur;
    extern const UnitType Critter_Ursadon;
    extern const UnitType Zerg_Lurker_Egg;
    extern const UnitType Hero_Raszagal;
    extern const UnitType Hero_Samir_Duran;
    extern const UnitType Hero_Alexei_Stukov;
    extern const UnitType Special_Map_Revealer;
    extern const UnitType Hero_Gerard_DuGalle;
    extern const UnitType Zerg_Lurker;
    extern const UnitType Hero_Infested_Duran;
    extern const UnitType Spell_Disruption_Web;
    extern const UnitType Terran_Command_Center;
    extern const UnitType Terran_Comsat_Station;
    extern const UnitType Terran_Nuclear_Silo;
    extern const UnitType Terran_Supply_Depot;
    extern const UnitType Terran_Refinery;
    extern const UnitType Terran_Barracks;
    extern const UnitType Terran_Academy;
    extern const UnitType Terran_Factory;
    extern const UnitType Terran_Starport;
    extern const UnitType Terran_Control_Tower;
    extern const UnitType Terran_Science_Facility;
    extern const UnitType Terran_Covert_Ops;
    extern const UnitType Terran_Physics_Lab;
    extern const UnitType Terran_Machine_Shop;
    extern const UnitType Terran_Engineering_Bay;
    extern const UnitType Terran_Armory;
    extern const UnitType Terran_Missile_Turret;
    extern const UnitType Terran_Bunker;
    extern const UnitType Special_Crashed_Norad_II;
    extern const UnitType Special_Ion_Cannon;
    extern const UnitType Powerup_Uraj_Crystal;
    extern const UnitType Powerup_Khalis_Crystal;
    extern const UnitType Zerg_Infested_Command_Center;
    extern const UnitType Zerg_Hatchery;
    extern const UnitType Zerg_Lair;
    extern const UnitType Zerg_Hive;
    extern const UnitType Zerg_Nydus_Canal;
    extern const UnitType Zerg_Hydralisk_Den;
    extern const UnitType Zerg_Defiler_Mound;
    extern const UnitType Zerg_Greater_Spire;
    extern const UnitType Zerg_Queens_Nest;
    extern const UnitType Zerg_Evolution_Chamber;
    extern const UnitType Zerg_Ultralisk_Cavern;
    extern const UnitType Zerg_Spire;
    extern const UnitType Zerg_Spawning_Pool;
    extern const UnitType Zerg_Creep_Colony;
    extern const UnitType Zerg_Spore_Colony;
    extern const UnitType Zerg_Sunken_Colony;
    extern const UnitType Special_Overmind_With_Shell;
    extern const UnitType Special_Overmind;
    extern const UnitType Zerg_Extractor;
    extern const UnitType Special_Mature_Chrysalis;
    extern const UnitType Special_Cerebrate;
    extern const UnitType Special_Cerebrate_Daggoth;
    extern const UnitType Protoss_Nexus;
    extern const UnitType Protoss_Robotics_Facility;
    extern const UnitType Protoss_Pylon;
    extern const UnitType Protoss_Assimilator;
    extern const UnitType Protoss_Observatory;
    extern const UnitType Protoss_Gateway;
    extern const UnitType Protoss_Photon_Cannon;
    extern const UnitType Protoss_Citadel_of_Adun;
    extern const UnitType Protoss_Cybernetics_Core;
    extern const UnitType Protoss_Templar_Archives;
    extern const UnitType Protoss_Forge;
    extern const UnitType Protoss_Stargate;
    extern const UnitType Special_Stasis_Cell_Prison;
    extern const UnitType Protoss_Fleet_Beacon;
    extern const UnitType Protoss_Arbiter_Tribunal;
    extern const UnitType Protoss_Robotics_Support_Bay;
    extern const UnitType Protoss_Shield_Battery;
    extern const UnitType Special_Khaydarin_Crystal_Form;
    extern const UnitType Special_Protoss_Temple;
    extern const UnitType Special_XelNaga_Temple;
    extern const UnitType Resource_Mineral_Field;
    extern const UnitType Resource_Mineral_Field_Type_2;
    extern const UnitType Resource_Mineral_Field_Type_3;
    extern const UnitType Special_Independant_Starport;
    extern const UnitType Resource_Vespene_Geyser;
    extern const UnitType Special_Warp_Gate;
    extern const UnitType Special_Psi_Disrupter;
    extern const UnitType Special_Zerg_Beacon;
    extern const UnitType Special_Terran_Beacon;
    extern const UnitType Special_Protoss_Beacon;
    extern const UnitType Special_Zerg_Flag_Beacon;
    extern const UnitType Special_Terran_Flag_Beacon;
    extern const UnitType Special_Protoss_Flag_Beacon;
    extern const UnitType Special_Power_Generator;
    extern const UnitType Special_Overmind_Cocoon;
    extern const UnitType Spell_Dark_Swarm;
    extern const UnitType Special_Floor_Missile_Trap;
    extern const UnitType Special_Floor_Hatch;
    extern const UnitType Special_Upper_Level_Door;
    extern const UnitType Special_Right_Upper_Level_Door;
    extern const UnitType Special_Pit_Door;
    extern const UnitType Special_Right_Pit_Door;
    extern const UnitType Special_Floor_Gun_Trap;
    extern const UnitType Special_Wall_Missile_Trap;
    extern const UnitType Special_Wall_Flame_Trap;
    extern const UnitType Special_Right_Wall_Missile_Trap;
    extern const UnitType Special_Right_Wall_Flame_Trap;
    extern const UnitType Special_Start_Location;
    extern const UnitType Powerup_Flag;
    extern const UnitType Powerup_Young_Chrysalis;
    extern const UnitType Powerup_Psi_Emitter;
    extern const UnitType Powerup_Data_Disk;
    extern const UnitType Powerup_Khaydarin_Crystal;
    extern const UnitType Powerup_Mineral_Cluster_Type_1;
    extern const UnitType Powerup_Mineral_Cluster_Type_2;
    extern const UnitType Powerup_Protoss_Gas_Orb_Type_1;
    extern const UnitType Powerup_Protoss_Gas_Orb_Type_2;
    extern const UnitType Powerup_Zerg_Gas_Sac_Type_1;
    extern const UnitType Powerup_Zerg_Gas_Sac_Type_2;
    extern const UnitType Powerup_Terran_Gas_Tank_Type_1;
    extern const UnitType Powerup_Terran_Gas_Tank_Type_2;
    extern const UnitType None;
    extern const UnitType AllUnits;
    extern const UnitType Men;
    extern const UnitType Buildings;
    extern const UnitType Factories;
    extern const UnitType Unknown;
    //@end
  }

  static const int SHIELD_REGEN_RATE = 7;
  static const int ENERGY_REGEN_RATE = 8;
  static const int LIFE_REGEN_RATE = 4;
}

#include <BWAPI/Race.h>
#include <BWAPI/TechType.h>
#include <BWAPI/UnitSizeType.h>
#include <BWAPI/UpgradeType.h>
#include <BWAPI/WeaponType.h>

#pragma once

#include <BWAPI/Type.h>
#include <BWAPI/UnitType.h>

namespace BWAPI
{
  class Order;
  class Race;
  class WeaponType;

  namespace TechTypes
  {
    namespace Enum
    {
      enum Enum
      {
        //@generated enum tech_types.csv
        Stim_Packs = 0,
        Lockdown = 1,
        EMP_Shockwave = 2,
        Spider_Mines = 3,
        Scanner_Sweep = 4,
        Tank_Siege_Mode = 5,
        Defensive_Matrix = 6,
        Irradiate = 7,
        Yamato_Gun = 8,
        Cloaking_Field = 9,
        Personnel_Cloaking = 10,
        Burrowing = 11,
        Infestation = 12,
        Spawn_Broodlings = 13,
        Dark_Swarm = 14,
        Plague = 15,
        Consume = 16,
        Ensnare = 17,
        Parasite = 18,
        Psionic_Storm = 19,
        Hallucination = 20,
        Recall = 21,
        Stasis_Field = 22,
        Archon_Warp = 23,
        Restoration = 24,
        Disruption_Web = 25,
        Unused_26 = 26,
        Mind_Control = 27,
        Dark_Archon_Meld = 28,
        Feedback = 29,
        Optical_Flare = 30,
        Maelstrom = 31,
        Lurker_Aspect = 32,
        Unused_33 = 33,
        Healing = 34,
        None = 44,
        Nuclear_Strike = 45,
        Unknown = 46,
        MAX = 47
        //@end
      };
    }
  }

  // A research or ability.
  class TechType : public Type<TechType, TechTypes::Enum::Unknown>
  {
  public:
    QUORL_TYPE_CONSTEXPR TechType(int id = TechTypes::Enum::None) : Type(id) {}

    Race getRace() const;
    int mineralPrice() const;
    int gasPrice() const;
    // In frames.
    int researchTime() const;
    int energyCost() const;
    UnitType whatResearches() const;
    WeaponType getWeapon() const;
    bool targetsUnit() const;
    bool targetsPosition() const;
    const UnitType::set &whatUses() const;
    Order getOrder() const;
    // A unit type the researcher's owner must have besides whatResearches.
    UnitType requiredUnit() const;
  };

  template <>
  const std::string &Type<TechType, TechTypes::Enum::Unknown>::typeName(int id);

  namespace TechTypes
  {
    const TechType::set &allTechTypes();

    //@generated constants tech_types.csv TechType
    extern const TechType Stim_Packs;
    extern const TechType Lockdown;
    extern const TechType EMP_Shockwave;
    extern const TechType Spider_Mines;
    extern const TechType Scanner_Sweep;
    extern const TechType Tank_Siege_Mode;
    extern const TechType Defensive_Matrix;
    extern const TechType Irradiate;
    extern const TechType Yamato_Gun;
    extern const TechType Cloaking_Field;
    extern const TechType Personnel_Cloaking;
    extern const TechType Burrowing;
    extern const TechType Infestation;
    extern const TechType Spawn_Broodlings;
    extern const TechType Dark_Swarm;
    extern const TechType Plague;
    extern const TechType Consume;
    extern const TechType Ensnare;
    extern const TechType Parasite;
    extern const TechType Psionic_Storm;
    extern const TechType Hallucination;
    extern const TechType Recall;
    extern const TechType Stasis_Field;
    extern const TechType Archon_Warp;
    extern const TechType Restoration;
    extern const TechType Disruption_Web;
    extern const TechType Mind_Control;
    extern const TechType Dark_Archon_Meld;
    extern const TechType Feedback;
    extern const TechType Optical_Flare;
    extern const TechType Maelstrom;
    extern const TechType Lurker_Aspect;
    extern const TechType Healing;
    extern const TechType None;
    extern const TechType Nuclear_Strike;
    extern const TechType Unknown;
    //@end
  }
}

#include <BWAPI/Order.h>
#include <BWAPI/Race.h>
#include <BWAPI/WeaponType.h>

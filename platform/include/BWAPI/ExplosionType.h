#pragma once

#include <BWAPI/Type.h>

namespace BWAPI
{
  namespace ExplosionTypes
  {
    namespace Enum
    {
      enum Enum
      {
        //@generated enum explosion_types.csv
        None = 0,
        Normal = 1,
        Radial_Splash = 2,
        Enemy_Splash = 3,
        Lockdown = 4,
        Nuclear_Missile = 5,
        Parasite = 6,
        Broodlings = 7,
        EMP_Shockwave = 8,
        Irradiate = 9,
        Ensnare = 10,
        Plague = 11,
        Stasis_Field = 12,
        Dark_Swarm = 13,
        Consume = 14,
        Yamato_Gun = 15,
        Restoration = 16,
        Disruption_Web = 17,
        Corrosive_Acid = 18,
        Mind_Control = 19,
        Feedback = 20,
        Optical_Flare = 21,
        Maelstrom = 22,
        Unused = 23,
        Air_Splash = 24,
        Unknown = 25,
        MAX = 26
        //@end
      };
    }
  }

  // The effect of a weapon hit: single target, splash, or a spell's.
  class ExplosionType : public Type<ExplosionType, ExplosionTypes::Enum::Unknown>
  {
  public:
    QUORL_TYPE_CONSTEXPR ExplosionType(int id = ExplosionTypes::Enum::None) : Type(id) {}
  };

  template <>
  const std::string &Type<ExplosionType, ExplosionTypes::Enum::Unknown>::typeName(int id);

  namespace ExplosionTypes
  {
    const ExplosionType::set &allExplosionTypes();

    //@generated constants explosion_types.csv ExplosionType
    extern const ExplosionType None;
    extern const ExplosionType Normal;
    extern const ExplosionType Radial_Splash;
    extern const ExplosionType Enemy_Splash;
    extern const ExplosionType Lockdown;
    extern const ExplosionType Nuclear_Missile;
    extern const ExplosionType Parasite;
    extern const ExplosionType Broodlings;
    extern const ExplosionType EMP_Shockwave;
    extern const ExplosionType Irradiate;
    extern const ExplosionType Ensnare;
    extern const ExplosionType Plague;
    extern const ExplosionType Stasis_Field;
    extern const ExplosionType Dark_Swarm;
    extern const ExplosionType Consume;
    extern const ExplosionType Yamato_Gun;
    extern const ExplosionType Restoration;
    extern const ExplosionType Disruption_Web;
    extern const ExplosionType Corrosive_Acid;
    extern const ExplosionType Mind_Control;
    extern const ExplosionType Feedback;
    extern const ExplosionType Optical_Flare;
    extern const ExplosionType Maelstrom;
    extern const ExplosionType Air_Splash;
    extern const ExplosionType Unknown;
    //@end
  }
}

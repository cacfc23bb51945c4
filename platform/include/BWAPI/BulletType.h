#pragma once

#include <BWAPI/Type.h>

namespace BWAPI
{
  namespace BulletTypes
  {
    namespace Enum
    {
      enum Enum
      {
        //@generated enum bullet_types.csv
        Melee = 0,
        Fusion_Cutter_Hit = 141,
        Gauss_Rifle_Hit = 142,
        C_10_Canister_Rifle_Hit = 143,
        Gemini_Missiles = 144,
        Fragmentation_Grenade = 145,
        Longbolt_Missile = 146,
        Unused_Lockdown = 147,
        ATS_ATA_Laser_Battery = 148,
        Burst_Lasers = 149,
        Arclite_Shock_Cannon_Hit = 150,
        EMP_Missile = 151,
        Dual_Photon_Blasters_Hit = 152,
        Particle_Beam_Hit = 153,
        Anti_Matter_Missile = 154,
        Pulse_Cannon = 155,
        Psionic_Shockwave_Hit = 156,
        Psionic_Storm = 157,
        Yamato_Gun = 158,
        Phase_Disruptor = 159,
        STA_STS_Cannon_Overlay = 160,
        Sunken_Colony_Tentacle = 161,
        Venom_Unused = 162,
        Acid_Spore = 163,
        Plasma_Drip_Unused = 164,
        Glave_Wurm = 165,
        Seeker_Spores = 166,
        Queen_Spell_Carrier = 167,
        Plague_Cloud = 168,
        Consume = 169,
        Ensnare = 170,
        Needle_Spine_Hit = 171,
        Invisible = 172,
        Optical_Flare_Grenade = 201,
        Halo_Rockets = 202,
        Subterranean_Spines = 203,
        Corrosive_Acid_Shot = 204,
        Corrosive_Acid_Hit = 205,
        Neutron_Flare = 206,
        None = 209,
        Unknown = 210,
        MAX = 211
        //@end
      };
    }
  }

  // The kind of a projectile or hit effect.
  class BulletType : public Type<BulletType, BulletTypes::Enum::Unknown>
  {
  public:
    QUORL_TYPE_CONSTEXPR BulletType(int id = BulletTypes::Enum::None) : Type(id) {}
  };

  template <>
  const std::string &Type<BulletType, BulletTypes::Enum::Unknown>::typeName(int id);

  namespace BulletTypes
  {
    const BulletType::set &allBulletTypes();

    //@generated constants bullet_types.csv BulletType
    extern const BulletType Melee;
    extern const BulletType Fusion_Cutter_Hit;
    extern const BulletType Gauss_Rifle_Hit;
    extern const BulletType C_10_Canister_Rifle_Hit;
    extern const BulletType Gemini_Missiles;
    extern const BulletType Fragmentation_Grenade;
    extern const BulletType Longbolt_Missile;
    extern const BulletType ATS_ATA_Laser_Battery;
    extern const BulletType Burst_Lasers;
    extern const BulletType Arclite_Shock_Cannon_Hit;
    extern const BulletType EMP_Missile;
    extern const BulletType Dual_Photon_Blasters_Hit;
    extern const BulletType Particle_Beam_Hit;
    extern const BulletType Anti_Matter_Missile;
    extern const BulletType Pulse_Cannon;
    extern const BulletType Psionic_Shockwave_Hit;
    extern const BulletType Psionic_Storm;
    extern const BulletType Yamato_Gun;
    extern const BulletType Phase_Disruptor;
    extern const BulletType STA_STS_Cannon_Overlay;
    extern const BulletType Sunken_Colony_Tentacle;
    extern const BulletType Acid_Spore;
    extern const BulletType Glave_Wurm;
    extern const BulletType Seeker_Spores;
    extern const BulletType Queen_Spell_Carrier;
    extern const BulletType Plague_Cloud;
    extern const BulletType Consume;
    extern const BulletType Ensnare;
    extern const BulletType Needle_Spine_Hit;
    extern const BulletType Invisible;
    extern const BulletType Optical_Flare_Grenade;
    extern const BulletType Halo_Rockets;
    extern const BulletType Subterranean_Spines;
    extern const BulletType Corrosive_Acid_Shot;
    extern const BulletType Corrosive_Acid_Hit;
    extern const BulletType Neutron_Flare;
    extern const BulletType None;
    extern const BulletType Unknown;
    //@end
  }
}

/*
 * Serves the properties of weapon types from weaponTypeRows, a constant array with one row per id.
 * An accessor passes the object's tid to row() and returns one member of that row, so nothing is
 * computed or cached per object. The name list and the three sets are built from the same array on
 * first use and then kept for the rest of the run.
 */
#include <BWAPI/WeaponType.h>

#include "TypeTables.h"

namespace BWAPI
{
  using namespace quorl::typedata;

  namespace
  {
    // Plain array indexing with no range check, so id must be from 0 to weaponTypeCount - 1. Row
    // position equals id because the generator rejects a table whose ids do not run from 0 in
    // order.
    const WeaponTypeRow &row(int id) { return weaponTypeRows[id]; }
  }

  template <>
  const std::string &Type<WeaponType, WeaponTypes::Enum::Unknown>::typeName(int id)
  {
    // Built once, on the first call; being static, it outlives the call, so a reference into it
    // can be returned.
    static const std::vector<std::string> names = namesOf(weaponTypeRows);
    return names[static_cast<size_t>(id)];
  }

  // The row holds a bare int id here, which converts to the returned class; whatUses, upgradeType,
  // damageType and explosionType work the same way.
  TechType WeaponType::getTech() const { return row(tid).techType; }
  UnitType WeaponType::whatUses() const { return row(tid).whatUses; }
  int WeaponType::damageAmount() const { return row(tid).damageAmount; }
  int WeaponType::damageBonus() const { return row(tid).damageBonus; }
  int WeaponType::damageCooldown() const { return row(tid).damageCooldown; }
  int WeaponType::damageFactor() const { return row(tid).damageFactor; }
  UpgradeType WeaponType::upgradeType() const { return row(tid).upgradeType; }
  DamageType WeaponType::damageType() const { return row(tid).damageType; }
  ExplosionType WeaponType::explosionType() const { return row(tid).explosionType; }
  int WeaponType::minRange() const { return row(tid).minRange; }
  int WeaponType::maxRange() const { return row(tid).maxRange; }
  int WeaponType::innerSplashRadius() const { return row(tid).innerSplashRadius; }
  int WeaponType::medianSplashRadius() const { return row(tid).medianSplashRadius; }
  int WeaponType::outerSplashRadius() const { return row(tid).outerSplashRadius; }
  bool WeaponType::targetsAir() const { return row(tid).targetsAir; }
  bool WeaponType::targetsGround() const { return row(tid).targetsGround; }
  bool WeaponType::targetsMechanical() const { return row(tid).targetsMechanical; }
  bool WeaponType::targetsOrganic() const { return row(tid).targetsOrganic; }
  bool WeaponType::targetsNonBuilding() const { return row(tid).targetsNonBuilding; }
  bool WeaponType::targetsNonRobotic() const { return row(tid).targetsNonRobotic; }
  bool WeaponType::targetsTerrain() const { return row(tid).targetsTerrain; }
  bool WeaponType::targetsOrgOrMech() const { return row(tid).targetsOrgOrMech; }
  bool WeaponType::targetsOwn() const { return row(tid).targetsOwn; }

  namespace WeaponTypes
  {
    const WeaponType::set &allWeaponTypes()
    {
      // The pointer to member names the bool column to select by; the sets below differ from this
      // one only in that flag.
      static const WeaponType::set all = idsWhere<WeaponType>(weaponTypeRows, &WeaponTypeRow::inAllWeaponTypes);
      return all;
    }

    const WeaponType::set &normalWeaponTypes()
    {
      static const WeaponType::set normal =
          idsWhere<WeaponType>(weaponTypeRows, &WeaponTypeRow::inNormalWeaponTypes);
      return normal;
    }

    const WeaponType::set &specialWeaponTypes()
    {
      static const WeaponType::set special =
          idsWhere<WeaponType>(weaponTypeRows, &WeaponTypeRow::inSpecialWeaponTypes);
      return special;
    }
  }
}

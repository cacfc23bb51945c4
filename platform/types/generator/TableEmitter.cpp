#include "TableEmitter.h"

#include "TableSet.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace quorl
{
namespace typegen
{
  namespace
  {
    enum class Kind
    {
      Bool,
      Int,
      Double,
      List,  // ';'-separated names of refTable, stored as an IdSpan of ids
      Counts // ';'-separated "name:count" of refTable, an IdSpan of (id, count) pairs
    };

    struct Field
    {
      Kind kind;
      std::string column;
      std::string member;
      std::string refTable;
    };

    struct TableLayout
    {
      std::string csv;
      std::string rowType;
      std::string stem; // names the row array, its count and its pool
      std::string nameSpace;
      std::string className;
      std::vector<Field> fields;
    };

    Field boolean(const std::string &column) { return {Kind::Bool, column, column, ""}; }
    Field integer(const std::string &column) { return {Kind::Int, column, column, ""}; }
    // An "...Id" column, stored under the accessor's name.
    Field reference(const std::string &column, const std::string &member) { return {Kind::Int, column, member, ""}; }
    Field list(const std::string &column, const std::string &refTable) { return {Kind::List, column, column, refTable}; }

    std::vector<Field> integers(std::initializer_list<const char *> columns)
    {
      std::vector<Field> fields;
      for (const char *column : columns)
        fields.push_back(integer(column));
      return fields;
    }

    std::vector<Field> booleans(std::initializer_list<const char *> columns)
    {
      std::vector<Field> fields;
      for (const char *column : columns)
        fields.push_back(boolean(column));
      return fields;
    }

    void append(std::vector<Field> &fields, const std::vector<Field> &more)
    {
      fields.insert(fields.end(), more.begin(), more.end());
    }

    TableLayout unitTypeSpec()
    {
      TableLayout layout{"unit_types.csv", "UnitTypeRow", "unitType", "UnitTypes", "UnitType", {}};
      auto &f = layout.fields;
      append(f, booleans({"inAllUnitTypes", "inAllMacroTypes"}));
      f.push_back(reference("raceId", "race"));
      f.push_back(reference("whatBuildsId", "whatBuilds"));
      f.push_back(integer("whatBuildsCount"));
      f.push_back({Kind::Counts, "requiredUnits", "requiredUnits", "unit_types.csv"});
      f.push_back(reference("requiredTechId", "requiredTech"));
      f.push_back(reference("cloakingTechId", "cloakingTech"));
      f.push_back(list("abilities", "tech_types.csv"));
      f.push_back(list("upgrades", "upgrade_types.csv"));
      f.push_back(reference("armorUpgradeId", "armorUpgrade"));
      append(f, integers({"maxHitPoints", "maxShields", "maxEnergy", "armor", "mineralPrice", "gasPrice", "buildTime",
                          "supplyRequired", "supplyProvided", "spaceRequired", "spaceProvided", "buildScore",
                          "destroyScore"}));
      f.push_back(reference("sizeId", "size"));
      append(f, integers({"tileWidth", "tileHeight", "dimensionLeft", "dimensionUp", "dimensionRight", "dimensionDown",
                          "width", "height", "seekRange", "sightRange"}));
      f.push_back(reference("groundWeaponId", "groundWeapon"));
      f.push_back(integer("maxGroundHits"));
      f.push_back(reference("airWeaponId", "airWeapon"));
      f.push_back(integer("maxAirHits"));
      f.push_back({Kind::Double, "topSpeed", "topSpeed", ""});
      append(f, integers({"acceleration", "haltDistance", "turnRadius"}));
      append(f, booleans({"canProduce", "canAttack", "canMove", "isFlyer", "regeneratesHP", "isSpellcaster",
                          "hasPermanentCloak", "isInvincible", "isOrganic", "isMechanical", "isRobotic", "isDetector",
                          "isResourceContainer", "isResourceDepot", "isRefinery", "isWorker", "requiresPsi",
                          "requiresCreep", "isTwoUnitsInOneEgg", "isBurrowable", "isCloakable", "isBuilding",
                          "isAddon", "isFlyingBuilding", "isNeutral", "isHero", "isPowerup", "isBeacon",
                          "isFlagBeacon", "isSpecialBuilding", "isSpell", "producesCreep", "producesLarva",
                          "isMineralField", "isCritter", "canBuildAddon"}));
      f.push_back(list("buildsWhat", "unit_types.csv"));
      f.push_back(list("researchesWhat", "tech_types.csv"));
      f.push_back(list("upgradesWhat", "upgrade_types.csv"));
      return layout;
    }

    TableLayout weaponTypeSpec()
    {
      TableLayout layout{"weapon_types.csv", "WeaponTypeRow", "weaponType", "WeaponTypes", "WeaponType", {}};
      auto &f = layout.fields;
      append(f, booleans({"inAllWeaponTypes", "inNormalWeaponTypes", "inSpecialWeaponTypes"}));
      f.push_back(reference("techTypeId", "techType"));
      f.push_back(reference("whatUsesId", "whatUses"));
      append(f, integers({"damageAmount", "damageBonus", "damageCooldown", "damageFactor"}));
      f.push_back(reference("upgradeTypeId", "upgradeType"));
      f.push_back(reference("damageTypeId", "damageType"));
      f.push_back(reference("explosionTypeId", "explosionType"));
      append(f, integers({"minRange", "maxRange", "innerSplashRadius", "medianSplashRadius", "outerSplashRadius"}));
      append(f, booleans({"targetsAir", "targetsGround", "targetsMechanical", "targetsOrganic", "targetsNonBuilding",
                          "targetsNonRobotic", "targetsTerrain", "targetsOrgOrMech", "targetsOwn"}));
      return layout;
    }

    TableLayout upgradeTypeSpec()
    {
      TableLayout layout{"upgrade_types.csv", "UpgradeTypeRow", "upgradeType", "UpgradeTypes", "UpgradeType", {}};
      auto &f = layout.fields;
      f.push_back(boolean("inAllUpgradeTypes"));
      f.push_back(reference("raceId", "race"));
      append(f, integers({"mineralPrice", "mineralPriceFactor", "gasPrice", "gasPriceFactor", "upgradeTime",
                          "upgradeTimeFactor", "maxRepeats"}));
      f.push_back(reference("whatUpgradesId", "whatUpgrades"));
      f.push_back(reference("whatsRequired1Id", "whatsRequired1"));
      f.push_back(reference("whatsRequired2Id", "whatsRequired2"));
      f.push_back(reference("whatsRequired3Id", "whatsRequired3"));
      f.push_back(list("whatUses", "unit_types.csv"));
      return layout;
    }

    TableLayout techTypeSpec()
    {
      TableLayout layout{"tech_types.csv", "TechTypeRow", "techType", "TechTypes", "TechType", {}};
      auto &f = layout.fields;
      f.push_back(boolean("inAllTechTypes"));
      f.push_back(reference("raceId", "race"));
      append(f, integers({"mineralPrice", "gasPrice", "researchTime", "energyCost"}));
      f.push_back(reference("whatResearchesId", "whatResearches"));
      f.push_back(reference("getWeaponId", "weapon"));
      append(f, booleans({"targetsUnit", "targetsPosition"}));
      f.push_back(list("whatUses", "unit_types.csv"));
      f.push_back(reference("getOrderId", "order"));
      f.push_back(reference("requiredUnitId", "requiredUnit"));
      return layout;
    }

    TableLayout raceSpec()
    {
      TableLayout layout{"races.csv", "RaceRow", "race", "Races", "Race", {}};
      auto &f = layout.fields;
      f.push_back(boolean("inAllRaces"));
      f.push_back(reference("workerId", "worker"));
      f.push_back(reference("resourceDepotId", "center"));
      f.push_back(reference("refineryId", "refinery"));
      f.push_back(reference("transportId", "transport"));
      f.push_back(reference("supplyProviderId", "supplyProvider"));
      return layout;
    }

    TableLayout playerTypeSpec()
    {
      return {"player_types.csv", "PlayerTypeRow", "playerType", "PlayerTypes", "PlayerType",
              booleans({"inAllPlayerTypes", "isLobbyType", "isGameType"})};
    }

    // Tables with nothing but a name and the membership of their all...() set.
    TableLayout namedSpec(const std::string &csv, const std::string &stem, const std::string &nameSpace,
                        const std::string &className, const std::string &allColumn)
    {
      return {csv, className + "Row", stem, nameSpace, className, {boolean(allColumn)}};
    }

    std::vector<TableLayout> allSpecs()
    {
      return {unitTypeSpec(),
              weaponTypeSpec(),
              upgradeTypeSpec(),
              techTypeSpec(),
              raceSpec(),
              playerTypeSpec(),
              namedSpec("orders.csv", "order", "Orders", "Order", "inAllOrders"),
              namedSpec("unit_command_types.csv", "unitCommandType", "UnitCommandTypes", "UnitCommandType",
                        "inAllUnitCommandTypes"),
              namedSpec("damage_types.csv", "damageType", "DamageTypes", "DamageType", "inAllDamageTypes"),
              namedSpec("unit_size_types.csv", "unitSizeType", "UnitSizeTypes", "UnitSizeType", "inAllUnitSizeTypes"),
              namedSpec("explosion_types.csv", "explosionType", "ExplosionTypes", "ExplosionType",
                        "inAllExplosionTypes"),
              namedSpec("errors.csv", "error", "Errors", "Error", "inAllErrors"),
              namedSpec("bullet_types.csv", "bulletType", "BulletTypes", "BulletType", "inAllBulletTypes"),
              namedSpec("game_types.csv", "gameType", "GameTypes", "GameType", "inAllGameTypes")};
    }

    std::string quoted(const std::string &text)
    {
      std::string result = "\"";
      for (const char c : text)
      {
        if (c == '"' || c == '\\')
          result.push_back('\\');
        result.push_back(c);
      }
      return result + "\"";
    }

    int parseInt(const std::string &text, const std::string &where)
    {
      char *end = nullptr;
      const long value = std::strtol(text.c_str(), &end, 10);
      if (text.empty() || *end != '\0')
        throw std::runtime_error(where + ": '" + text + "' is not an integer");
      return static_cast<int>(value);
    }

    // Shortest decimal that reads back as the same double.
    std::string doubleLiteral(const std::string &text, const std::string &where)
    {
      char *end = nullptr;
      const double value = std::strtod(text.c_str(), &end);
      if (text.empty() || *end != '\0')
        throw std::runtime_error(where + ": '" + text + "' is not a number");
      char buffer[64];
      for (int precision = 1; precision <= 17; ++precision)
      {
        std::snprintf(buffer, sizeof buffer, "%.*g", precision, value);
        if (std::strtod(buffer, nullptr) == value)
          break;
      }
      std::string literal = buffer;
      if (literal.find_first_of(".e") == std::string::npos)
        literal += ".0";
      return literal;
    }

    class TableWriter
    {
    public:
      TableWriter(const TableSet &tables, const TableLayout &layout) : tables_(tables), spec_(layout) {}

      void writeDeclarations(std::ostream &out) const
      {
        const CsvTable &table = tables_.table(spec_.csv);
        out << "  struct " << spec_.rowType << "\n  {\n    const char *name;\n";
        for (const Field &field : spec_.fields)
          out << "    " << cppType(field.kind) << ' ' << field.member << ";\n";
        out << "  };\n";
        out << "  constexpr int " << spec_.stem << "Count = " << table.rowCount() << ";\n";
        out << "  extern const " << spec_.rowType << ' ' << spec_.stem << "Rows[" << spec_.stem << "Count];\n";
        if (hasLists())
          out << "  extern const int " << spec_.stem << "Pool[];\n";
        out << '\n';
      }

      void writeDefinitions(std::ostream &out) const
      {
        const CsvTable &table = tables_.table(spec_.csv);
        std::vector<int> pool;
        std::ostringstream rows;
        for (size_t i = 0; i < table.rowCount(); ++i)
        {
          if (parseInt(table.cell(i, "id"), where(i)) != static_cast<int>(i))
            throw std::runtime_error(where(i) + ": ids must run from 0 in order");
          rows << "      {" << quoted(table.cell(i, "name"));
          for (const Field &field : spec_.fields)
            rows << ", " << value(field, i, pool);
          rows << "},\n";
        }
        if (hasLists())
        {
          out << "  const int " << spec_.stem << "Pool[] = {";
          for (size_t i = 0; i < pool.size(); ++i)
            out << (i % 16 == 0 ? "\n      " : " ") << pool[i] << ',';
          out << (pool.empty() ? "0" : "") << "\n  };\n";
        }
        out << "  const " << spec_.rowType << ' ' << spec_.stem << "Rows[" << spec_.stem << "Count] = {\n"
            << rows.str() << "  };\n\n";
      }

      void writeConstants(std::ostream &out) const
      {
        const CsvTable &table = tables_.table(spec_.csv);
        out << "namespace BWAPI\n{\n  namespace " << spec_.nameSpace << "\n  {\n";
        for (size_t i = 0; i < table.rowCount(); ++i)
        {
          const std::string &enumName = table.cell(i, "enumName");
          if (!enumName.empty() && tables_.hasConstant(spec_.csv, enumName))
            out << "    const " << spec_.className << ' ' << enumName << "(Enum::" << enumName << ");\n";
        }
        out << "  }\n}\n\n";
      }

    private:
      static const char *cppType(Kind kind)
      {
        switch (kind)
        {
        case Kind::Bool:
          return "bool";
        case Kind::Int:
          return "int";
        case Kind::Double:
          return "double";
        case Kind::List:
        case Kind::Counts:
          return "IdSpan";
        }
        return "int";
      }

      bool hasLists() const
      {
        for (const Field &field : spec_.fields)
          if (field.kind == Kind::List || field.kind == Kind::Counts)
            return true;
        return false;
      }

      std::string where(size_t row) const { return spec_.csv + " row " + std::to_string(row); }

      std::string value(const Field &field, size_t row, std::vector<int> &pool) const
      {
        const std::string &text = tables_.table(spec_.csv).cell(row, field.column);
        const std::string at = where(row) + " column " + field.column;
        switch (field.kind)
        {
        case Kind::Bool:
          if (text != "0" && text != "1")
            throw std::runtime_error(at + ": '" + text + "' is not 0 or 1");
          return text == "1" ? "true" : "false";
        case Kind::Int:
          return std::to_string(parseInt(text, at));
        case Kind::Double:
          return doubleLiteral(text, at);
        case Kind::List:
        case Kind::Counts:
          return span(field, text, at, pool);
        }
        return "";
      }

      std::string span(const Field &field, const std::string &text, const std::string &at,
                       std::vector<int> &pool) const
      {
        const size_t offset = pool.size();
        int count = 0;
        if (!text.empty())
        {
          for (const std::string &item : splitFields(text, ';'))
          {
            if (field.kind == Kind::List)
            {
              pool.push_back(tables_.idOf(field.refTable, item));
            }
            else
            {
              const std::string::size_type colon = item.find(':');
              if (colon == std::string::npos)
                throw std::runtime_error(at + ": '" + item + "' is not name:count");
              pool.push_back(tables_.idOf(field.refTable, item.substr(0, colon)));
              pool.push_back(parseInt(item.substr(colon + 1), at));
            }
            ++count;
          }
        }
        return "{" + std::to_string(count == 0 ? 0 : offset) + ", " + std::to_string(count) + "}";
      }

      const TableSet &tables_;
      const TableLayout &spec_;
    };

    void writeColors(const TableSet &tables, std::ostream &header, std::ostream &source)
    {
      const CsvTable &misc = tables.table("misc_enums.csv");
      std::vector<std::string> names(256);
      std::ostringstream constants;
      for (size_t i = 0; i < misc.rowCount(); ++i)
      {
        if (misc.cell(i, "enum") != "Colors")
          continue;
        const int index = parseInt(misc.cell(i, "value"), "misc_enums.csv row " + std::to_string(i));
        if (index < 0 || index > 255)
          throw std::runtime_error("misc_enums.csv: colour index out of range");
        names[static_cast<size_t>(index)] = misc.cell(i, "name");
        constants << "    const Color " << misc.cell(i, "name") << '(' << index << ");\n";
      }
      header << "  // Names of the palette indices that have a named colour, else empty.\n"
             << "  extern const char *const colorNames[256];\n\n";
      source << "  const char *const colorNames[256] = {";
      for (size_t i = 0; i < names.size(); ++i)
        source << (i % 16 == 0 ? "\n      " : " ") << quoted(names[i]) << ',';
      source << "\n  };\n}\n}\n\nnamespace BWAPI\n{\n  namespace Colors\n  {\n" << constants.str() << "  }\n}\n";
    }

    const char *const generatedNotice = "// Generated by typegen from the type tables in platform/data; do not edit.\n";
  }

  GeneratedTables emitTables(const TableSet &tables)
  {
    const std::vector<TableLayout> specs = allSpecs();
    std::ostringstream header;
    header << generatedNotice << "#pragma once\n\nnamespace quorl\n{\nnamespace typedata\n{\n"
           << "  // A run of a table's pool: ids, or (id, count) pairs for requiredUnits.\n"
           << "  struct IdSpan\n  {\n    int offset;\n    int count;\n  };\n\n";
    std::ostringstream source;
    source << generatedNotice << "#include \"TypeData.h\"\n\n#include <BWAPI/BulletType.h>\n#include <BWAPI/Color.h>\n"
           << "#include <BWAPI/DamageType.h>\n#include <BWAPI/Error.h>\n#include <BWAPI/ExplosionType.h>\n"
           << "#include <BWAPI/GameType.h>\n#include <BWAPI/Order.h>\n#include <BWAPI/PlayerType.h>\n"
           << "#include <BWAPI/Race.h>\n#include <BWAPI/TechType.h>\n#include <BWAPI/UnitCommandType.h>\n"
           << "#include <BWAPI/UnitSizeType.h>\n#include <BWAPI/UnitType.h>\n#include <BWAPI/UpgradeType.h>\n"
           << "#include <BWAPI/WeaponType.h>\n\n";
    std::ostringstream constants;
    source << "namespace quorl\n{\nnamespace typedata\n{\n";
    for (const TableLayout &layout : specs)
    {
      const TableWriter writer(tables, layout);
      writer.writeDeclarations(header);
      writer.writeDefinitions(source);
      writer.writeConstants(constants);
    }
    writeColors(tables, header, source);
    header << "}\n}\n";
    source << '\n' << constants.str();
    return {header.str(), source.str()};
  }
}
}

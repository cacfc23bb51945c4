// The table generator on small fixtures: malformed input is reported with
// where it is, and header regions are rewritten only between their markers.
#include "CsvTable.h"
#include "HeaderRegions.h"
#include "TableEmitter.h"
#include "TableSet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <fstream>
#include <stdexcept>
#include <string>

using namespace quorl::typegen;

namespace
{
  // A throw-away data folder under the test's working directory.
  class GeneratorTest : public testing::Test
  {
  protected:
    void SetUp() override
    {
      dir = std::string("typegen_fixture_") + testing::UnitTest::GetInstance()->current_test_info()->name();
      std::filesystem::remove_all(dir);
      std::filesystem::create_directories(dir);
      write("omitted.csv", "table,enumName\nraces,Other\n");
      write("races.csv", "id,name,enumName,inAllRaces\n0,Zerg,Zerg,1\n1,Other,Other,0\n2,,Gap_2,0\n3,,,0\n"
                         "4,Unknown,Unknown,1\n");
      write("misc_enums.csv", "enum,name,value\nFlag::Enum,UserInput,1\nFlag::Enum,Max,2\nColors,Red,111\n");
    }

    void TearDown() override { std::filesystem::remove_all(dir); }

    void write(const std::string &file, const std::string &text) const
    {
      std::ofstream(dir + "/" + file, std::ios::binary) << text;
    }

    TableSet tables() const { return TableSet(dir, dir + "/omitted.csv"); }

    // The message of what the call throws, or "" when it does not throw.
    template <class F>
    static std::string errorOf(F call)
    {
      try
      {
        call();
      }
      catch (const std::runtime_error &error)
      {
        return error.what();
      }
      return "";
    }

    std::string dir;
  };

  TEST_F(GeneratorTest, CsvRowsWithTheWrongFieldCountNameTheLine)
  {
    write("races.csv", "id,name,enumName,inAllRaces\n0,Zerg,Zerg,1\n1,Other,Other\n");
    const std::string error = errorOf([this] { CsvTable::load(dir + "/races.csv"); });
    EXPECT_NE(error.find("races.csv:3"), std::string::npos) << error;
    EXPECT_NE(error.find("expected 4 fields, found 3"), std::string::npos) << error;
  }

  TEST_F(GeneratorTest, MissingFilesAndColumnsAreReported)
  {
    EXPECT_NE(errorOf([this] { CsvTable::load(dir + "/absent.csv"); }).find("cannot open"), std::string::npos);
    const CsvTable races = CsvTable::load(dir + "/races.csv");
    EXPECT_NE(errorOf([&] { races.cell(0, "worker"); }).find("no column worker"), std::string::npos);
    EXPECT_NE(errorOf([this] { tables().idOf("races.csv", "Protoss"); }).find("no row named 'Protoss'"),
              std::string::npos);
  }

  TEST_F(GeneratorTest, RegionsAreRewrittenBetweenTheirMarkersOnly)
  {
    const std::string header = "// hand-written\n"
                               "    //@generated enum races.csv\n"
                               "    Stale = 9,\n"
                               "    //@end\n"
                               "  //@generated constants races.csv Race\n"
                               "  //@end\n"
                               "//@generated enum misc_enums.csv Flag::Enum\n"
                               "//@end\n"
                               "// also hand-written\n";
    const std::string expected = "// hand-written\n"
                                 "    //@generated enum races.csv\n"
                                 "    Zerg = 0,\n"
                                 "    Other = 1,\n"
                                 "    Gap_2 = 2,\n"
                                 "    Unknown = 4,\n"
                                 "    MAX = 5\n"
                                 "    //@end\n"
                                 "  //@generated constants races.csv Race\n"
                                 "  extern const Race Zerg;\n"
                                 "  extern const Race Gap_2;\n"
                                 "  extern const Race Unknown;\n"
                                 "  //@end\n"
                                 "//@generated enum misc_enums.csv Flag::Enum\n"
                                 "UserInput = 1,\n"
                                 "Max = 2\n"
                                 "//@end\n"
                                 "// also hand-written\n";
    const TableSet set = tables();
    const std::string regenerated = regenerateRegions(header, "h", set);
    EXPECT_EQ(regenerated, expected);
    EXPECT_EQ(regenerateRegions(regenerated, "h", set), regenerated);

    const auto withCrlf = [](std::string text) {
      for (std::string::size_type at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2))
        text.replace(at, 1, "\r\n");
      return text;
    };
    EXPECT_EQ(regenerateRegions(withCrlf(header), "h", set), withCrlf(expected));
    const std::string unterminated = header.substr(0, header.size() - 1);
    EXPECT_EQ(regenerateRegions(unterminated, "h", set), expected.substr(0, expected.size() - 1));
  }

  TEST_F(GeneratorTest, BrokenMarkersAreReported)
  {
    const TableSet set = tables();
    const struct
    {
      const char *header;
      const char *error;
    } cases[] = {
        {"a\n//@generated enum races.csv\nb\n", "h:2: region is not closed"},
        {"//@generated constants races.csv\n//@end\n", "h:1: malformed region marker"},
        {"//@generated enums races.csv\n//@end\n", "h:1: malformed region marker"},
        {"//@generated enum races.csv Race Extra\n//@end\n", "h:1: malformed region marker"},
        {"//@generated enum misc_enums.csv Latency::Enum\n//@end\n", "no rows for Latency::Enum"},
    };
    for (const auto &c : cases)
    {
      const std::string error = errorOf([&] { regenerateRegions(c.header, "h", set); });
      EXPECT_NE(error.find(c.error), std::string::npos) << c.header << " gave: " << error;
    }
  }

  // The real tables, copied so that single cells can be spoilt.
  class EmitterTest : public GeneratorTest
  {
  protected:
    void SetUp() override
    {
      GeneratorTest::SetUp();
      for (const auto &entry : std::filesystem::directory_iterator(QUORL_TYPE_DATA_DIR))
        if (entry.path().extension() == ".csv")
          std::filesystem::copy_file(entry.path(), dir + "/" + entry.path().filename().string(),
                                     std::filesystem::copy_options::overwrite_existing);
      write("omitted.csv", "table,enumName\nunit_types,Terran_Goliath_Turret\n");
    }

    // Replaces the first occurrence of `from` in the file by `to`.
    void spoil(const std::string &file, const std::string &from, const std::string &to) const
    {
      std::ifstream in(dir + "/" + file, std::ios::binary);
      std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      const std::string::size_type at = text.find(from);
      ASSERT_NE(at, std::string::npos) << from;
      text.replace(at, from.size(), to);
      write(file, text);
    }
  };

  TEST_F(EmitterTest, EmitsRowsAndTheConstantsThatExist)
  {
    const GeneratedTables generated = emitTables(tables());
    EXPECT_NE(generated.header.find("extern const UnitTypeRow unitTypeRows[unitTypeCount];"), std::string::npos);
    EXPECT_NE(generated.source.find("const UnitType Zerg_Drone(Enum::Zerg_Drone);"), std::string::npos);
    EXPECT_EQ(generated.source.find("const UnitType Terran_Goliath_Turret("), std::string::npos);
    EXPECT_NE(generated.source.find("const Color Red(111);"), std::string::npos);
  }

  TEST_F(EmitterTest, BadCellsNameTheirTableRowAndColumn)
  {
    const struct
    {
      const char *file;
      const char *from;
      const char *to;
      const char *error;
    } cases[] = {
        {"unit_types.csv", "Terran_Barracks:1,", "Terran_Barracks:x,", "unit_types.csv row 0 column requiredUnits"},
        {"unit_types.csv", "Terran_Barracks:1,", "Terran_Barracks,", "is not name:count"},
        {"unit_types.csv", ",Stim_Packs,", ",Stim_Pack,", "tech_types.csv: no row named 'Stim_Pack'"},
        {"weapon_types.csv", "0,Gauss_Rifle,Gauss_Rifle,1,1,0", "0,Gauss_Rifle,Gauss_Rifle,2,1,0",
         "weapon_types.csv row 0 column inAllWeaponTypes: '2' is not 0 or 1"},
        {"races.csv", "1,Terran,Terran,1,Terran_SCV,7", "1,Terran,Terran,1,Terran_SCV,7a",
         "races.csv row 1 column workerId: '7a' is not an integer"},
        {"orders.csv", "\n1,Stop,", "\n2,Stop,", "orders.csv row 1: ids must run from 0 in order"},
    };
    for (const auto &c : cases)
    {
      SCOPED_TRACE(c.to);
      SetUp();
      spoil(c.file, c.from, c.to);
      const std::string error = errorOf([this] { emitTables(tables()); });
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
  }
}

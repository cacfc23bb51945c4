/*
 * Checks the stored maps against a table of known facts, against a rule about their bottom edge
 * and, where the raw captures are present, byte for byte against a new import. One table drives
 * the parameterised suite: a row's slug leads to the stored file and the start of its hash to the
 * raw capture. Tests that need the captures skip when the directory is absent, so the table checks
 * can run alone. The last fixture works on a scratch copy of one capture, damages it one file at a
 * time and looks for the matching error text.
 */
#include "map/MapCatalog.h"
#include "map/MapFile.h"
#include "map/RawMapImport.h"
#include "host_scratch_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace quorl::engine {
namespace {

const std::filesystem::path kMapsDir = QUORL_MAPS_DIR;
// May be absent on a given machine, so each test or fixture that reads it checks for the directory
// first and skips.
const std::filesystem::path kRawCaptures = std::filesystem::path(QUORL_RAW_MAPS_DIR) / "bwapi4j-4.2.0";

// The reference table of the raw data's SOURCES.md.
struct RealMap {
  const char* slug;
  const char* fileName;
  int width;
  int height;
  // The full hash is compared with the loaded map, while its first seven digits select the raw
  // capture to import.
  const char* hash;
  // In build tiles. The whole vector is compared, so the order of the start locations matters as
  // well as their values.
  std::vector<BuildTile> starts;
  int minerals;
  int geysers;
  // Counts whatever is neither a mineral field nor a geyser, so the three counts together cover
  // every neutral of the map.
  int otherNeutrals;
};

// GoogleTest prints a failing parameter through this operator. Without it the struct would be
// shown as raw bytes.
std::ostream& operator<<(std::ostream& out, const RealMap& map) { return out << map.fileName; }

const std::vector<RealMap> kRealMaps = {
    {"benzene", "(2)Benzene.scx", 128, 112, "af618ea3ed8a8926ca7b17619eebcb9126f0d8b1", {{117, 13}, {7, 96}}, 86, 10, 20},
    {"destination", "(2)Destination.scx", 96, 128, "4e24f217d2fe4dbfa6799bc57f74d8dc939d425b", {{31, 7}, {64, 118}}, 128, 10, 6},
    {"heartbreak-ridge", "(2)Heartbreak Ridge.scx", 128, 96, "6f8da3c3cc8d08d9cf882700efa049280aedca8c", {{7, 37}, {117, 56}}, 120, 10, 14},
    {"andromeda", "(4)Andromeda.scx", 128, 128, "1e983eb6bcfa02ef7d75bd572cb59ad3aab49285", {{7, 6}, {117, 7}, {117, 119}, {7, 118}}, 126, 14, 14},
    {"circuit-breaker", "(4)Circuit Breaker.scx", 128, 128, "450a792de0e544b51af5de578061cb8a2f020f32", {{117, 118}, {7, 118}, {7, 9}, {117, 9}}, 124, 12, 0},
    {"empire-of-the-sun", "(4)Empire of the Sun.scm", 128, 128, "a220d93efdf05a439b83546a579953c63c863ca7", {{7, 6}, {117, 6}, {117, 119}, {7, 119}}, 114, 14, 0},
    {"fighting-spirit", "(4)Fighting Spirit.scx", 128, 128, "d2f5633cc4bb0fca13cd1250729d5530c82c7451", {{117, 7}, {7, 6}, {7, 116}, {117, 117}}, 108, 14, 0},
    {"icarus", "(4)Icarus.scm", 128, 128, "0409ca0d7fe0c7f4083a70996a8f28f664d2fe37", {{43, 8}, {116, 47}, {81, 118}, {8, 77}}, 96, 12, 0},
    {"jade", "(4)Jade.scx", 128, 128, "df21ac8f19f805e1e0d4e9aa9484969528195d9f", {{7, 7}, {117, 7}, {117, 117}, {8, 117}}, 96, 12, 0},
    {"la-mancha1-1", "(4)La Mancha1.1.scx", 128, 128, "e47775e171fe3f67cc2946825f00a6993b5a415e", {{7, 6}, {116, 6}, {116, 117}, {8, 117}}, 96, 12, 0},
    {"python", "(4)Python.scx", 128, 128, "de2ada75fbc741cfa261ee467bf6416b10f9e301", {{83, 6}, {117, 40}, {42, 119}, {7, 86}}, 110, 12, 1},
    {"roadrunner", "(4)Roadrunner.scx", 128, 128, "9a4498a896b28d115129624f1c05322f48188fe0", {{7, 90}, {117, 35}, {98, 119}, {27, 6}}, 96, 12, 12},
};

// BWAPI has three mineral field types, and the table counts them together.
constexpr int kMineralFieldTypes[] = {176, 177, 178};
constexpr int kGeyserType = 188;

std::filesystem::path committedFile(const RealMap& map) {
  return kMapsDir / (std::string(map.slug) + std::string(kMapFileExtension));
}

// Binary mode leaves line endings as they are, which both the byte comparison and the restoring of
// damaged files depend on. A file that cannot be opened gives an empty string.
std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

class CommittedMap : public testing::TestWithParam<RealMap> {};

TEST_P(CommittedMap, MatchesTheReferenceTable) {
  const RealMap& expected = GetParam();
  const MapLoadResult loaded = loadMap(committedFile(expected));
  // Must stop the test here on failure, because the next line dereferences the map.
  ASSERT_TRUE(loaded) << loaded.error;
  const MapData& map = *loaded.map;
  EXPECT_EQ(map.fileName, expected.fileName);
  // The slug derived from the stored map name has to agree with the one that names the file, such
  // as "heartbreak-ridge" for "(2)Heartbreak Ridge.scx".
  EXPECT_EQ(mapSlug(map.fileName), expected.slug);
  EXPECT_EQ(map.width, expected.width);
  EXPECT_EQ(map.height, expected.height);
  EXPECT_EQ(map.hash, expected.hash);
  EXPECT_EQ(map.startLocations, expected.starts);
  int minerals = 0, geysers = 0, others = 0;
  for (const NeutralUnit& unit : map.neutrals) {
    if (std::find(std::begin(kMineralFieldTypes), std::end(kMineralFieldTypes), unit.type) != std::end(kMineralFieldTypes)) {
      ++minerals;
    } else if (unit.type == kGeyserType) {
      ++geysers;
    } else {
      ++others;
    }
  }
  EXPECT_EQ(minerals, expected.minerals);
  EXPECT_EQ(geysers, expected.geysers);
  EXPECT_EQ(others, expected.otherNeutrals);
}

TEST_P(CommittedMap, KeepsBwapisUnwalkableBottomEdge) {
  const MapLoadResult loaded = loadMap(committedFile(GetParam()));
  ASSERT_TRUE(loaded) << loaded.error;
  const MapData& map = *loaded.map;
  // A build tile is four walk tiles high, so these rows are the lowest row of build tiles. On a
  // map 128 tiles high they are 508 to 511 of 512.
  for (int y = map.walkHeight() - 4; y < map.walkHeight(); ++y) {
    for (int x = 0; x < map.walkWidth(); ++x) {
      ASSERT_FALSE(map.isWalkable(x, y)) << "walk tile " << x << "," << y;
    }
  }
  const int rowAbove = map.walkHeight() - 5;
  // Samples both ends of a 20 tile run at each side of the next row up. On a map 128 tiles wide
  // these are columns 0, 19, 492 and 511.
  for (int x : {0, 19, map.walkWidth() - 20, map.walkWidth() - 1}) {
    EXPECT_FALSE(map.isWalkable(x, rowAbove)) << "walk tile " << x << "," << rowAbove;
  }
}

TEST_P(CommittedMap, IsWhatTheImporterWritesByteForByte) {
  if (!std::filesystem::is_directory(kRawCaptures)) GTEST_SKIP() << "no raw captures at " << kRawCaptures;
  const RealMap& expected = GetParam();
  // The captures are keyed by the first seven digits of the hash, for example "d2f5633" for
  // Fighting Spirit.
  const MapLoadResult imported = importRawMap(kRawCaptures, std::string(expected.hash).substr(0, 7));
  ASSERT_TRUE(imported) << imported.error;
  // Comparing inside EXPECT_TRUE keeps the failure output short. EXPECT_EQ would print the
  // contents of both files.
  EXPECT_TRUE(formatMap(*imported.map) == readFile(committedFile(expected)))
      << committedFile(expected) << " differs from a fresh import";
}

INSTANTIATE_TEST_SUITE_P(Pool, CommittedMap, testing::ValuesIn(kRealMaps),
                         [](const testing::TestParamInfo<RealMap>& info) {
                           std::string name;
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, so "la-mancha1-1" becomes "la_mancha1_1".
                           for (char c : std::string(info.param.slug)) name += c == '-' ? '_' : c;
                           return name;
                         });

TEST(RawMapImport, FindsTheTwelveCaptures) {
  if (!std::filesystem::is_directory(kRawCaptures)) GTEST_SKIP() << "no raw captures at " << kRawCaptures;
  std::vector<std::string> expected;
  for (const RealMap& map : kRealMaps) expected.push_back(std::string(map.hash).substr(0, 7));
  // The table is not in hash order, while the comparison below is sensitive to order.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(listRawMaps(kRawCaptures), expected);
  // Ties the directory to the table: a stored map without a row changes the count and fails here.
  EXPECT_EQ(listMaps(kMapsDir).size(), kRealMaps.size());
}

// Broken raw captures: copies of one real capture with one file damaged.
class BrokenRawCapture : public testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::is_directory(kRawCaptures)) GTEST_SKIP() << "no raw captures at " << kRawCaptures;
    dir_ = scratchDir("broken-raw-capture");
    for (const char* kind : kKinds) {
      std::filesystem::copy_file(kRawCaptures / file(kind), dir_ / file(kind));
    }
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Gives names such as "d2f5633_MapInfo_BWAPI-4.2.0.txt", both in the captures and in the scratch
  // copy.
  static std::string file(const std::string& kind) { return kPrefix + "_" + kind + "_BWAPI-4.2.0.txt"; }
  void overwrite(const std::string& kind, const std::string& content) {
    // The temporary stream closes at the end of the statement, so the content is on disk before
    // the importer reads it.
    std::ofstream(dir_ / file(kind), std::ios::binary | std::ios::trunc) << content;
  }

  static constexpr const char* kKinds[] = {"MapInfo", "getStartLocations", "Neutrals", "isWalkable", "isBuildable", "getGroundHeight"};
  // Belongs to Fighting Spirit, a 128 by 128 map. The expected counts of 512 walk tile lines and
  // 128 height lines follow from that size.
  inline static const std::string kPrefix = "d2f5633";
  std::filesystem::path dir_;
};

TEST_F(BrokenRawCapture, IsReportedWithTheFileAndLine) {
  const std::string walkable = readFile(dir_ / file("isWalkable"));
  // The expected text is only part of the error. Cutting the walkability file in half leaves 256
  // of 512 lines, and 40 characters of its first line hold 20 values at two characters each. A
  // start location at 127,7 needs columns 127 to 130 and so leaves a map 128 tiles wide.
  const struct {
    const char* kind;
    std::string content;
    std::string expected;
  } cases[] = {
      {"MapInfo", "d2f5633cc4bb0fca13cd1250729d5530c82c7451\r\n(4)x.scx\r\ntitle\r\n", "MapInfo_BWAPI-4.2.0.txt: expected 4 lines"},
      {"MapInfo", "d2f5633cc\r\n(4)x.scx\r\ntitle\r\n128 x\r\n", "MapInfo_BWAPI-4.2.0.txt:4: expected integers"},
      {"getStartLocations", "117 7\r\n7\r\n", "getStartLocations_BWAPI-4.2.0.txt:2: expected \"<tileX> <tileY>\""},
      {"getStartLocations", "127 7\r\n", "start location 1 at 127,7 size 4x3 lies outside"},
      {"Neutrals", "176 1500 79 125 2\r\n", "Neutrals_BWAPI-4.2.0.txt:1: expected \"<type>"},
      {"isWalkable", walkable.substr(0, walkable.size() / 2), "isWalkable_BWAPI-4.2.0.txt: has 256 lines, expected 512"},
      {"isWalkable", walkable.substr(0, 40) + "\r\n" + walkable.substr(walkable.find('\n') + 1), "isWalkable_BWAPI-4.2.0.txt:1: has 20 values, expected 512"},
      {"getGroundHeight", std::string(), "getGroundHeight_BWAPI-4.2.0.txt: has 0 lines, expected 128"},
      {"isBuildable", "2" + readFile(dir_ / file("isBuildable")).substr(1), "isBuildable_BWAPI-4.2.0.txt:1: value 2 is out of range"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    // Kept so that the file can be put back after the import. Each case then meets exactly one
    // damaged file.
    const std::string original = readFile(dir_ / file(c.kind));
    overwrite(c.kind, c.content);
    const MapLoadResult imported = importRawMap(dir_, kPrefix);
    EXPECT_FALSE(imported);
    EXPECT_NE(imported.error.find(c.expected), std::string::npos) << "error was: " << imported.error;
    overwrite(c.kind, original);
  }
  // Comes last because the deleted file is not restored.
  std::filesystem::remove(dir_ / file("Neutrals"));
  EXPECT_NE(importRawMap(dir_, kPrefix).error.find("Neutrals_BWAPI-4.2.0.txt: cannot be read"), std::string::npos);
}

}  // namespace
}  // namespace quorl::engine

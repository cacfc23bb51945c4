/*
 * Pins down the text format for maps from both sides. tinyMap and kTinyText describe the same map
 * as data and as text, so formatting one must give the other and parsing must lead back. The
 * broken cases are mostly made by editing that text once and checking the error message, including
 * its line number. Further tests cover truncated input, title escaping, queries beyond the edge,
 * and saving and loading on disk. A change to tinyMap has to be matched in kTinyText and usually
 * in the expected line numbers.
 */
#include "map/MapFile.h"
#include "host_scratch_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace quorl::engine {
namespace {

// 4x3 build tiles, 16x12 walk tiles; the only depot spot is 0,0.
MapData tinyMap() {
  MapData map = MapData::blank(4, 3);
  // The title holds a control byte, a backslash, a byte above ASCII and a trailing space, each of
  // which needs an escape in the file.
  map.title = std::string("\x06Tiny \\ map\xb4 ", 13);
  map.fileName = "(2)Tiny.scx";
  map.hash = "0123456789abcdef0123456789abcdef01234567";
  // The same start location appears twice, which the format accepts.
  map.startLocations = {{0, 0}, {0, 0}};
  // The last two numbers are the footprint in build tiles. Both units end exactly at the map's
  // edge: 3 + 1 and 0 + 4 give the width of 4.
  map.neutrals = {NeutralUnit{176, 1500, {3, 0}, 1, 1}, NeutralUnit{188, 5000, {0, 2}, 4, 1}};
  // Touches only the top walk row, where columns 0, 3, 6, 9, 12 and 15 become unwalkable; this is
  // the row with '#' in the text.
  for (int x = 0; x < map.walkWidth(); ++x) map.walkable[static_cast<std::size_t>(x)] = x % 3 == 0 ? 0 : 1;
  // Grids are stored row by row, so index 1 is tile 1,0. With a width of 4, index 5 below is tile
  // 1,1 and index 11 is tile 3,2.
  map.buildable[1] = 0;
  map.groundHeight[5] = 2;
  map.groundHeight[11] = 5;
  return map;
}

const char* const kTinyText =
    "quorl-map 1\n"
    "[info]\n"
    "title \\x06Tiny \\\\ map\\xb4\\x20\n"
    "file (2)Tiny.scx\n"
    "hash 0123456789abcdef0123456789abcdef01234567\n"
    "size 4 3\n"
    "[start-locations]\n"
    "0 0\n"
    "0 0\n"
    "[neutrals]\n"
    "176 1500 3 0 1 1\n"
    "188 5000 0 2 4 1\n"
    "[walkable]\n"
    "#..#..#..#..#..#\n"
    "................\n"
    "................\n"
    "................\n"
    "................\n"
    "................\n"
    "................\n"
    "................\n"
    "................\n"
    "................\n"
    "................\n"
    "................\n"
    "[buildable]\n"
    "B-BB\n"
    "BBBB\n"
    "BBBB\n"
    "[height]\n"
    "0000\n"
    "0200\n"
    "0005\n";

TEST(MapFile, FormatsTheDocumentedLayoutAndReadsItBack) {
  const MapData map = tinyMap();
  EXPECT_EQ(formatMap(map), kTinyText);
  const MapLoadResult loaded = parseMap(kTinyText, "tiny.qmap");
  ASSERT_TRUE(loaded) << loaded.error;
  EXPECT_TRUE(*loaded.map == map);
  EXPECT_FALSE(loaded.map->isWalkable(0, 0));
  EXPECT_TRUE(loaded.map->isWalkable(1, 0));
  EXPECT_FALSE(loaded.map->isBuildable(1, 0));
  EXPECT_EQ(loaded.map->getGroundHeight(1, 1), 2);
  EXPECT_EQ(loaded.map->getGroundHeight(3, 2), 5);
}

TEST(MapFile, AcceptsCrlfAndBlankLines) {
  std::string text;
  for (char c : std::string(kTinyText)) {
    // Turns each newline into two CRLF pairs, so a blank line follows every line, even between the
    // rows of a grid.
    if (c == '\n') text += "\r\n\r\n";
    else text += c;
  }
  const MapLoadResult loaded = parseMap(text, "crlf.qmap");
  ASSERT_TRUE(loaded) << loaded.error;
  EXPECT_TRUE(*loaded.map == tinyMap());
}

TEST(MapFile, OutsideTheMapQueriesAnswerLikeBwapi) {
  const MapData map = MapData::blank(2, 2);
  // A build tile is four walk tiles wide, so 2x2 build tiles span walk tiles 0 to 7 and 8 is the
  // first one outside.
  for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {8, 0}, {0, 8}}) {
    SCOPED_TRACE("walk tile " + std::to_string(x) + "," + std::to_string(y));
    EXPECT_FALSE(map.isWalkable(x, y));
  }
  for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {2, 0}, {0, 2}}) {
    SCOPED_TRACE("build tile " + std::to_string(x) + "," + std::to_string(y));
    EXPECT_FALSE(map.isBuildable(x, y));
    EXPECT_EQ(map.getGroundHeight(x, y), 0);
  }
  EXPECT_TRUE(map.isWalkable(7, 7));
  EXPECT_TRUE(map.isBuildable(1, 1));
}

// Replaces the first occurrence only, and from may be part of a line or span several. A text that
// isn't found fails the test, so an edit to kTinyText cannot silently leave a case with nothing
// broken.
std::string replaceLine(const std::string& text, const std::string& from, const std::string& to) {
  std::string result = text;
  const std::size_t at = result.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) result.replace(at, from.size(), to);
  return result;
}

struct BrokenCase {
  const char* name;
  // A std::string rather than a C string, because one case holds a zero byte in the middle.
  std::string text;
  const char* expectedError;
};

// Lets GoogleTest print a failing case by its name instead of dumping the whole map text.
std::ostream& operator<<(std::ostream& out, const BrokenCase& c) { return out << c.name; }

class BrokenMapFile : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenMapFile, IsRefusedWithTheLineAndSection) {
  const MapLoadResult loaded = parseMap(GetParam().text, "bad.qmap");
  EXPECT_FALSE(loaded);
  // A substring match, so a case can state just the part of the message it is about.
  EXPECT_NE(loaded.error.find(GetParam().expectedError), std::string::npos) << "error was: " << loaded.error;
}

// A std::string copy, so that cases can append to it with +.
const std::string kTiny = kTinyText;

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenMapFile,
    testing::Values(
        BrokenCase{"Empty", "", "bad.qmap:0: the file is empty"},
        BrokenCase{"OnlyBlankLines", "\n\r\n\n", "the file is empty"},
        BrokenCase{"WrongMagic", replaceLine(kTiny, "quorl-map 1", "qmap 1"), "bad.qmap:1: expected the first line"},
        BrokenCase{"NewerVersion", replaceLine(kTiny, "quorl-map 1", "quorl-map 2"), "bad.qmap:1: unsupported version \"2\""},
        BrokenCase{"HeaderOnly", "quorl-map 1\n", "the file ends before the [info] section"},
        BrokenCase{"UnknownKey", replaceLine(kTiny, "title", "tilte"), "bad.qmap:3: [info] unknown key \"tilte\""},
        BrokenCase{"SecondFile", replaceLine(kTiny, "size 4 3", "size 4 3\nfile x"), "bad.qmap:7: [info] a second file line"},
        BrokenCase{"NoHash", replaceLine(kTiny, "hash 0123456789abcdef0123456789abcdef01234567\n", ""), "[info] no hash line"},
        BrokenCase{"HashNotHex", replaceLine(kTiny, "hash 0123", "hash X123"), "bad.qmap: the hash is not 40 lowercase hex"},
        BrokenCase{"BadEscape", replaceLine(kTiny, "\\x06", "\\q"), "bad.qmap:3: [info] bad escape in the title"},
        BrokenCase{"CutEscape", replaceLine(kTiny, "\\x06Tiny \\\\ map\\xb4\\x20", "Tiny\\x2"), "bad escape in the title"},
        BrokenCase{"EmptyFileName", replaceLine(kTiny, "file (2)Tiny.scx", "file"), "bad.qmap:4: [info] the file name is empty"},
        BrokenCase{"SizeNotNumbers", replaceLine(kTiny, "size 4 3", "size four 3"), "bad.qmap:6: [info] expected \"size <width> <height>\""},
        BrokenCase{"SizeZero", replaceLine(kTiny, "size 4 3", "size 0 3"), "size 0x3 is outside 1..256"},
        BrokenCase{"SizeHuge", replaceLine(kTiny, "size 4 3", "size 4 99999999999"), "expected \"size <width> <height>\""},
        BrokenCase{"SizeTooLarge", replaceLine(kTiny, "size 4 3", "size 4 257"), "size 4x257 is outside 1..256"},
        BrokenCase{"SectionsSwapped", replaceLine(replaceLine(kTiny, "[start-locations]", "[x]"), "[neutrals]", "[start-locations]"),
                   "bad.qmap:7: [info] expected [start-locations], found \"[x]\""},
        BrokenCase{"NeutralsBeforeStarts", replaceLine(kTiny, "[start-locations]\n0 0\n0 0\n", ""),
                   "bad.qmap:7: [info] expected [start-locations], found \"[neutrals]\""},
        BrokenCase{"StartOffMap", replaceLine(kTiny, "0 0\n0 0\n", "0 0\n1 0\n"), "bad.qmap:9: [start-locations] start location 1,0 leaves no room"},
        BrokenCase{"StartOneNumber", replaceLine(kTiny, "0 0\n0 0\n", "0 0\n7\n"), "bad.qmap:9: [start-locations] expected \"<tileX> <tileY>\""},
        BrokenCase{"NeutralFiveFields", replaceLine(kTiny, "176 1500 3 0 1 1", "176 1500 3 0 1"), "bad.qmap:11: [neutrals] expected \"<type>"},
        BrokenCase{"NeutralNotInteger", replaceLine(kTiny, "176 1500 3 0 1 1", "176 1.5 3 0 1 1"), "[neutrals] \"1.5\" is not an integer"},
        BrokenCase{"NeutralUnknownType", replaceLine(kTiny, "176 1500", "228 1500"), "bad.qmap:11: [neutrals] unit type id 228 is unknown"},
        BrokenCase{"NeutralNegativeResources", replaceLine(kTiny, "176 1500", "176 -1"), "[neutrals] negative resources"},
        BrokenCase{"NeutralOffMap", replaceLine(kTiny, "188 5000 0 2 4 1", "188 5000 1 2 4 1"), "bad.qmap:12: [neutrals] the unit's footprint lies outside"},
        BrokenCase{"WalkRowShort", replaceLine(kTiny, "#..#..#..#..#..#", "#..#..#..#..#.."), "bad.qmap:14: [walkable] row 0 has 15 cells, expected 16"},
        BrokenCase{"WalkBadChar", replaceLine(kTiny, "#..#..#..#..#..#", "#..#..#..#..#..1"), "[walkable] row 0 column 15: unexpected character '1' (expected '.' or '#')"},
        BrokenCase{"WalkRowMissing", replaceLine(kTiny, "[walkable]\n#..#..#..#..#..#\n", "[walkable]\n"), "bad.qmap:25: [walkable] has 11 rows, expected 12"},
        BrokenCase{"BuildRowExtra", replaceLine(kTiny, "BBBB\nBBBB\n", "BBBB\nBBBB\nBBBB\n"), "bad.qmap:30: [buildable] more than the expected 3 rows"},
        BrokenCase{"BuildUsesWalkChars", replaceLine(kTiny, "B-BB", "B.BB"), "[buildable] row 0 column 1: unexpected character '.'"},
        BrokenCase{"HeightSix", replaceLine(kTiny, "0005", "0006"), "bad.qmap:33: [height] row 2 column 3: unexpected character '6'"},
        BrokenCase{"TrailingText", kTiny + "[extra]\n", "bad.qmap:34: [height] unexpected text after the [height] section"},
        BrokenCase{"NulByte", replaceLine(kTiny, "BBBB\nBBBB\n", std::string("BBBB\nBB\0B\n", 10)), "bad.qmap:29: [buildable] the line holds a NUL byte"},
        BrokenCase{"NoHeightSection", replaceLine(kTiny, "[height]\n0000\n0200\n0005\n", ""), "the file ends before the [height] section"}),
    [](const testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

TEST(MapFile, EveryTruncationIsRefusedWithoutCrashing) {
  // The longest cut drops the final newline and the digit before it, leaving a last height row of
  // "000", one cell short.
  const std::string text = kTinyText;
  // The file may lose its final newline and still be whole.
  for (std::size_t length = 0; length + 1 < text.size(); ++length) {
    const MapLoadResult loaded = parseMap(std::string_view(text).substr(0, length), "cut.qmap");
    EXPECT_FALSE(loaded) << "a file cut to " << length << " bytes was accepted";
    // rfind with position 0 is a prefix test: the message must begin with the name handed to the
    // parser, wherever the cut fell.
    EXPECT_EQ(loaded.error.rfind("cut.qmap", 0), 0u) << loaded.error;
  }
}

TEST(MapFile, EscapesTextByteForByte) {
  // Only a space at the very end is escaped; inner spaces stay readable. One literal is split
  // after \x05 because the following 1 would otherwise be read as part of the hex escape.
  const std::pair<std::string, std::string> cases[] = {
      {"Fighting Spirit 1.3", "Fighting Spirit 1.3"},
      {"\x06Icarus \x05" "1.0", "\\x06Icarus \\x051.0"},
      {"back\\slash", "back\\\\slash"},
      {"ends in space ", "ends in space\\x20"},
      {std::string("\x00\xff\x7f", 3), "\\x00\\xff\\x7f"},
      {"", ""},
  };
  for (const auto& [raw, escaped] : cases) {
    SCOPED_TRACE(escaped);
    EXPECT_EQ(escapeMapText(raw), escaped);
    EXPECT_EQ(unescapeMapText(escaped), raw);
  }
  // These are a lone backslash, \x with no digit or just one, a digit that isn't hex, and an
  // escape letter the format doesn't have.
  for (const char* bad : {"\\", "\\x", "\\x4", "\\xg0", "\\n"}) {
    EXPECT_FALSE(unescapeMapText(bad)) << bad;
  }
}

class MapFileOnDisk : public testing::Test {
 protected:
  void SetUp() override {
    // The running test's name goes into the folder name, so tests in this fixture don't share a
    // folder.
    dir_ = scratchDir(std::string("map-file-") + testing::UnitTest::GetInstance()->current_test_info()->name());
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
};

TEST_F(MapFileOnDisk, SavesAndLoadsAgain) {
  const std::filesystem::path path = dir_ / "tiny.qmap";
  // saveMap reports success as an empty string and failure as the error text.
  ASSERT_EQ(saveMap(tinyMap(), path), "");
  const MapLoadResult loaded = loadMap(path);
  ASSERT_TRUE(loaded) << loaded.error;
  EXPECT_TRUE(*loaded.map == tinyMap());
  // A finished save must leave no temporary file beside the map.
  EXPECT_FALSE(std::filesystem::exists(dir_ / "tiny.qmap.tmp"));
}

TEST_F(MapFileOnDisk, AnUnsoundMapIsNotSavedAndTheOldFileStays) {
  const std::filesystem::path path = dir_ / "tiny.qmap";
  ASSERT_EQ(saveMap(tinyMap(), path), "");
  MapData broken = tinyMap();
  // Leaves 11 cells for a 4x3 map that needs 12.
  broken.buildable.pop_back();
  const std::string error = saveMap(broken, path);
  EXPECT_NE(error.find("buildability grid does not match"), std::string::npos) << error;
  // Reading the file back shows that the refused save did not truncate or overwrite the earlier
  // one.
  const MapLoadResult loaded = loadMap(path);
  ASSERT_TRUE(loaded) << loaded.error;
  EXPECT_TRUE(*loaded.map == tinyMap());
}

TEST_F(MapFileOnDisk, ReportsFilesThatCannotBeUsed) {
  const std::string missing = (dir_ / "missing.qmap").string();
  EXPECT_EQ(loadMap(missing).error, missing + ": no such map file");
  // A directory is reported just like a missing file.
  EXPECT_EQ(loadMap(dir_).error, dir_.string() + ": no such map file");
  // The parent folders don't exist, and the save is expected to fail rather than create them.
  EXPECT_NE(saveMap(tinyMap(), dir_ / "no" / "such" / "dir.qmap").find("cannot write"), std::string::npos);
  const std::filesystem::path binary = dir_ / "binary.qmap";
  // The literal is split because E is a hex digit and would extend \x7f; the explicit length keeps
  // the three zero bytes.
  std::ofstream(binary, std::ios::binary) << std::string("\x7f" "ELF\0\0\0", 7);
  EXPECT_FALSE(loadMap(binary));
}

}  // namespace
}  // namespace quorl::engine

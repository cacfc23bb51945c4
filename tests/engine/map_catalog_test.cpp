/*
 * Tests how a map name typed by a person becomes a map file. mapSlug reduces a file name to a
 * lowercase, hyphenated form, and findMap looks a name up in a directory, returning either a path
 * or an error text. The lookups run against the committed maps directory, so they depend on the
 * files kept there.
 */
#include "map/MapCatalog.h"
#include "host_scratch_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace quorl::engine {
namespace {

const std::filesystem::path kMapsDir = QUORL_MAPS_DIR;

TEST(MapCatalog, SlugsFollowTheMapFileName) {
  // A leading player count goes only when it is a number, so "(x)Odd.scx" keeps its x. The dot
  // inside "La Mancha1.1" becomes a hyphen, and a name with nothing usable left falls back to
  // "map".
  const std::pair<const char*, const char*> cases[] = {
      {"(4)Fighting Spirit.scx", "fighting-spirit"},
      {"(4)La Mancha1.1.scx", "la-mancha1-1"},
      {"(2)Heartbreak Ridge.scx", "heartbreak-ridge"},
      {"(4)Empire of the Sun.scm", "empire-of-the-sun"},
      {"Tiny", "tiny"},
      {"(8)  --.SCX", "map"},
      {"(x)Odd.scx", "x-odd"},
  };
  for (const auto& [fileName, slug] : cases) EXPECT_EQ(mapSlug(fileName), slug) << fileName;
}

TEST(MapCatalog, FindsCommittedMapsByTheNamesPeopleUse) {
  // "La Mancha" finds la-mancha1-1.qmap, so a lookup must accept more than a complete slug.
  const std::pair<const char*, const char*> cases[] = {
      {"Fighting Spirit", "fighting-spirit.qmap"},
      {"(4)Fighting Spirit.scx", "fighting-spirit.qmap"},
      {"FIGHTING SPIRIT", "fighting-spirit.qmap"},
      {"fighting-spirit", "fighting-spirit.qmap"},
      {"fighting-spirit.qmap", "fighting-spirit.qmap"},
      {"La Mancha", "la-mancha1-1.qmap"},
      {"(4)La Mancha1.1.scx", "la-mancha1-1.qmap"},
      {"Heartbreak Ridge", "heartbreak-ridge.qmap"},
      {"Python", "python.qmap"},
  };
  for (const auto& [name, file] : cases) {
    SCOPED_TRACE(name);
    const MapLookup found = findMap(name, kMapsDir);
    ASSERT_TRUE(found.path) << found.error;
    EXPECT_EQ(found.path->filename(), file);
  }
}

TEST(MapCatalog, ExplainsNamesItCannotResolve) {
  const struct {
    const char* name;
    const char* expected;
  } cases[] = {
      {"Lost Temple", "no map \"Lost Temple\" in "},
      {"", "no map named"},
      {"--", "no map \"--\" in "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const MapLookup found = findMap(c.name, kMapsDir);
    EXPECT_FALSE(found.path);
    EXPECT_NE(found.error.find(c.expected), std::string::npos) << found.error;
  }
  // The message also names maps that do exist, to help whoever mistyped.
  EXPECT_NE(findMap("Lost Temple", kMapsDir).error.find("fighting-spirit"), std::string::npos);
  EXPECT_NE(findMap("x", kMapsDir / "no-such-dir").error.find("no map files in"), std::string::npos);
}

TEST(MapCatalog, AnExistingPathIsTakenAsItIs) {
  const std::filesystem::path dir = scratchDir("map-catalog");
  // The file name has no extension and is also the name of a committed map, so the test fails if
  // the catalog wins over an existing path.
  const std::filesystem::path file = dir / "Fighting Spirit";
  std::ofstream(file) << "quorl-map 1\n";
  const MapLookup found = findMap(file.string(), kMapsDir);
  ASSERT_TRUE(found.path) << found.error;
  EXPECT_EQ(*found.path, file);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace quorl::engine

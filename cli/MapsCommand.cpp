/*
 * Lists the map files of a folder, one line each with the name, size and number of start
 * locations. Every file is loaded in full to get these, so the listing also shows which files
 * cannot be read.
 */
#include "MapsCommand.h"

#include "BuildPaths.h"
#include "map/MapCatalog.h"
#include "map/MapFile.h"

#include <iostream>

namespace quorl::cli {

void addMapsCommand(CLI::App& app, MapsOptions& options) {
  CLI::App* command = app.add_subcommand("maps", "List the maps that quorl play --map can name");
  options.mapsDir = kMapsDir;
  command->add_option("--maps-dir", options.mapsDir, "Folder of .qmap files")->capture_default_str();
}

int runMaps(const MapsOptions& options) {
  const auto maps = engine::listMaps(options.mapsDir);
  if (maps.empty()) {
    std::cerr << "quorl maps: no map files in " << options.mapsDir << "\n";
    return 1;
  }
  int broken = 0;
  for (const auto& path : maps) {
    const engine::MapLoadResult loaded = engine::loadMap(path);
    if (!loaded) {
      std::cerr << "quorl maps: " << loaded.error << "\n";
      // A broken file is reported and skipped; the rest are still listed, but the exit code
      // becomes 1.
      ++broken;
      continue;
    }
    const engine::MapData& map = *loaded.map;
    // The file's stem comes first, followed by the name stored in the map.
    std::cout << path.stem().string() << "  " << map.fileName << "  " << map.width << "x" << map.height << "  "
              << map.startLocations.size() << " start locations\n";
  }
  return broken == 0 ? 0 : 1;
}

}  // namespace quorl::cli

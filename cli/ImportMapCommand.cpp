/*
 * Registers the import subcommand and runs it: each raw capture in a folder is read, matched
 * against the user's selection and saved as a map file named after the map's slug. One bad capture
 * does not stop the others; failures are counted and decide the exit code at the end. The options
 * are filled while the command line is parsed, so registration has to come before the run.
 */
#include "ImportMapCommand.h"

#include "BuildPaths.h"
#include "map/MapCatalog.h"
#include "map/RawMapImport.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <system_error>

namespace quorl::cli {

namespace {

// A name matches by exact hash prefix, exact file name, or slug; comparing slugs on both sides
// lets different spellings with one slug match.
bool selected(const std::vector<std::string>& only, const std::string& prefix, const engine::MapData& map) {
  if (only.empty()) return true;
  return std::any_of(only.begin(), only.end(), [&](const std::string& wanted) {
    return wanted == prefix || wanted == map.fileName || engine::mapSlug(wanted) == engine::mapSlug(map.fileName);
  });
}

}  // namespace

void addImportMapCommand(CLI::App& app, ImportMapOptions& options) {
  CLI::App* command = app.add_subcommand("import-map", "Import raw frame-0 map captures into .qmap files");
  options.rawDir = kRawMapsDir;
  command->add_option("--raw", options.rawDir, "Folder of raw captures (<hash7>_<kind>_BWAPI-4.2.0.txt)")
      ->capture_default_str();
  command->add_option("--out", options.outDir, "Folder to write the .qmap files into")->required();
  command->add_option("--only", options.only, "Import only these maps (hash prefix, file name or name)");
}

int runImportMap(const ImportMapOptions& options) {
  const std::vector<std::string> prefixes = engine::listRawMaps(options.rawDir);
  if (prefixes.empty()) {
    std::cerr << "quorl import-map: no raw map captures in " << options.rawDir << "\n";
    return 1;
  }
  std::error_code ec;
  // The error_code overload reports failure through ec instead of throwing; a folder that already
  // exists is no error.
  std::filesystem::create_directories(options.outDir, ec);
  if (ec) {
    std::cerr << "quorl import-map: cannot create " << options.outDir << ": " << ec.message() << "\n";
    return 1;
  }
  int imported = 0;
  int failed = 0;
  for (const std::string& prefix : prefixes) {
    // The import comes before the selection because the file name is known only from the loaded
    // map. A capture that cannot be read therefore counts as failed even when --only names another
    // map.
    const engine::MapLoadResult result = engine::importRawMap(options.rawDir, prefix);
    if (!result) {
      std::cerr << "quorl import-map: " << result.error << "\n";
      ++failed;
      continue;
    }
    if (!selected(options.only, prefix, *result.map)) continue;
    const std::filesystem::path out =
        std::filesystem::path(options.outDir) / (engine::mapSlug(result.map->fileName) + std::string(engine::kMapFileExtension));
    const std::string error = engine::saveMap(*result.map, out);
    if (!error.empty()) {
      std::cerr << "quorl import-map: " << error << "\n";
      ++failed;
      continue;
    }
    std::cout << result.map->fileName << " -> " << out.string() << "\n";
    ++imported;
  }
  // With failures the messages above already explain the empty result, so this one is kept for a
  // selection that matched nothing.
  if (imported == 0 && failed == 0) {
    std::cerr << "quorl import-map: no raw map matches --only\n";
    return 1;
  }
  return failed == 0 ? 0 : 1;
}

}  // namespace quorl::cli

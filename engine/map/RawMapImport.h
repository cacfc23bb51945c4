// Imports the plain-text frame-0 captures of real maps (one folder, six
// files per map named "<hash7>_<kind>_BWAPI-4.2.0.txt", CRLF lines) into
// MapData. maps/README.md names the source of the captures.
#pragma once

#include "map/MapFile.h"

#include <filesystem>
#include <string>
#include <vector>

namespace quorl::engine {

// The 7-character hash prefixes of the captures in "rawDir", sorted.
std::vector<std::string> listRawMaps(const std::filesystem::path& rawDir);

// Errors name the raw file and line.
MapLoadResult importRawMap(const std::filesystem::path& rawDir, const std::string& hashPrefix);

}  // namespace quorl::engine

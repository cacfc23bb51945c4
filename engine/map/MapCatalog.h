// Finding a map file by the name a person would type ("Fighting Spirit",
// "(4)Fighting Spirit.scx", "fighting-spirit") in a folder of .qmap files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quorl::engine {

// The committed file's stem for a map file name:
// "(4)La Mancha1.1.scx" -> "la-mancha1-1".
std::string mapSlug(const std::string& mapFileName);

struct MapLookup {
  std::optional<std::filesystem::path> path;
  std::string error;
};

// An existing file path is taken as it is. Otherwise the name is compared,
// ignoring case, the player-count prefix, the extension and punctuation,
// with the .qmap files of "mapsDir": an exact match wins, else a unique
// prefix match ("La Mancha" finds "la-mancha1-1").
MapLookup findMap(const std::string& nameOrPath, const std::filesystem::path& mapsDir);

// The .qmap files of "mapsDir", sorted by name.
std::vector<std::filesystem::path> listMaps(const std::filesystem::path& mapsDir);

}  // namespace quorl::engine

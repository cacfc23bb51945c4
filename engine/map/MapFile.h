// The project's own map file (".qmap"): a version line, then named sections
// of plain text with one character per grid cell. docs/map-format.md
// describes it.
#pragma once

#include "map/MapData.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quorl::engine {

constexpr std::string_view kMapFileMagic = "quorl-map";
constexpr int kMapFileVersion = 1;
constexpr std::string_view kMapFileExtension = ".qmap";

// Either a map or the reason there is none, as "<source>:<line>: [section] what".
struct MapLoadResult {
  std::optional<MapData> map;
  std::string error;
  explicit operator bool() const { return map.has_value(); }
};

// "sourceName" only labels the errors.
MapLoadResult parseMap(std::string_view text, const std::string& sourceName);
MapLoadResult loadMap(const std::filesystem::path& path);

// The map must pass validateMap.
std::string formatMap(const MapData& map);
// Writes through a temporary file, so a failed save leaves any previous file
// intact. Returns an error naming the file, or empty on success.
std::string saveMap(const MapData& map, const std::filesystem::path& path);

// Text values (title, file name) in the file: printable ASCII as is,
// backslash doubled, every other byte (and a trailing space) as \xHH.
std::string escapeMapText(std::string_view raw);
std::optional<std::string> unescapeMapText(std::string_view escaped);

}  // namespace quorl::engine

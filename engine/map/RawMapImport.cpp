/*
 * Builds a MapData from the six text captures of one map. importRawMap reads the info file first,
 * because its width and height fix the shape demanded of the three grids, then the start
 * locations, the neutrals and the grids, and validates the finished map. The helpers read through
 * RawFile and report bad input by throwing RawError, which importRawMap turns into the error text
 * of its result. listRawMaps supplies the prefixes that select a map.
 */
#include "map/RawMapImport.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <system_error>

namespace quorl::engine {

namespace {

constexpr std::string_view kRawSuffix = "_BWAPI-4.2.0.txt";
// Compared with the size on disk before reading starts, because RawFile keeps the whole file in
// memory.
constexpr std::uintmax_t kMaxRawFileBytes = 64u * 1024u * 1024u;

// Not derived from std::exception, so a handler for that type does not stop it; importRawMap
// catches it by name.
struct RawError {
  std::string message;
};

// One raw file, split into lines with the CR of CRLF removed.
class RawFile {
 public:
  RawFile(const std::filesystem::path& rawDir, const std::string& hashPrefix, const std::string& kind)
      : path_(rawDir / (hashPrefix + "_" + kind + std::string(kRawSuffix))) {
    // The error_code overload keeps file_size from throwing filesystem_error, which importRawMap
    // does not catch.
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path_, ec);
    if (ec) fail(0, "cannot be read: " + ec.message());
    if (size > kMaxRawFileBytes) fail(0, "is too large");
    // Binary mode leaves the CR bytes in place on every platform, so the loop below strips them
    // the same way everywhere.
    std::ifstream in(path_, std::ios::binary);
    if (!in) fail(0, "cannot be opened");
    std::string line;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines_.push_back(line);
    }
    // Tests bad() and not fail(), because the getline that meets the end of the file sets failbit
    // as well.
    if (in.bad()) fail(0, "read error");
    while (!lines_.empty() && lines_.back().empty()) lines_.pop_back();
  }

  // Blank lines at the end are already dropped, so they do not upset the exact counts that
  // readInfo and readGrid demand.
  std::size_t lineCount() const { return lines_.size(); }
  // An index past the end throws std::out_of_range, not RawError, so callers check lineCount()
  // first.
  const std::string& line(std::size_t index) const { return lines_.at(index); }

  [[noreturn]] void fail(std::size_t lineIndex, const std::string& what) const {
    std::string where = path_.string();
    if (lineIndex > 0) where += ":" + std::to_string(lineIndex);
    throw RawError{where + ": " + what};
  }

  // The space-separated integers of line "index" (0-based).
  std::vector<int> numbers(std::size_t index) const {
    std::vector<int> values;
    const std::string& text = lines_.at(index);
    const char* pos = text.data();
    const char* end = text.data() + text.size();
    // Runs of spaces are skipped and an empty line gives an empty vector, so callers must check
    // how many values came back.
    while (pos < end) {
      if (*pos == ' ') {
        ++pos;
        continue;
      }
      int value = 0;
      const auto [next, ec] = std::from_chars(pos, end, value);
      // from_chars stops at the first character that does not fit, so "12a" yields 12 with next on
      // the 'a' and is rejected here. A number too large for int fails through ec.
      if (ec != std::errc() || (next < end && *next != ' ')) fail(index + 1, "expected integers separated by spaces");
      values.push_back(value);
      pos = next;
    }
    return values;
  }

 private:
  std::filesystem::path path_;
  std::vector<std::string> lines_;
};

// Returns the cells row by row, so a cell sits at row * columns + column. maxValue must not exceed
// 255, or the narrowing to a byte would lose data.
std::vector<std::uint8_t> readGrid(const RawFile& file, int columns, int rows, int maxValue) {
  if (file.lineCount() != static_cast<std::size_t>(rows)) {
    file.fail(0, "has " + std::to_string(file.lineCount()) + " lines, expected " + std::to_string(rows));
  }
  std::vector<std::uint8_t> grid;
  grid.reserve(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
  for (int row = 0; row < rows; ++row) {
    const std::vector<int> values = file.numbers(static_cast<std::size_t>(row));
    if (values.size() != static_cast<std::size_t>(columns)) {
      file.fail(static_cast<std::size_t>(row) + 1,
                "has " + std::to_string(values.size()) + " values, expected " + std::to_string(columns));
    }
    for (int value : values) {
      // Must come before the cast: 256 would otherwise be stored as 0.
      if (value < 0 || value > maxValue) {
        file.fail(static_cast<std::size_t>(row) + 1, "value " + std::to_string(value) + " is out of range");
      }
      grid.push_back(static_cast<std::uint8_t>(value));
    }
  }
  return grid;
}

void readInfo(const std::filesystem::path& rawDir, const std::string& hashPrefix, MapData& map) {
  const RawFile info(rawDir, hashPrefix, "MapInfo");
  if (info.lineCount() != 4) info.fail(0, "expected 4 lines: hash, file name, title, size");
  map.hash = info.line(0);
  map.fileName = info.line(1);
  map.title = info.line(2);
  // A hash shorter than the prefix also fails here, since compare then sees only the characters
  // there are.
  if (map.hash.compare(0, hashPrefix.size(), hashPrefix) != 0) info.fail(1, "the hash does not start with " + hashPrefix);
  const std::vector<int> size = info.numbers(3);
  // The count is tested first, which keeps the size[0] and size[1] reads within bounds. The upper
  // limit also bounds the memory readGrid reserves later.
  if (size.size() != 2 || size[0] < 1 || size[1] < 1 || size[0] > kMaxMapSideTiles || size[1] > kMaxMapSideTiles) {
    info.fail(4, "expected the size as \"<width> <height>\" in build tiles");
  }
  map.width = size[0];
  map.height = size[1];
}

// An empty file gives no start locations and no error here. Coordinates are stored without a range
// check; validateMap sees them once the map is complete.
void readStartLocations(const std::filesystem::path& rawDir, const std::string& hashPrefix, MapData& map) {
  const RawFile starts(rawDir, hashPrefix, "getStartLocations");
  for (std::size_t i = 0; i < starts.lineCount(); ++i) {
    const std::vector<int> v = starts.numbers(i);
    if (v.size() != 2) starts.fail(i + 1, "expected \"<tileX> <tileY>\"");
    map.startLocations.push_back(BuildTile{v[0], v[1]});
  }
}

void readNeutrals(const std::filesystem::path& rawDir, const std::string& hashPrefix, MapData& map) {
  const RawFile neutrals(rawDir, hashPrefix, "Neutrals");
  for (std::size_t i = 0; i < neutrals.lineCount(); ++i) {
    const std::vector<int> v = neutrals.numbers(i);
    if (v.size() != 6) neutrals.fail(i + 1, "expected \"<type> <resources> <tileX> <tileY> <width> <height>\"");
    map.neutrals.push_back(NeutralUnit{v[0], v[1], BuildTile{v[2], v[3]}, v[4], v[5]});
  }
}

}  // namespace

// A folder that cannot be opened gives an empty list, because the iterator reports that through ec
// and starts at its end.
std::vector<std::string> listRawMaps(const std::filesystem::path& rawDir) {
  const std::string infoSuffix = "_MapInfo" + std::string(kRawSuffix);
  std::vector<std::string> prefixes;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(rawDir, ec)) {
    const std::string name = entry.path().filename().string();
    // Strictly longer, so a file named just like the suffix does not produce an empty prefix.
    if (name.size() > infoSuffix.size() && name.compare(name.size() - infoSuffix.size(), infoSuffix.size(), infoSuffix) == 0) {
      prefixes.push_back(name.substr(0, name.size() - infoSuffix.size()));
    }
  }
  // Directory iteration has no specified order; sorting makes the list repeatable.
  std::sort(prefixes.begin(), prefixes.end());
  return prefixes;
}

MapLoadResult importRawMap(const std::filesystem::path& rawDir, const std::string& hashPrefix) {
  try {
    MapData map;
    readInfo(rawDir, hashPrefix, map);
    readStartLocations(rawDir, hashPrefix, map);
    readNeutrals(rawDir, hashPrefix, map);
    map.walkable = readGrid(RawFile(rawDir, hashPrefix, "isWalkable"), map.walkWidth(), map.walkHeight(), 1);
    map.buildable = readGrid(RawFile(rawDir, hashPrefix, "isBuildable"), map.width, map.height, 1);
    map.groundHeight = readGrid(RawFile(rawDir, hashPrefix, "getGroundHeight"), map.width, map.height, kMaxGroundHeight);
    const std::string fault = validateMap(map);
    // This fault concerns the assembled map, so the message names the folder and prefix instead of
    // a file and line.
    if (!fault.empty()) return {std::nullopt, (rawDir / hashPrefix).string() + ": " + fault};
    return {std::move(map), {}};
  } catch (const RawError& error) {
    return {std::nullopt, error.message};
  }
}

}  // namespace quorl::engine

/*
 * Reads and writes maps as a line-based text format: a magic and version line, then named sections
 * in a fixed order. loadMap() reads a file into memory and parseMap() runs a parser over it, which
 * stops at the first fault by throwing an error that becomes the result's message. The parser
 * stays one line ahead, and the size in the info section must come before the lists and grids that
 * are checked against it. formatMap() writes the same layout, and saveMap() validates the map and
 * goes through a temporary file before replacing the target.
 */
#include "map/MapFile.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

namespace quorl::engine {

namespace {

// Far above any real map file (a 256x256 map takes about 1.2 MB); stops a
// wrong path from being read whole into memory.
constexpr std::uintmax_t kMaxMapFileBytes = 16u * 1024u * 1024u;

// The reader and the writer share these four characters, so changing one changes the format and
// makes existing files unreadable.
constexpr char kWalkable = '.';
constexpr char kUnwalkable = '#';
constexpr char kBuildable = 'B';
constexpr char kUnbuildable = '-';

// Header stands for everything before the first bracketed section and has no entry in the order
// below.
enum class Section { Header, Info, StartLocations, Neutrals, Walkable, Buildable, Height };

struct SectionName {
  Section section;
  std::string_view name;
};

// The order in which the sections must appear. Info has to stay first, since the later readers use
// the map's width and height.
constexpr std::array<SectionName, 6> kSectionOrder{{
    {Section::Info, "info"},
    {Section::StartLocations, "start-locations"},
    {Section::Neutrals, "neutrals"},
    {Section::Walkable, "walkable"},
    {Section::Buildable, "buildable"},
    {Section::Height, "height"},
}};

std::string_view sectionName(Section section) {
  for (const SectionName& entry : kSectionOrder) {
    if (entry.section == section) return entry.name;
  }
  return "header";
}

// Thrown inside the parser and turned into a result by parseMap(). It does not derive from
// std::exception, so a handler for that type would miss it.
struct ParseError {
  std::string message;
};

// Splits at spaces only; a tab stays part of its word. The words are views into the line, so they
// are valid only as long as the text is.
std::vector<std::string_view> splitWords(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t pos = 0;
  while (pos < line.size()) {
    while (pos < line.size() && line[pos] == ' ') ++pos;
    const std::size_t start = pos;
    while (pos < line.size() && line[pos] != ' ') ++pos;
    // After trailing spaces start equals pos, and no empty word is added: "12  34 " gives "12" and
    // "34".
    if (pos > start) words.push_back(line.substr(start, pos - start));
  }
  return words;
}

// Accepts a word only if all of it is a number that fits an int: "-3" passes, while "12x", "+5",
// an empty word and an overflowing number do not.
std::optional<int> parseInt(std::string_view word) {
  int value = 0;
  const char* end = word.data() + word.size();
  const auto [ptr, ec] = std::from_chars(word.data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// Reads the text line by line and keeps track of where it is, so that every
// complaint names the line and the section.
class MapParser {
 public:
  // Neither the text nor the name is copied; both must outlive the parser.
  MapParser(std::string_view text, const std::string& sourceName) : text_(text), source_(sourceName) {}

  MapData parse() {
    readHeader();
    for (const SectionName& entry : kSectionOrder) {
      expectSection(entry);
      readSection(entry.section);
    }
    // The height grid already rejects surplus rows, so what remains to be caught here is another
    // bracketed line.
    if (haveLine_) fail("unexpected text after the [height] section");
    // Covers what the line checks leave open, such as the length and digits of the hash.
    const std::string fault = validateMap(map_);
    if (!fault.empty()) {
      section_ = Section::Header;
      line_ = 0;
      // The fault belongs to the map as a whole, so the message names the source without a line.
      throw ParseError{source_ + ": " + fault};
    }
    // A member is not moved implicitly on return; the explicit move avoids copying the grids and
    // leaves the parser usable only once.
    return std::move(map_);
  }

 private:
  // Does not return, and the callers count on it: they dereference optionals and index words right
  // after a check that calls it. The result reads like "name:12: [info] no hash line".
  [[noreturn]] void fail(const std::string& what) const {
    std::string where = source_ + ":" + std::to_string(line_) + ": ";
    if (section_ != Section::Header) where += "[" + std::string(sectionName(section_)) + "] ";
    throw ParseError{where + what};
  }

  // Advances to the next non-blank line; false at the end of the text.
  bool nextLine() {
    while (pos_ < text_.size()) {
      std::size_t end = text_.find('\n', pos_);
      // The last line may lack a newline; then it runs to the end of the text. In that case pos_
      // ends up one past the size, which still ends the loop.
      if (end == std::string_view::npos) end = text_.size();
      current_ = text_.substr(pos_, end - pos_);
      pos_ = end + 1;
      // Blank lines are counted as well, so the number matches what an editor shows.
      ++line_;
      // Removed before the emptiness test, so a blank line of a file with CRLF endings is also
      // skipped.
      if (!current_.empty() && current_.back() == '\r') current_.remove_suffix(1);
      if (current_.find('\0') != std::string_view::npos) fail("the line holds a NUL byte; is this a map file?");
      if (!current_.empty()) return true;
    }
    // current_ may still hold an old line at this point, so callers must look at haveLine_ before
    // using it.
    return false;
  }

  // Marks the end of a section body. Valid info lines start with a key, and list and grid lines
  // hold no brackets, so none of them is mistaken for a header.
  bool atSectionHeader() const { return current_.size() >= 2 && current_.front() == '[' && current_.back() == ']'; }

  void readHeader() {
    if (!nextLine()) fail("the file is empty");
    const std::vector<std::string_view> words = splitWords(current_);
    // The count is tested first, which makes words[1] below valid.
    if (words.size() != 2 || words[0] != kMapFileMagic) {
      fail("expected the first line \"" + std::string(kMapFileMagic) + " " + std::to_string(kMapFileVersion) + "\"");
    }
    const std::optional<int> version = parseInt(words[1]);
    if (!version || *version != kMapFileVersion) {
      fail("unsupported version \"" + std::string(words[1]) + "\" (this program reads version " +
           std::to_string(kMapFileVersion) + ")");
    }
    haveLine_ = nextLine();
  }

  void expectSection(const SectionName& entry) {
    if (!haveLine_) fail("the file ends before the [" + std::string(entry.name) + "] section");
    const std::string wanted = "[" + std::string(entry.name) + "]";
    // Quotes at most 40 characters, since the line found here may be a long grid row.
    if (current_ != wanted) fail("expected " + wanted + ", found \"" + std::string(current_.substr(0, 40)) + "\"");
    // Set only after the match, so a missing section is reported under the one before it.
    section_ = entry.section;
    haveLine_ = nextLine();
  }

  // The grid readers get a function that turns a character into a cell value, or -1 for one
  // outside the alphabet, which readGrid() reports with its row and column.
  void readSection(Section section) {
    switch (section) {
      case Section::Info: readInfo(); break;
      case Section::StartLocations: readList([this](const auto& words) { readStartLocation(words); }); break;
      case Section::Neutrals: readList([this](const auto& words) { readNeutral(words); }); break;
      case Section::Walkable:
        readGrid(map_.walkWidth(), map_.walkHeight(), map_.walkable, [](char c) -> int {
          return c == kWalkable ? 1 : c == kUnwalkable ? 0 : -1;
        }, "'.' or '#'");
        break;
      case Section::Buildable:
        readGrid(map_.width, map_.height, map_.buildable, [](char c) -> int {
          return c == kBuildable ? 1 : c == kUnbuildable ? 0 : -1;
        }, "'B' or '-'");
        break;
      case Section::Height:
        readGrid(map_.width, map_.height, map_.groundHeight, [](char c) -> int {
          return c >= '0' && c <= '0' + kMaxGroundHeight ? c - '0' : -1;
        }, "a digit 0 to 5");
        break;
      // Not reached from parse(), because the section order has no Header entry; it completes the
      // switch.
      case Section::Header: break;
    }
  }

  // The four keys may come in any order, but each must appear exactly once.
  void readInfo() {
    bool haveTitle = false, haveFile = false, haveHash = false, haveSize = false;
    for (; haveLine_ && !atSectionHeader(); haveLine_ = nextLine()) {
      // Only the first space separates key and value, so a value keeps its own: "file (4)La
      // Mancha1.1.scx" gives the whole name.
      const std::size_t space = current_.find(' ');
      const std::string_view key = current_.substr(0, space);
      // A key with no space after it has an empty value, which is accepted for the title.
      const std::string_view value = space == std::string_view::npos ? std::string_view() : current_.substr(space + 1);
      if (key == "title") {
        map_.title = textValue(value, haveTitle, "title");
      } else if (key == "file") {
        map_.fileName = textValue(value, haveFile, "file");
        if (map_.fileName.empty()) fail("the file name is empty");
      } else if (key == "hash") {
        map_.hash = textValue(value, haveHash, "hash");
      } else if (key == "size") {
        readSize(value, haveSize);
      } else {
        fail("unknown key \"" + std::string(key.substr(0, 40)) + "\" (expected title, file, hash or size)");
      }
    }
    if (!haveTitle) fail("no title line");
    if (!haveFile) fail("no file line");
    if (!haveHash) fail("no hash line");
    if (!haveSize) fail("no size line");
  }

  // The caller's flag records that the key was seen, which serves both the duplicate test here and
  // the missing-key tests after the loop.
  std::string textValue(std::string_view value, bool& seen, const char* key) {
    if (seen) fail(std::string("a second ") + key + " line");
    seen = true;
    std::optional<std::string> text = unescapeMapText(value);
    if (!text) fail(std::string("bad escape in the ") + key + " (use \\\\ or \\xHH)");
    return *text;
  }

  void readSize(std::string_view value, bool& seen) {
    if (seen) fail("a second size line");
    seen = true;
    const std::vector<std::string_view> words = splitWords(value);
    const std::optional<int> w = words.size() == 2 ? parseInt(words[0]) : std::nullopt;
    const std::optional<int> h = words.size() == 2 ? parseInt(words[1]) : std::nullopt;
    if (!w || !h) fail("expected \"size <width> <height>\" in build tiles");
    // Checked before the grids are read, because readGrid() reserves memory from these numbers: at
    // most 1024 x 1024 cells for walkability.
    if (*w < 1 || *h < 1 || *w > kMaxMapSideTiles || *h > kMaxMapSideTiles) {
      fail("size " + std::to_string(*w) + "x" + std::to_string(*h) + " is outside 1.." +
           std::to_string(kMaxMapSideTiles));
    }
    map_.width = *w;
    map_.height = *h;
  }

  template <typename ReadRow>
  void readList(ReadRow readRow) {
    // Runs until the next header or the end of the text, so a list with no entries is valid.
    for (; haveLine_ && !atSectionHeader(); haveLine_ = nextLine()) readRow(splitWords(current_));
  }

  // Returns exactly count values or fails, so the callers can index the result without checking
  // its size.
  std::vector<int> numbers(const std::vector<std::string_view>& words, std::size_t count, const char* layout) {
    if (words.size() != count) fail(std::string("expected \"") + layout + "\"");
    std::vector<int> values;
    for (std::string_view word : words) {
      const std::optional<int> value = parseInt(word);
      if (!value) fail("\"" + std::string(word.substr(0, 20)) + "\" is not an integer");
      values.push_back(*value);
    }
    return values;
  }

  void readStartLocation(const std::vector<std::string_view>& words) {
    const std::vector<int> v = numbers(words, 2, "<tileX> <tileY>");
    const BuildTile tile{v[0], v[1]};
    // validateMap() makes the same test later; doing it here lets the message name the line.
    if (tile.x < 0 || tile.y < 0 || tile.x + kDepotTileWidth > map_.width || tile.y + kDepotTileHeight > map_.height) {
      fail("start location " + std::to_string(tile.x) + "," + std::to_string(tile.y) + " leaves no room for a depot");
    }
    map_.startLocations.push_back(tile);
  }

  void readNeutral(const std::vector<std::string_view>& words) {
    const std::vector<int> v = numbers(words, 6, "<type> <resources> <tileX> <tileY> <tileWidth> <tileHeight>");
    // The numbers fill the fields in the order they are declared, which is also the order
    // formatMap() writes them in.
    const NeutralUnit unit{v[0], v[1], BuildTile{v[2], v[3]}, v[4], v[5]};
    if (unit.type < 0 || unit.type >= kUnitTypeIdLimit) fail("unit type id " + std::to_string(unit.type) + " is unknown");
    if (unit.resources < 0) fail("negative resources");
    if (unit.tileWidth < 1 || unit.tileHeight < 1 || unit.tile.x < 0 || unit.tile.y < 0 ||
        unit.tile.x + unit.tileWidth > map_.width || unit.tile.y + unit.tileHeight > map_.height) {
      fail("the unit's footprint lies outside the map");
    }
    map_.neutrals.push_back(unit);
  }

  template <typename CellValue>
  void readGrid(int columns, int rows, std::vector<std::uint8_t>& grid, CellValue cellValue, const char* alphabet) {
    grid.clear();
    grid.reserve(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row) {
      // A header or the end of the text before the last row means the grid is short; row is then
      // the number of complete rows.
      if (!haveLine_ || atSectionHeader()) {
        fail("has " + std::to_string(row) + " rows, expected " + std::to_string(rows));
      }
      // Each row must fill the width exactly, so the flat grid ends up with columns x rows cells.
      if (current_.size() != static_cast<std::size_t>(columns)) {
        fail("row " + std::to_string(row) + " has " + std::to_string(current_.size()) + " cells, expected " +
             std::to_string(columns));
      }
      for (std::size_t column = 0; column < current_.size(); ++column) {
        const int value = cellValue(current_[column]);
        if (value < 0) {
          fail("row " + std::to_string(row) + " column " + std::to_string(column) + ": unexpected character '" +
               std::string(1, current_[column]) + "' (expected " + alphabet + ")");
        }
        grid.push_back(static_cast<std::uint8_t>(value));
      }
      // After the last row this fetches the line that has to be a header or the end of the text.
      haveLine_ = nextLine();
    }
    if (haveLine_ && !atSectionHeader()) fail("more than the expected " + std::to_string(rows) + " rows");
  }

  std::string_view text_;
  const std::string& source_;
  // Start of the text not yet read.
  std::size_t pos_ = 0;
  int line_ = 0;
  // The line being looked at, without its line ending; it is meaningful only while haveLine_ is
  // true.
  std::string_view current_;
  bool haveLine_ = false;
  Section section_ = Section::Header;
  MapData map_;
};

// The grid must hold columns x rows cells, as the index is not checked; saveMap() ensures this by
// validating first.
template <typename CellChar>
void writeGrid(std::ostream& out, const std::vector<std::uint8_t>& grid, int columns, int rows, CellChar cellChar) {
  // One buffer serves all rows, since each row overwrites every cell of it.
  std::string row(static_cast<std::size_t>(columns), ' ');
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < columns; ++x) {
      row[static_cast<std::size_t>(x)] = cellChar(grid[static_cast<std::size_t>(y) * columns + x]);
    }
    out << row << '\n';
  }
}

// Takes both cases, although escapeMapText() writes lower case only.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// The result is printable ASCII on a single line, so colour codes and newlines in a title cannot
// break the line format. unescapeMapText() restores the exact bytes.
std::string escapeMapText(std::string_view raw) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    // Unsigned, so the shift below gives 0 to 15 for high bytes too: 0xe9 splits into 14 and 9 and
    // is written as \xe9.
    const auto byte = static_cast<unsigned char>(raw[i]);
    // A space at the very end is written as \x20, so it stays visible and survives an editor that
    // trims lines.
    const bool trailingSpace = byte == ' ' && i + 1 == raw.size();
    if (byte == '\\') {
      out += "\\\\";
    } else if (byte >= 0x20 && byte <= 0x7e && !trailingSpace) {
      out += static_cast<char>(byte);
    } else {
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xf];
    }
  }
  return out;
}

std::optional<std::string> unescapeMapText(std::string_view escaped) {
  std::string out;
  for (std::size_t i = 0; i < escaped.size(); ++i) {
    if (escaped[i] != '\\') {
      // Other bytes pass unchanged, even those that escapeMapText() would have escaped.
      out += escaped[i];
    } else if (i + 1 < escaped.size() && escaped[i + 1] == '\\') {
      out += '\\';
      // Skips the second backslash; the loop's own step skips the first.
      ++i;
    } else if (i + 3 < escaped.size() && escaped[i + 1] == 'x' && hexDigit(escaped[i + 2]) >= 0 &&
               hexDigit(escaped[i + 3]) >= 0) {
      // The high digit comes first: \x1f gives 1 * 16 + 15 = 31.
      out += static_cast<char>(hexDigit(escaped[i + 2]) * 16 + hexDigit(escaped[i + 3]));
      i += 3;
    } else {
      // A backslash at the end, an unknown escape such as \n or an incomplete \x makes the whole
      // text invalid.
      return std::nullopt;
    }
  }
  return out;
}

// Only format errors become a result; other exceptions, such as running out of memory, pass
// through to the caller.
MapLoadResult parseMap(std::string_view text, const std::string& sourceName) {
  try {
    return MapLoadResult{MapParser(text, sourceName).parse(), {}};
  } catch (const ParseError& error) {
    return MapLoadResult{std::nullopt, error.message};
  }
}

MapLoadResult loadMap(const std::filesystem::path& path) {
  const std::string name = path.string();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return {std::nullopt, name + ": no such map file"};
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) return {std::nullopt, name + ": cannot read its size: " + ec.message()};
  // Decided from the size alone, before anything is read.
  if (size > kMaxMapFileBytes) return {std::nullopt, name + ": too large for a map file"};
  // Binary mode keeps the bytes as they are; the parser deals with CRLF endings itself.
  std::ifstream in(path, std::ios::binary);
  if (!in) return {std::nullopt, name + ": cannot be opened"};
  std::ostringstream content;
  content << in.rdbuf();
  if (in.bad()) return {std::nullopt, name + ": read error"};
  // The temporary string lives until parseMap() returns, and the result owns its strings, so no
  // view into it is left behind.
  return parseMap(content.str(), name);
}

// For a map that passes validateMap(), parsing this text gives back an equal map. The map is not
// checked here.
std::string formatMap(const MapData& map) {
  std::ostringstream out;
  out << kMapFileMagic << ' ' << kMapFileVersion << '\n';
  out << "[info]\n";
  out << "title " << escapeMapText(map.title) << '\n';
  out << "file " << escapeMapText(map.fileName) << '\n';
  out << "hash " << escapeMapText(map.hash) << '\n';
  out << "size " << map.width << ' ' << map.height << '\n';
  out << "[start-locations]\n";
  for (const BuildTile& tile : map.startLocations) out << tile.x << ' ' << tile.y << '\n';
  out << "[neutrals]\n";
  for (const NeutralUnit& unit : map.neutrals) {
    out << unit.type << ' ' << unit.resources << ' ' << unit.tile.x << ' ' << unit.tile.y << ' ' << unit.tileWidth
        << ' ' << unit.tileHeight << '\n';
  }
  out << "[walkable]\n";
  // A 128x128 map gives 512 rows of 512 characters here, against 128 of 128 in the two grids
  // below.
  writeGrid(out, map.walkable, map.walkWidth(), map.walkHeight(),
            [](std::uint8_t cell) { return cell ? kWalkable : kUnwalkable; });
  out << "[buildable]\n";
  writeGrid(out, map.buildable, map.width, map.height,
            [](std::uint8_t cell) { return cell ? kBuildable : kUnbuildable; });
  out << "[height]\n";
  // One character per cell works because a valid height is a single digit.
  writeGrid(out, map.groundHeight, map.width, map.height,
            [](std::uint8_t cell) { return static_cast<char>('0' + cell); });
  return out.str();
}

std::string saveMap(const MapData& map, const std::filesystem::path& path) {
  const std::string name = path.string();
  // Done before the disk is touched, so an invalid map leaves an existing file alone.
  const std::string fault = validateMap(map);
  if (!fault.empty()) return name + ": not saved: " + fault;
  std::filesystem::path temporary = path;
  // The suffix is appended to the full name, which keeps the temporary file in the target's folder
  // and the rename within one file system.
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return name + ": cannot write " + temporary.string();
    out << formatMap(map);
    // Closing flushes the last buffered bytes, so a full disk shows up in the test below; the
    // destructor would drop that error.
    out.close();
    if (!out) {
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return name + ": write error";
    }
  }
  std::error_code ec;
  // Until this succeeds, an existing map at the path is still the old one, and the failures above
  // leave it intact.
  std::filesystem::rename(temporary, path, ec);
  if (ec) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return name + ": cannot replace the file: " + ec.message();
  }
  return {};
}

}  // namespace quorl::engine

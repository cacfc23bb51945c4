/*
 * Turns loosely typed map names into files by reducing both the request and each candidate to a
 * bare key of letters and digits. findMap() tries the text as a path first, then compares keys
 * over the sorted list from listMaps(). mapSlug() shares the same stripping of prefix and
 * extension but keeps word breaks as hyphens.
 */
#include "map/MapCatalog.h"

#include "map/MapFile.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace quorl::engine {

namespace {

// The cast matters here and in lower(): a negative char is not a valid argument for the character
// functions.
bool isAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }
char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Strips a leading "(digits)" and a known extension: "(4)Fighting Spirit.scx" gives "Fighting
// Spirit". A prefix such as "()" or "(x)" stays.
std::string withoutDecoration(std::string name) {
  if (name.size() > 2 && name[0] == '(') {
    const std::size_t close = name.find(')');
    if (close != std::string::npos && close > 1 &&
        std::all_of(name.begin() + 1, name.begin() + static_cast<std::ptrdiff_t>(close),
                    [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; })) {
      name.erase(0, close + 1);
    }
  }
  for (std::string_view extension : {".scx", ".scm", ".qmap"}) {
    // A name that is nothing but an extension, such as ".scx", is kept whole.
    if (name.size() > extension.size()) {
      std::string tail = name.substr(name.size() - extension.size());
      std::transform(tail.begin(), tail.end(), tail.begin(), lower);
      if (tail == extension) name.erase(name.size() - extension.size());
    }
  }
  return name;
}

// Only letters and digits, lower case: the form names are compared in.
std::string comparable(const std::string& name) {
  // Word breaks vanish too, so "La Mancha1.1" and "la-mancha1-1" both become "lamancha11".
  std::string key;
  for (char c : withoutDecoration(name)) {
    if (isAlnum(c)) key += lower(c);
  }
  return key;
}

}  // namespace

std::string mapSlug(const std::string& mapFileName) {
  std::string slug;
  for (char c : withoutDecoration(mapFileName)) {
    if (isAlnum(c)) {
      slug += lower(c);
    } else if (!slug.empty() && slug.back() != '-') {
      // A run of other characters gives one hyphen, and none is written at the start.
      slug += '-';
    }
  }
  while (!slug.empty() && slug.back() == '-') slug.pop_back();
  return slug.empty() ? "map" : slug;
}

std::vector<std::filesystem::path> listMaps(const std::filesystem::path& mapsDir) {
  std::vector<std::filesystem::path> maps;
  std::error_code ec;
  // A folder that cannot be opened yields an empty list here, not an exception.
  for (const auto& entry : std::filesystem::directory_iterator(mapsDir, ec)) {
    if (entry.path().extension() == kMapFileExtension) maps.push_back(entry.path());
  }
  // Directory order is unspecified; sorting keeps results and messages repeatable.
  std::sort(maps.begin(), maps.end());
  return maps;
}

MapLookup findMap(const std::string& nameOrPath, const std::filesystem::path& mapsDir) {
  std::error_code ec;
  if (nameOrPath.empty()) return {std::nullopt, "no map named"};
  if (std::filesystem::is_regular_file(nameOrPath, ec)) return {std::filesystem::path(nameOrPath), {}};
  const std::string wanted = comparable(nameOrPath);
  const std::vector<std::filesystem::path> maps = listMaps(mapsDir);
  std::vector<std::filesystem::path> prefixed;
  for (const std::filesystem::path& map : maps) {
    const std::string key = comparable(map.stem().string());
    // Returns even if prefix matches were already collected, so a full name is not ambiguous with
    // longer ones.
    if (key == wanted) return {map, {}};
    // A request of punctuation alone has an empty key, which would be a prefix of every map.
    if (!wanted.empty() && key.compare(0, wanted.size(), wanted) == 0) prefixed.push_back(map);
  }
  if (prefixed.size() == 1) return {prefixed.front(), {}};
  std::string known;
  for (const std::filesystem::path& map : (prefixed.empty() ? maps : prefixed)) {
    known += (known.empty() ? "" : ", ") + map.stem().string();
  }
  if (prefixed.size() > 1) return {std::nullopt, "map \"" + nameOrPath + "\" is ambiguous: " + known};
  if (maps.empty()) return {std::nullopt, "no map \"" + nameOrPath + "\": no map files in " + mapsDir.string()};
  return {std::nullopt, "no map \"" + nameOrPath + "\" in " + mapsDir.string() + " (known: " + known + ")"};
}

}  // namespace quorl::engine

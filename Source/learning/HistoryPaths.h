#pragma once
// Where the match history lives: BWAPI's read and write data folders,
// relative to the game's working directory.

#include <filesystem>
#include <string>

// The history paths in the form BWAPI's own folders are named in, on Windows.
extern const char* const historyReadPath;
extern const char* const historyWritePath;

// Maps a path written with Windows separators to this platform's syntax; on
// Windows the text is used as it stands. A path already in the platform's
// syntax comes back unchanged.
std::filesystem::path toPlatformPath(const std::string& path);

/*
 * Names the two history files and, on platforms other than Windows, turns the backslashes of a
 * path into forward slashes.
 */
#include "learning/HistoryPaths.h"

#include <algorithm>

const char* const historyReadPath = ".\\bwapi-data\\read\\output.txt";
const char* const historyWritePath = ".\\bwapi-data\\write\\output.txt";

std::filesystem::path toPlatformPath(const std::string& path)
{
#if defined(_WIN32)
  return std::filesystem::path(path);
#else
  std::string converted = path;
  std::replace(converted.begin(), converted.end(), '\\', '/');
  return std::filesystem::path(converted);
#endif
}

#pragma once
// One game of the match history: the line the module appends at game end.
//
// A line is 14 comma-separated fields: the six learned parameters (decimal,
// as a standard stream writes a double), enemy race, won (1 win, 0 loss),
// the three slow-frame counters, enemy name, map file name and the opening,
// which runs to the end of the line.

#include <cstdint>
#include <string>

constexpr int learnedParameterCount = 6;

struct HistoryRecord
{
  double gasShareTarget = 0.0;
  double supplySlackTarget = 0.0;
  double armyExponent = 0.0;
  double economyExponent = 0.0;
  double techExponentFactor = 0.0;
  double adaptationRate = 0.0;
  std::string enemyRace;
  std::int32_t won = 0;
  std::int32_t framesOver55ms = 0;
  std::int32_t framesOver1s = 0;
  std::int32_t framesOver10s = 0;
  std::string enemyName;
  std::string mapName;
  std::string openingText;

  // The six learned parameters by index, in field order (0 gasShareTarget ...
  // 5 adaptationRate).
  double parameter(int index) const;
};

// The line for a record, without its line break. Text fields are written
// with escapeHistoryText.
std::string formatHistoryLine(const HistoryRecord& record);

// Parses one line (a trailing carriage return is ignored). False for a line
// that is not a record: too few fields, a numeric field with no number at its
// start or out of range, a learned parameter outside [0, 1]; `record` is then
// left as it was.
bool parseHistoryLine(const std::string& line, HistoryRecord& record);

// Text as stored in a field: '%', ',', carriage return and line feed become
// %25, %2C, %0D and %0A, so that any name reads back as one record. Text
// without those characters is stored as it is.
std::string escapeHistoryText(const std::string& text);

// The inverse of escapeHistoryText. A '%' that does not start one of those
// four escapes is kept, so hand-written names with a '%' read as written.
std::string unescapeHistoryText(const std::string& text);

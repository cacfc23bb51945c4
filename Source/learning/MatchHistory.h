#pragma once
// The match history file: read whole at game start, one line appended at
// game end. The module reads only from BWAPI's read folder and writes only to
// its write folder; carrying the written file back is the tournament's job.

#include "learning/HistoryPaths.h"
#include "learning/HistoryRecord.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The records of a history file as parallel columns, in file order (oldest
// first). Every column has size() entries.
struct MatchHistory
{
  std::vector<double> gasShareTarget;
  std::vector<double> supplySlackTarget;
  std::vector<double> armyExponent;
  std::vector<double> economyExponent;
  std::vector<double> techExponentFactor;
  std::vector<double> adaptationRate;
  std::vector<std::string> enemyRace;
  std::vector<std::int32_t> won;
  std::vector<std::int32_t> framesOver55ms;
  std::vector<std::int32_t> framesOver1s;
  std::vector<std::int32_t> framesOver10s;
  std::vector<std::string> enemyName;
  std::vector<std::string> mapName;
  std::vector<std::string> openingText;

  std::size_t size() const;
  bool empty() const;
  void append(const HistoryRecord& row);
  HistoryRecord record(std::size_t index) const;
  // Column of learned parameter `index` (0 gasShareTarget ... 5 adaptationRate).
  const std::vector<double>& parameterColumn(int index) const;
};

// The records of the file at `path` (Windows separators are mapped, see
// toPlatformPath). A missing or unreadable file gives no records. A line that
// is not a record (see parseHistoryLine; an empty line too) is skipped and
// every other line still read, so one damaged line never shifts or loses the
// others.
MatchHistory readHistory(const std::string& path);

// Game end: moves the history from `readPath` to `writePath` when nothing
// stands there yet (copying it when a rename is impossible), then appends
// `record` as one line. The write folder is created when absent. Never
// replaces an existing write file and never writes into the read folder;
// failures are silent.
void appendRecord(const HistoryRecord& record, const std::string& readPath = historyReadPath,
                  const std::string& writePath = historyWritePath);

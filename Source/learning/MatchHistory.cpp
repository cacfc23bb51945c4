#include "learning/MatchHistory.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace
{
const std::string utf8ByteOrderMark = "\xEF\xBB\xBF";

// Hands the history read at game start over to the write folder. A rename
// can fail where a copy works (the folders on different file systems); the
// copy keeps the history rather than starting the write file afresh.
void moveHistory(const fs::path& from, const fs::path& to)
{
  std::error_code error;
  if (!fs::is_regular_file(from, error) || fs::exists(to, error) || error)
    return;
  fs::rename(from, to, error);
  if (error)
    fs::copy_file(from, to, fs::copy_options::none, error);
}

// A hand-edited file may lack its final line break; appending straight after
// it would join two records into one broken line.
bool endsWithLineBreak(const fs::path& path)
{
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in || in.tellg() <= 0)
    return true;
  in.seekg(-1, std::ios::end);
  char last = '\0';
  in.get(last);
  return last == '\n';
}
} // namespace

std::size_t MatchHistory::size() const
{
  return won.size();
}

bool MatchHistory::empty() const
{
  return won.empty();
}

void MatchHistory::append(const HistoryRecord& row)
{
  gasShareTarget.push_back(row.gasShareTarget);
  supplySlackTarget.push_back(row.supplySlackTarget);
  armyExponent.push_back(row.armyExponent);
  economyExponent.push_back(row.economyExponent);
  techExponentFactor.push_back(row.techExponentFactor);
  adaptationRate.push_back(row.adaptationRate);
  enemyRace.push_back(row.enemyRace);
  won.push_back(row.won);
  framesOver55ms.push_back(row.framesOver55ms);
  framesOver1s.push_back(row.framesOver1s);
  framesOver10s.push_back(row.framesOver10s);
  enemyName.push_back(row.enemyName);
  mapName.push_back(row.mapName);
  openingText.push_back(row.openingText);
}

HistoryRecord MatchHistory::record(std::size_t index) const
{
  HistoryRecord row;
  row.gasShareTarget = gasShareTarget[index];
  row.supplySlackTarget = supplySlackTarget[index];
  row.armyExponent = armyExponent[index];
  row.economyExponent = economyExponent[index];
  row.techExponentFactor = techExponentFactor[index];
  row.adaptationRate = adaptationRate[index];
  row.enemyRace = enemyRace[index];
  row.won = won[index];
  row.framesOver55ms = framesOver55ms[index];
  row.framesOver1s = framesOver1s[index];
  row.framesOver10s = framesOver10s[index];
  row.enemyName = enemyName[index];
  row.mapName = mapName[index];
  row.openingText = openingText[index];
  return row;
}

const std::vector<double>& MatchHistory::parameterColumn(int index) const
{
  switch (index)
  {
  case 0:
    return gasShareTarget;
  case 1:
    return supplySlackTarget;
  case 2:
    return armyExponent;
  case 3:
    return economyExponent;
  case 4:
    return techExponentFactor;
  default:
    return adaptationRate;
  }
}

MatchHistory readHistory(const std::string& path)
{
  MatchHistory history;
  std::ifstream in(toPlatformPath(path), std::ios::binary);
  std::string line;
  bool firstLine = true;
  while (std::getline(in, line))
  {
    // A file saved by a Windows editor may start with a UTF-8 byte order mark.
    if (firstLine && line.compare(0, utf8ByteOrderMark.size(), utf8ByteOrderMark) == 0)
      line.erase(0, utf8ByteOrderMark.size());
    firstLine = false;
    HistoryRecord record;
    if (parseHistoryLine(line, record))
      history.append(record);
  }
  return history;
}

void appendRecord(const HistoryRecord& record, const std::string& readPath, const std::string& writePath)
{
  const fs::path from = toPlatformPath(readPath);
  const fs::path to = toPlatformPath(writePath);
  std::error_code error;
  if (to.has_parent_path())
    fs::create_directories(to.parent_path(), error);
  moveHistory(from, to);

  const bool separate = !endsWithLineBreak(to);
  std::ofstream out(to, std::ios::app);
  if (!out)
    return;
  if (separate)
    out << '\n';
  out << formatHistoryLine(record) << '\n';
}

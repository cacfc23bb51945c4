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

void MatchHistory::append(const HistoryRecord& record)
{
  gasShareTarget.push_back(record.gasShareTarget);
  supplySlackTarget.push_back(record.supplySlackTarget);
  armyExponent.push_back(record.armyExponent);
  economyExponent.push_back(record.economyExponent);
  techExponentFactor.push_back(record.techExponentFactor);
  adaptationRate.push_back(record.adaptationRate);
  enemyRace.push_back(record.enemyRace);
  won.push_back(record.won);
  framesOver55ms.push_back(record.framesOver55ms);
  framesOver1s.push_back(record.framesOver1s);
  framesOver10s.push_back(record.framesOver10s);
  enemyName.push_back(record.enemyName);
  mapName.push_back(record.mapName);
  openingText.push_back(record.openingText);
}

HistoryRecord MatchHistory::record(std::size_t index) const
{
  HistoryRecord record;
  record.gasShareTarget = gasShareTarget[index];
  record.supplySlackTarget = supplySlackTarget[index];
  record.armyExponent = armyExponent[index];
  record.economyExponent = economyExponent[index];
  record.techExponentFactor = techExponentFactor[index];
  record.adaptationRate = adaptationRate[index];
  record.enemyRace = enemyRace[index];
  record.won = won[index];
  record.framesOver55ms = framesOver55ms[index];
  record.framesOver1s = framesOver1s[index];
  record.framesOver10s = framesOver10s[index];
  record.enemyName = enemyName[index];
  record.mapName = mapName[index];
  record.openingText = openingText[index];
  return record;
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

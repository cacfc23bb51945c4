#include <BWAPI/Game.h>

namespace BWAPI
{
Game* BroodwarPtr = nullptr;
GameWrapper Broodwar;

Game* GameWrapper::operator->() const
{
  return BroodwarPtr;
}

GameWrapper& GameWrapper::operator<<(ostream_manipulator fn)
{
  ss << fn;
  if (fn == static_cast<ostream_manipulator>(std::endl) || fn == static_cast<ostream_manipulator>(std::ends))
    flush();
  return *this;
}

// The buffer is emptied even without a game, so text streamed before
// gameInit does not pile up or leak into the first line.
void GameWrapper::flush()
{
  const std::string line = ss.str();
  if (BroodwarPtr != nullptr && !line.empty())
    BroodwarPtr->printf("%s", line.c_str());
  ss.str("");
  ss.clear();
}
} // namespace BWAPI

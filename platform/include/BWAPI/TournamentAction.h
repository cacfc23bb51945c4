#pragma once
// The actions a tournament module is asked about.

namespace BWAPI
{
namespace Tournament
{
enum ActionID
{
  EnableFlag,
  PauseGame,
  ResumeGame,
  LeaveGame,
  SetLocalSpeed,
  SetTextSize,
  SetLatCom,
  SetGUI,
  SetMap,
  SetFrameSkip,
  Printf,
  SendText,
  SetCommandOptimizationLevel
};
} // namespace Tournament
} // namespace BWAPI

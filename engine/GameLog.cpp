/*
 * Stamps a line with its frame, keeps it in memory and also writes it when a file is open; a
 * single trailing newline is dropped first.
 */
#include "GameLog.h"

#include <stdexcept>

namespace quorl::engine {

GameLog::GameLog(const std::string& path) : file_(path, std::ios::out | std::ios::trunc) {
  if (!file_) throw std::runtime_error("cannot write the game log \"" + path + "\"");
}

void GameLog::add(int frame, const std::string& line) {
  std::string stamped = "[" + std::to_string(frame) + "] " + line;
  if (!stamped.empty() && stamped.back() == '\n') stamped.pop_back();
  if (file_.is_open()) file_ << stamped << '\n';
  lines_.push_back(std::move(stamped));
}

}  // namespace quorl::engine

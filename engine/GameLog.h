#pragma once
// The game log: one line per thing worth reading afterwards (chat, screen
// lines, module failures, the result), each stamped with its frame. Kept in
// memory and, when a file is given, written as it grows.

#include <fstream>
#include <string>
#include <vector>

namespace quorl::engine {

class GameLog {
 public:
  GameLog() = default;
  // Throws std::runtime_error when the file cannot be opened for writing.
  explicit GameLog(const std::string& path);

  void add(int frame, const std::string& line);
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
  std::ofstream file_;
};

}  // namespace quorl::engine

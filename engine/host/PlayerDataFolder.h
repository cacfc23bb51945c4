// A player's data folder: "read/" and "write/" as a tournament gives each
// bot, and "workdir/", the private working directory the player's module
// runs in, where "bwapi-data" is a link back to the data folder. So while
// the module runs, its relative "bwapi-data/read/..." and
// "bwapi-data/write/..." land in this player's own read/ and write/, and
// any other relative path it uses lands in workdir/.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace quorl::engine {

class PlayerDataFolder {
 public:
  // Creates what is missing (the folder, read/, write/, workdir/ and the
  // link). Refuses a "bwapi-data" in workdir/ that is anything but a link to
  // this folder, rather than write through it elsewhere.
  static std::optional<PlayerDataFolder> prepare(const std::filesystem::path& root, std::string& error);

  const std::filesystem::path& root() const { return root_; }  // absolute
  std::filesystem::path readDir() const { return root_ / "read"; }
  std::filesystem::path writeDir() const { return root_ / "write"; }
  std::filesystem::path workingDir() const { return root_ / "workdir"; }

  // Whether two folders are the same place on disk, through links or not.
  bool sameAs(const PlayerDataFolder& other) const;

 private:
  explicit PlayerDataFolder(std::filesystem::path root) : root_(std::move(root)) {}
  std::filesystem::path root_;
};

// Makes a folder the process's working directory until leave(); nested
// enter/leave pairs only count, and leaveAll() returns at once however deep
// it is. Everything else in the process must use absolute paths while a
// module runs.
class WorkingDirectoryScope {
 public:
  explicit WorkingDirectoryScope(std::filesystem::path directory) : directory_(std::move(directory)) {}
  ~WorkingDirectoryScope();
  WorkingDirectoryScope(const WorkingDirectoryScope&) = delete;
  WorkingDirectoryScope& operator=(const WorkingDirectoryScope&) = delete;

  // Throws std::runtime_error naming the folder when it cannot be entered.
  void enter();
  void leave();
  void leaveAll();
  bool inside() const { return depth_ > 0; }

 private:
  std::filesystem::path directory_;
  std::filesystem::path previous_;
  int depth_ = 0;
};

}  // namespace quorl::engine

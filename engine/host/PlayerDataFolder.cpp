/*
 * Prepares a player's folder tree on disk and switches the process's working directory into and
 * out of a folder. prepare() makes the path absolute, creates the folders and then creates or
 * checks the link, filling the error text and returning nothing at the first failure. A scope
 * saves the old directory on the outermost enter() and restores it on the matching leave(), on
 * leaveAll() or on destruction. The working directory belongs to the whole process, so every
 * thread sees the switch.
 */
#include "host/PlayerDataFolder.h"

#include <stdexcept>
#include <system_error>

namespace quorl::engine {

namespace {

constexpr const char* kDataLinkName = "bwapi-data";
// Relative, so the data folder can be moved or copied as a whole.
constexpr const char* kDataLinkTarget = "..";

bool makeDirectory(const std::filesystem::path& path, std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  // A failed creation ends the test at once, so ec still holds its reason for the message below.
  if (ec || !std::filesystem::is_directory(path, ec)) {
    error = path.string() + ": cannot create the folder" + (ec ? ": " + ec.message() : std::string());
    return false;
  }
  return true;
}

}  // namespace

std::optional<PlayerDataFolder> PlayerDataFolder::prepare(const std::filesystem::path& root, std::string& error) {
  std::error_code ec;
  std::filesystem::path absolute = std::filesystem::absolute(root, ec).lexically_normal();
  // A path typed as "/data/p1/" ends in an empty file name; its parent is "/data/p1", the same
  // root as without the slash.
  if (!absolute.has_filename()) absolute = absolute.parent_path();
  if (ec) {
    error = root.string() + ": " + ec.message();
    return std::nullopt;
  }
  PlayerDataFolder folder(absolute);
  for (const std::filesystem::path& dir : {folder.root_, folder.readDir(), folder.writeDir(), folder.workingDir()}) {
    if (!makeDirectory(dir, error)) return std::nullopt;
  }
  const std::filesystem::path link = folder.workingDir() / kDataLinkName;
  // symlink_status looks at the link itself, so a dangling link counts as a link, not as a free
  // name.
  const std::filesystem::file_status status = std::filesystem::symlink_status(link, ec);
  if (status.type() == std::filesystem::file_type::not_found) {
    std::filesystem::create_directory_symlink(kDataLinkTarget, link, ec);
    if (ec) {
      error = link.string() + ": cannot create the link to the data folder: " + ec.message();
      return std::nullopt;
    }
  } else if (status.type() != std::filesystem::file_type::symlink ||
             !std::filesystem::equivalent(link, folder.root_, ec)) {
    error = link.string() + " exists but is not a link to " + folder.root_.string() + "; remove it";
    return std::nullopt;
  }
  return folder;
}

bool PlayerDataFolder::sameAs(const PlayerDataFolder& other) const {
  std::error_code ec;
  return root_ == other.root_ || std::filesystem::equivalent(root_, other.root_, ec);
}

WorkingDirectoryScope::~WorkingDirectoryScope() { leaveAll(); }

void WorkingDirectoryScope::enter() {
  if (depth_++ > 0) return;
  std::error_code ec;
  previous_ = std::filesystem::current_path(ec);
  if (!ec) std::filesystem::current_path(directory_, ec);
  if (ec) {
    // A failed entry must not count, or a later leave() would switch to a directory that was not
    // properly saved.
    depth_ = 0;
    throw std::runtime_error(directory_.string() + ": cannot make it the working directory: " + ec.message());
  }
}

void WorkingDirectoryScope::leave() {
  if (depth_ == 0 || --depth_ > 0) return;
  std::error_code ec;
  std::filesystem::current_path(previous_, ec);
}

void WorkingDirectoryScope::leaveAll() {
  if (depth_ == 0) return;
  // Dropping to the last level makes the one leave() below restore the directory.
  depth_ = 1;
  leave();
}

}  // namespace quorl::engine

// A shared library loaded into the process (dlopen on POSIX, LoadLibrary on
// Windows), unloaded when this object dies.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace quorl::engine {

class SharedLibrary {
 public:
  // Loads with its own symbols kept private (RTLD_LOCAL) and every symbol
  // resolved at once (RTLD_NOW), so a missing dependency fails here rather
  // than in the middle of a game. Null with "error" set on failure.
  static std::unique_ptr<SharedLibrary> open(const std::filesystem::path& path, std::string& error);

  ~SharedLibrary();
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  // Null when the library has no such exported symbol.
  void* symbol(const char* name) const;
  const std::filesystem::path& path() const { return path_; }

 private:
  SharedLibrary(void* handle, std::filesystem::path path) : handle_(handle), path_(std::move(path)) {}

  void* handle_;
  std::filesystem::path path_;
};

}  // namespace quorl::engine

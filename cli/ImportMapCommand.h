// "quorl import-map": turns raw frame-0 captures of real maps into .qmap files.
#pragma once

#include <CLI/CLI.hpp>

#include <string>
#include <vector>

namespace quorl::cli {

struct ImportMapOptions {
  std::string rawDir;
  std::string outDir;
  std::vector<std::string> only;  // hash prefixes or map names; empty = all
};

void addImportMapCommand(CLI::App& app, ImportMapOptions& options);
// Returns the process exit code.
int runImportMap(const ImportMapOptions& options);

}  // namespace quorl::cli

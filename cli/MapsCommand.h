// "quorl maps": lists the maps that --map can name.
#pragma once

#include <CLI/CLI.hpp>

#include <string>

namespace quorl::cli {

struct MapsOptions {
  std::string mapsDir;
};

void addMapsCommand(CLI::App& app, MapsOptions& options);
// Returns the process exit code.
int runMaps(const MapsOptions& options);

}  // namespace quorl::cli

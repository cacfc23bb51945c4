// quorl: the command-line program of the headless engine.
#include "ImportMapCommand.h"
#include "MapsCommand.h"
#include "PlayCommand.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
  CLI::App app{"quorl: play Brood War games between AI modules in the headless engine"};
  // Parsing fails without a subcommand, so the dispatch below can count on one.
  app.require_subcommand(1);

  // The option structs are bound by reference, so they have to live in main until the chosen
  // command has run.
  quorl::cli::PlayOptions playOptions;
  quorl::cli::addPlayCommand(app, playOptions);
  quorl::cli::ImportMapOptions importOptions;
  quorl::cli::addImportMapCommand(app, importOptions);
  quorl::cli::MapsOptions mapsOptions;
  quorl::cli::addMapsCommand(app, mapsOptions);

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // CLI11 reports a help request through this exception as well; exit prints the right text and
    // returns the matching code.
    return app.exit(error);
  }
  if (app.got_subcommand("play")) return quorl::cli::runPlay(playOptions);
  if (app.got_subcommand("import-map")) return quorl::cli::runImportMap(importOptions);
  if (app.got_subcommand("maps")) return quorl::cli::runMaps(mapsOptions);
  return 1;
}

// Keeps the generated regions of the public type headers in step with the
// CSV tables. A region starts with a line
//   //@generated enum <table.csv> [<misc enum>]
//   //@generated constants <table.csv> <Class> [<misc enum>]
// and ends with "//@end"; everything between is rewritten, indented like the
// marker. The rest of each header is written by hand.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace quorl
{
namespace typegen
{
  class TableSet;

  // Returns the header's text with every region regenerated.
  // Throws std::runtime_error on an unterminated or unknown region.
  std::string regenerateRegions(const std::string &headerText, const std::string &headerName,
                                const TableSet &tables);
}
}

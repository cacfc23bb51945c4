// The CSV tables of a data folder, loaded once, with the enumerator names
// that have no named constant.
#pragma once

#include "CsvTable.h"

#include <map>
#include <set>
#include <string>

namespace quorl
{
namespace typegen
{
  class TableSet
  {
  public:
    // omittedPath lists "table,enumName" rows: enumerators without a constant.
    TableSet(const std::string &dataDir, const std::string &omittedPath);

    // Loads on first use; throws when the file is missing or malformed.
    const CsvTable &table(const std::string &fileName) const;
    bool hasConstant(const std::string &fileName, const std::string &enumName) const;
    // The id of a row by its name; throws naming the table when absent.
    int idOf(const std::string &fileName, const std::string &name) const;

  private:
    std::string dataDir_;
    std::set<std::pair<std::string, std::string>> omitted_;
    mutable std::map<std::string, CsvTable> tables_;
    mutable std::map<std::string, std::map<std::string, int>> ids_;
  };
}
}

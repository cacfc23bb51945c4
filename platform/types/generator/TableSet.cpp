/*
 * Loads the CSV tables of one directory on demand and keeps them, along with a name-to-id map per
 * table that is built at the first idOf() call for it. The list of omitted constants is read in
 * the constructor instead, so a bad path there fails at once.
 */
#include "TableSet.h"

#include <stdexcept>

namespace quorl
{
namespace typegen
{
  namespace
  {
    std::string stem(const std::string &fileName)
    {
      const std::string::size_type dot = fileName.rfind('.');
      return dot == std::string::npos ? fileName : fileName.substr(0, dot);
    }
  }

  TableSet::TableSet(const std::string &dataDir, const std::string &omittedPath) : dataDir_(dataDir)
  {
    const CsvTable omitted = CsvTable::load(omittedPath);
    for (size_t i = 0; i < omitted.rowCount(); ++i)
      omitted_.emplace(omitted.cell(i, "table"), omitted.cell(i, "enumName"));
  }

  const CsvTable &TableSet::table(const std::string &fileName) const
  {
    auto found = tables_.find(fileName);
    if (found == tables_.end())
      found = tables_.emplace(fileName, CsvTable::load(dataDir_ + "/" + fileName)).first;
    return found->second;
  }

  bool TableSet::hasConstant(const std::string &fileName, const std::string &enumName) const
  {
    // Omitted entries are keyed by file name without extension, so "unit_types.csv" is looked up
    // as "unit_types".
    return omitted_.count({stem(fileName), enumName}) == 0;
  }

  int TableSet::idOf(const std::string &fileName, const std::string &name) const
  {
    auto found = ids_.find(fileName);
    if (found == ids_.end())
    {
      const CsvTable &t = table(fileName);
      std::map<std::string, int> ids;
      // Rows without a name are left out and cannot be referenced; for a repeated name, emplace()
      // keeps the first row's id.
      for (size_t i = 0; i < t.rowCount(); ++i)
        if (!t.cell(i, "name").empty())
          ids.emplace(t.cell(i, "name"), std::stoi(t.cell(i, "id")));
      found = ids_.emplace(fileName, std::move(ids)).first;
    }
    const auto id = found->second.find(name);
    if (id == found->second.end())
      throw std::runtime_error(fileName + ": no row named '" + name + "'");
    return id->second;
  }
}
}

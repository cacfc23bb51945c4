// A CSV file of the type tables: a header row of column names, then one row
// per id. The tables never need quoting, so a field is whatever lies between
// commas.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace quorl
{
namespace typegen
{
  class CsvTable
  {
  public:
    // Throws std::runtime_error naming the file and line when the file cannot
    // be read or a row has the wrong number of fields.
    static CsvTable load(const std::string &path);

    const std::string &fileName() const { return fileName_; }
    const std::vector<std::string> &columns() const { return columns_; }
    size_t rowCount() const { return rows_.size(); }
    const std::vector<std::string> &row(size_t index) const { return rows_[index]; }

    bool hasColumn(const std::string &column) const;
    // Throws when the column does not exist.
    size_t columnIndex(const std::string &column) const;
    const std::string &cell(size_t rowIndex, const std::string &column) const;

  private:
    std::string fileName_;
    std::vector<std::string> columns_;
    std::vector<std::vector<std::string>> rows_;
  };

  std::vector<std::string> splitFields(const std::string &line, char separator);
}
}

/*
 * Reads a comma-separated file into memory and finds cells by row number and column name. load()
 * cuts lines with splitFields(), takes the first non-empty line as the header and holds later rows
 * to its width, which lets cell() index a row by column without another size check.
 */
#include "CsvTable.h"

#include <fstream>
#include <stdexcept>

namespace quorl
{
namespace typegen
{
  std::vector<std::string> splitFields(const std::string &line, char separator)
  {
    std::vector<std::string> fields;
    std::string::size_type start = 0;
    while (true)
    {
      // Empty fields are kept: "a,,b" gives "a", "", "b", and an empty line gives one empty field,
      // so the result is never empty.
      const std::string::size_type end = line.find(separator, start);
      if (end == std::string::npos)
      {
        fields.push_back(line.substr(start));
        return fields;
      }
      fields.push_back(line.substr(start, end - start));
      start = end + 1;
    }
  }

  CsvTable CsvTable::load(const std::string &path)
  {
    // Binary mode leaves line ends untranslated on any platform, so the '\r' of a CRLF file is
    // removed by hand below.
    std::ifstream in(path, std::ios::binary);
    if (!in)
      throw std::runtime_error("cannot open " + path);

    CsvTable table;
    const std::string::size_type slash = path.find_last_of("/\\");
    table.fileName_ = slash == std::string::npos ? path : path.substr(slash + 1);

    std::string line;
    size_t lineNumber = 0;
    while (std::getline(in, line))
    {
      // Counted before blank lines are skipped, so an error gives the line's real position in the
      // file.
      ++lineNumber;
      if (!line.empty() && line.back() == '\r')
        line.pop_back();
      if (line.empty())
        continue;
      std::vector<std::string> fields = splitFields(line, ',');
      if (table.columns_.empty())
      {
        table.columns_ = std::move(fields);
        continue;
      }
      if (fields.size() != table.columns_.size())
        throw std::runtime_error(path + ":" + std::to_string(lineNumber) + ": expected " +
                                 std::to_string(table.columns_.size()) + " fields, found " +
                                 std::to_string(fields.size()));
      table.rows_.push_back(std::move(fields));
    }
    if (table.columns_.empty())
      throw std::runtime_error(path + ": no header row");
    return table;
  }

  bool CsvTable::hasColumn(const std::string &column) const
  {
    for (const std::string &name : columns_)
      if (name == column)
        return true;
    return false;
  }

  size_t CsvTable::columnIndex(const std::string &column) const
  {
    // If the header repeats a name, the first such column wins.
    for (size_t i = 0; i < columns_.size(); ++i)
      if (columns_[i] == column)
        return i;
    throw std::runtime_error(fileName_ + ": no column " + column);
  }

  const std::string &CsvTable::cell(size_t rowIndex, const std::string &column) const
  {
    // at() throws std::out_of_range for a row past the end.
    return rows_.at(rowIndex)[columnIndex(column)];
  }
}
}

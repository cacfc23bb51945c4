#include "HeaderRegions.h"

#include "TableSet.h"

#include <sstream>
#include <stdexcept>

namespace quorl
{
namespace typegen
{
  namespace
  {
    const std::string beginMarker = "//@generated ";
    const std::string endMarker = "//@end";

    struct Region
    {
      std::string kind;
      std::string table;
      std::string className; // constants only
      std::string miscEnum;  // rows of misc_enums.csv, selected by their "enum"
    };

    Region parseMarker(const std::string &text, const std::string &where)
    {
      const std::vector<std::string> words = splitFields(text, ' ');
      Region region;
      if (words.size() >= 2)
      {
        region.kind = words[0];
        region.table = words[1];
      }
      size_t next = 2;
      if (region.kind == "constants" && words.size() > next)
        region.className = words[next++];
      if (words.size() > next)
        region.miscEnum = words[next++];
      const bool known = (region.kind == "enum" || (region.kind == "constants" && !region.className.empty()));
      if (!known || words.size() != next)
        throw std::runtime_error(where + ": malformed region marker '" + text + "'");
      return region;
    }

    // (enumerator, value) pairs of the region's source, in table order.
    std::vector<std::pair<std::string, std::string>> enumerators(const Region &region, const TableSet &tables)
    {
      const CsvTable &table = tables.table(region.table);
      std::vector<std::pair<std::string, std::string>> result;
      for (size_t i = 0; i < table.rowCount(); ++i)
      {
        if (!region.miscEnum.empty())
        {
          if (table.cell(i, "enum") == region.miscEnum)
            result.emplace_back(table.cell(i, "name"), table.cell(i, "value"));
          continue;
        }
        const std::string &enumName = table.cell(i, "enumName");
        if (!enumName.empty())
          result.emplace_back(enumName, table.cell(i, "id"));
      }
      if (result.empty())
        throw std::runtime_error(region.table + ": no rows for " + (region.miscEnum.empty() ? "enum" : region.miscEnum));
      return result;
    }

    std::vector<std::string> regionLines(const Region &region, const TableSet &tables)
    {
      std::vector<std::string> lines;
      const auto names = enumerators(region, tables);
      if (region.kind == "enum")
      {
        for (const auto &entry : names)
          lines.push_back(entry.first + " = " + entry.second + ",");
        if (region.miscEnum.empty())
          lines.push_back("MAX = " + std::to_string(tables.table(region.table).rowCount()));
        else
          lines.back().pop_back();
        return lines;
      }
      for (const auto &entry : names)
        if (!region.miscEnum.empty() || tables.hasConstant(region.table, entry.first))
          lines.push_back("extern const " + region.className + " " + entry.first + ";");
      return lines;
    }
  }

  std::string regenerateRegions(const std::string &headerText, const std::string &headerName,
                                const TableSet &tables)
  {
    std::istringstream in(headerText);
    std::ostringstream out;
    std::string line;
    size_t lineNumber = 0;
    while (std::getline(in, line))
    {
      ++lineNumber;
      out << line << '\n';
      const std::string::size_type at = line.find(beginMarker);
      if (at == std::string::npos)
        continue;
      const std::string where = headerName + ":" + std::to_string(lineNumber);
      std::string markerText = line.substr(at + beginMarker.size());
      if (!markerText.empty() && markerText.back() == '\r')
        markerText.pop_back();
      const Region region = parseMarker(markerText, where);
      const std::string indent = line.substr(0, at);
      // Generated lines end like the marker line, so that a checkout with
      // CRLF line ends stays unchanged.
      const std::string lineEnd = !line.empty() && line.back() == '\r' ? "\r\n" : "\n";
      for (const std::string &generated : regionLines(region, tables))
        out << indent << generated << lineEnd;
      bool closed = false;
      while (std::getline(in, line))
      {
        ++lineNumber;
        if (line.find(endMarker) != std::string::npos)
        {
          out << line << '\n';
          closed = true;
          break;
        }
      }
      if (!closed)
        throw std::runtime_error(where + ": region is not closed by " + endMarker);
    }
    std::string result = out.str();
    if (!headerText.empty() && headerText.back() != '\n')
      result.pop_back();
    return result;
  }
}
}

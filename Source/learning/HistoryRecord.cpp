/*
 * Writes one finished game as a comma-separated line and reads such a line back. formatHistoryLine
 * sets the field order that parseHistoryLine relies on by index, so the two must change together,
 * along with fieldCount. Text fields pass through the escape table in both directions, which keeps
 * a comma or line break in a name from splitting the record.
 */
#include "learning/HistoryRecord.h"

#include <array>
#include <cmath>
#include <locale>
#include <sstream>
#include <vector>

namespace
{
constexpr std::size_t fieldCount = 14;

struct Escape
{
  char character;
  const char* code;
};

// The percent sign must be escaped too, or a name that already contains "%2C" would read back with
// a comma.
constexpr std::array<Escape, 4> escapes{{{'%', "%25"}, {',', "%2C"}, {'\r', "%0D"}, {'\n', "%0A"}}};

// The classic locale keeps a host program's locale (a decimal comma, digit
// grouping) out of a file that must read the same everywhere.
std::string formatNumber(double value)
{
  std::ostringstream out;
  out.imbue(std::locale::classic());
  // The stream's default precision keeps six significant digits, so 0.123456789 is written as
  // 0.123457.
  out << value;
  return out.str();
}

// The longest numeric prefix after leading white space, as a standard
// string-to-number conversion takes it; false when there is none or it does
// not fit.
template <typename Number>
bool parseNumberPrefix(const std::string& field, Number& value)
{
  std::istringstream in(field);
  in.imbue(std::locale::classic());
  Number parsed{};
  in >> parsed;
  // Overflow fails as well: 3000000000 does not fit a 32-bit counter. The caller's value is only
  // written after this test.
  if (in.fail())
    return false;
  value = parsed;
  return true;
}

bool parseParameter(const std::string& field, double& value)
{
  double parsed = 0.0;
  // A NaN compares false with both bounds, so the range tests alone would let it through. Exactly
  // 0 and 1 are accepted.
  if (!parseNumberPrefix(field, parsed) || !std::isfinite(parsed) || parsed < 0.0 || parsed > 1.0)
    return false;
  value = parsed;
  return true;
}

// Splits into the 14 fields; the last one takes the rest of the line, commas
// included.
std::vector<std::string> splitFields(const std::string& line)
{
  std::vector<std::string> fields;
  std::size_t start = 0;
  // Stops one field short, leaving the last slot for the remainder added after the loop. A line
  // with three commas yields four fields, which parseHistoryLine rejects as too few.
  while (fields.size() + 1 < fieldCount)
  {
    const std::size_t comma = line.find(',', start);
    if (comma == std::string::npos)
      break;
    fields.push_back(line.substr(start, comma - start));
    start = comma + 1;
  }
  fields.push_back(line.substr(start));
  return fields;
}

// Escape codes match in either letter case.
bool startsWithCode(const std::string& text, std::size_t at, const std::string& code)
{
  // The position must lie within the text, or this unsigned subtraction would wrap around.
  if (text.size() - at < code.size())
    return false;
  for (std::size_t i = 0; i < code.size(); ++i)
  {
    // Only the text is raised to upper case, so the codes in the table must be written in upper
    // case.
    if (std::toupper(text[at + i], std::locale::classic()) != code[i])
      return false;
  }
  return true;
}
} // namespace

double HistoryRecord::parameter(int index) const
{
  switch (index)
  {
  case 0:
    return gasShareTarget;
  case 1:
    return supplySlackTarget;
  case 2:
    return armyExponent;
  case 3:
    return economyExponent;
  case 4:
    return techExponentFactor;
  // Index 5 ends here, and so does any index outside 0 to 5.
  default:
    return adaptationRate;
  }
}

std::string formatHistoryLine(const HistoryRecord& record)
{
  std::string line;
  for (int index = 0; index < learnedParameterCount; ++index)
    line += formatNumber(record.parameter(index)) + ",";
  line += escapeHistoryText(record.enemyRace) + ",";
  line += std::to_string(record.won) + ",";
  line += std::to_string(record.framesOver55ms) + ",";
  line += std::to_string(record.framesOver1s) + ",";
  line += std::to_string(record.framesOver10s) + ",";
  line += escapeHistoryText(record.enemyName) + ",";
  line += escapeHistoryText(record.mapName) + ",";
  line += escapeHistoryText(record.openingText);
  return line;
}

bool parseHistoryLine(const std::string& line, HistoryRecord& record)
{
  std::string text = line;
  if (!text.empty() && text.back() == '\r')
    text.pop_back();
  // Splitting comes before unescaping; the other way round, a decoded comma would be taken for a
  // separator.
  const std::vector<std::string> fields = splitFields(text);
  if (fields.size() < fieldCount)
    return false;

  // Filled separately because the fields convert one by one and a later one may still fail after
  // earlier ones were stored.
  HistoryRecord parsed;
  const bool numbersValid = parseParameter(fields[0], parsed.gasShareTarget) &&
                            parseParameter(fields[1], parsed.supplySlackTarget) &&
                            parseParameter(fields[2], parsed.armyExponent) &&
                            parseParameter(fields[3], parsed.economyExponent) &&
                            parseParameter(fields[4], parsed.techExponentFactor) &&
                            parseParameter(fields[5], parsed.adaptationRate) &&
                            parseNumberPrefix(fields[7], parsed.won) &&
                            parseNumberPrefix(fields[8], parsed.framesOver55ms) &&
                            parseNumberPrefix(fields[9], parsed.framesOver1s) &&
                            parseNumberPrefix(fields[10], parsed.framesOver10s);
  if (!numbersValid)
    return false;
  parsed.enemyRace = unescapeHistoryText(fields[6]);
  parsed.enemyName = unescapeHistoryText(fields[11]);
  parsed.mapName = unescapeHistoryText(fields[12]);
  parsed.openingText = unescapeHistoryText(fields[13]);
  record = parsed;
  return true;
}

std::string escapeHistoryText(const std::string& text)
{
  std::string escaped;
  escaped.reserve(text.size());
  for (char character : text)
  {
    const Escape* match = nullptr;
    for (const Escape& escape : escapes)
    {
      if (escape.character == character)
        match = &escape;
    }
    if (match != nullptr)
      escaped += match->code;
    else
      escaped += character;
  }
  return escaped;
}

// Scans once from left to right and never looks again at a decoded character, so "%252C" becomes
// "%2C" and not a comma.
std::string unescapeHistoryText(const std::string& text)
{
  std::string plain;
  plain.reserve(text.size());
  std::size_t at = 0;
  while (at < text.size())
  {
    const Escape* match = nullptr;
    if (text[at] == '%')
    {
      for (const Escape& escape : escapes)
      {
        if (startsWithCode(text, at, escape.code))
          match = &escape;
      }
    }
    if (match != nullptr)
    {
      plain += match->character;
      // Each code in the table is three characters long; a code of another length would need this
      // step changed.
      at += 3;
    }
    else
    {
      plain += text[at];
      ++at;
    }
  }
  return plain;
}

// Generator of the type tables.
//   typegen headers <data dir> <omitted.csv> <header>... [--check]
//     rewrites the generated regions of the headers; with --check it only
//     reports the headers whose regions are out of date and fails.
//   typegen tables <data dir> <omitted.csv> <output dir>
//     writes TypeData.h and TypeData.cpp, the tables behind the type classes.
#include "HeaderRegions.h"
#include "TableEmitter.h"
#include "TableSet.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
  using quorl::typegen::TableSet;

  std::string readFile(const std::string &path)
  {
    std::ifstream in(path, std::ios::binary);
    if (!in)
      throw std::runtime_error("cannot open " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // Writes only when the content changes, so that the build does not redo
  // work for an unchanged table.
  void writeFileIfChanged(const std::string &path, const std::string &text)
  {
    {
      std::ifstream in(path, std::ios::binary);
      if (in)
      {
        std::ostringstream old;
        old << in.rdbuf();
        if (old.str() == text)
          return;
      }
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush())
      throw std::runtime_error("cannot write " + path);
  }

  int runHeaders(const TableSet &tables, std::vector<std::string> headers)
  {
    bool check = false;
    if (!headers.empty() && headers.back() == "--check")
    {
      check = true;
      headers.pop_back();
    }
    int stale = 0;
    for (const std::string &path : headers)
    {
      const std::string text = readFile(path);
      const std::string regenerated = quorl::typegen::regenerateRegions(text, path, tables);
      if (regenerated == text)
        continue;
      if (check)
      {
        std::cerr << path << ": generated regions differ from the tables\n";
        ++stale;
      }
      else
      {
        writeFileIfChanged(path, regenerated);
        std::cout << "updated " << path << '\n';
      }
    }
    return stale == 0 ? 0 : 1;
  }

  int runTables(const TableSet &tables, const std::string &outputDir)
  {
    const quorl::typegen::GeneratedTables generated = quorl::typegen::emitTables(tables);
    writeFileIfChanged(outputDir + "/TypeData.h", generated.header);
    writeFileIfChanged(outputDir + "/TypeData.cpp", generated.source);
    return 0;
  }

  void printUsage()
  {
    std::cerr << "usage: typegen headers <data dir> <omitted.csv> <header>... [--check]\n"
                 "       typegen tables <data dir> <omitted.csv> <output dir>\n";
  }
}

int main(int argc, char **argv)
{
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() < 4 || (args[0] != "headers" && args[0] != "tables") || (args[0] == "tables" && args.size() != 4))
  {
    printUsage();
    return 2;
  }
  try
  {
    const TableSet tables(args[1], args[2]);
    if (args[0] == "headers")
      return runHeaders(tables, std::vector<std::string>(args.begin() + 3, args.end()));
    return runTables(tables, args[3]);
  }
  catch (const std::exception &error)
  {
    std::cerr << "typegen: " << error.what() << '\n';
    return 1;
  }
}

// Writes the C++ tables behind the type classes: one array of plain rows per
// CSV table (constant-initialised, so usable at any point of start-up), the
// pools holding their lists, and the definitions of the named constants.
#pragma once

#include <string>

namespace quorl
{
namespace typegen
{
  class TableSet;

  struct GeneratedTables
  {
    std::string header; // TypeData.h
    std::string source; // TypeData.cpp
  };

  // Throws std::runtime_error when a table lacks a column or a list names a
  // row that does not exist.
  GeneratedTables emitTables(const TableSet &tables);
}
}

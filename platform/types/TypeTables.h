// Helpers that turn the generated rows into the objects the type classes
// return by reference. Each is meant to run once, from a function-local static,
// so that a table is built on first use whatever the order of start-up.
#pragma once

#include "TypeData.h"

#include <BWAPI/SetContainer.h>

#include <cstddef>
#include <string>
#include <vector>

namespace quorl
{
namespace typedata
{
  template <class T>
  BWAPI::SetContainer<T> setOfSpan(const int *pool, IdSpan span)
  {
    BWAPI::SetContainer<T> result;
    for (int i = 0; i < span.count; ++i)
      result.insert(T(pool[span.offset + i]));
    return result;
  }

  template <class T, class Row, std::size_t N>
  std::vector<BWAPI::SetContainer<T>> setsPerRow(const Row (&rows)[N], IdSpan Row::*list, const int *pool)
  {
    std::vector<BWAPI::SetContainer<T>> result;
    result.reserve(N);
    for (const Row &row : rows)
      result.push_back(setOfSpan<T>(pool, row.*list));
    return result;
  }

  // The ids whose row has the flag set.
  template <class T, class Row, std::size_t N>
  BWAPI::SetContainer<T> idsWhere(const Row (&rows)[N], bool Row::*flag)
  {
    BWAPI::SetContainer<T> result;
    for (std::size_t id = 0; id < N; ++id)
      if (rows[id].*flag)
        result.insert(T(static_cast<int>(id)));
    return result;
  }

  template <class Row, std::size_t N>
  std::vector<std::string> namesOf(const Row (&rows)[N])
  {
    std::vector<std::string> result;
    result.reserve(N);
    for (const Row &row : rows)
      result.emplace_back(row.name);
    return result;
  }
}
}

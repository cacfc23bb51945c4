#pragma once
// Several elements leave a list at once and the rest keep their order: each
// later element moves once, however many leave before it.

#include <algorithm>
#include <cstddef>
#include <vector>

// Closes the gaps at `gaps`, ascending places each below `count`, in the
// first `count` elements of `values`, an element being `width` values; what
// lies after them moves up and the last gaps.size() elements are left as
// they were. Returns the count left.
template <typename T>
std::size_t closeGaps(T* values, std::size_t count, const std::vector<std::size_t>& gaps, std::size_t width = 1)
{
  if (gaps.empty())
    return count;
  T* write = values + gaps.front() * width;
  for (std::size_t gap = 0; gap < gaps.size(); ++gap)
  {
    const std::size_t from = gaps[gap] + 1;
    const std::size_t to = gap + 1 < gaps.size() ? gaps[gap + 1] : count;
    write = std::copy(values + from * width, values + to * width, write);
  }
  return count - gaps.size();
}

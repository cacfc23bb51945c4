#pragma once
// Chooses the better of two candidates. Lowest/Highest keep the first of
// two equal candidates, so `a && b` lets b break a's ties.

#include <BWAPI/ComparisonFilter.h>

#include <functional>

namespace BWAPI
{
template <typename _PARAM>
class BestFilter
{
  std::function<_PARAM(_PARAM, _PARAM)> pred;

public:
  template <typename _T>
  BestFilter(const _T& predicate) : pred(predicate)
  {
  }

  template <typename _T>
  BestFilter<_PARAM>& operator=(const _T& other)
  {
    pred = other;
    return *this;
  }

  template <typename _T>
  BestFilter<_PARAM> operator&&(const _T& other) const
  {
    std::function<_PARAM(_PARAM, _PARAM)> first = pred;
    std::function<_PARAM(_PARAM, _PARAM)> second = other;
    return BestFilter<_PARAM>([first, second](_PARAM p1, _PARAM p2) -> _PARAM {
      return second(first(p1, p2), first(p2, p1));
    });
  }

  _PARAM operator()(const _PARAM& p1, const _PARAM& p2) const { return pred(p1, p2); }
};

template <typename _PARAM>
BestFilter<_PARAM> Lowest(const CompareFilter<_PARAM, int>& filter)
{
  return BestFilter<_PARAM>(
      [filter](_PARAM p1, _PARAM p2) -> _PARAM { return filter(p2) < filter(p1) ? p2 : p1; });
}

template <typename _PARAM>
BestFilter<_PARAM> Highest(const CompareFilter<_PARAM, int>& filter)
{
  return BestFilter<_PARAM>(
      [filter](_PARAM p1, _PARAM p2) -> _PARAM { return filter(p2) > filter(p1) ? p2 : p1; });
}
} // namespace BWAPI

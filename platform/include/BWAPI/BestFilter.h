/*
 * Wraps a two-argument chooser in a copyable object, so that Lowest and Highest can build choosers
 * from a CompareFilter and && can chain them.
 */
#pragma once
// Chooses the better of two candidates. Lowest/Highest keep the first of
// two equal candidates, so `a && b` lets b break a's ties.

#include <BWAPI/ComparisonFilter.h>

#include <functional>

namespace BWAPI
{
template <typename Candidate>
class BestFilter
{
  std::function<Candidate(Candidate, Candidate)> pred;

public:
  template <typename T>
  BestFilter(const T& predicate) : pred(predicate)
  {
  }

  template <typename T>
  BestFilter<Candidate>& operator=(const T& other)
  {
    pred = other;
    return *this;
  }

  template <typename T>
  BestFilter<Candidate> operator&&(const T& other) const
  {
    std::function<Candidate(Candidate, Candidate)> first = pred;
    std::function<Candidate(Candidate, Candidate)> second = other;
    return BestFilter<Candidate>([first, second](Candidate p1, Candidate p2) -> Candidate {
      // Asking first in both orders exposes a tie. With Lowest and values 30 and 40, both calls
      // return the 30, so second sees one candidate twice. With 40 and 40 they return p1 and p2,
      // and second decides. A chooser that ignored argument order on ties would never let second
      // act.
      return second(first(p1, p2), first(p2, p1));
    });
  }

  Candidate operator()(const Candidate& p1, const Candidate& p2) const { return pred(p1, p2); }
};

template <typename Candidate>
BestFilter<Candidate> Lowest(const CompareFilter<Candidate, int>& filter)
{
  return BestFilter<Candidate>(
      [filter](Candidate p1, Candidate p2) -> Candidate { return filter(p2) < filter(p1) ? p2 : p1; });
}

template <typename Candidate>
BestFilter<Candidate> Highest(const CompareFilter<Candidate, int>& filter)
{
  return BestFilter<Candidate>(
      [filter](Candidate p1, Candidate p2) -> Candidate { return filter(p2) > filter(p1) ? p2 : p1; });
}
} // namespace BWAPI

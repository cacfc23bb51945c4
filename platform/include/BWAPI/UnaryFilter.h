#pragma once
// A predicate over one value that combines with &&, || and !.
// An empty filter (built from nullptr) means "no filter": callers test
// isValid() before applying it, and combining it with another filter gives
// that other filter.

#include <functional>
#include <type_traits>
#include <utility>

namespace BWAPI
{
template <class PType, class Container = std::function<bool(PType)>>
class UnaryFilter;

namespace FilterDetail
{
template <class T>
struct IsUnaryFilter : std::false_type
{
};
template <class PType, class Container>
struct IsUnaryFilter<UnaryFilter<PType, Container>> : std::true_type
{
};
} // namespace FilterDetail

template <class PType, class Container>
class UnaryFilter
{
  Container pred;

  typedef UnaryFilter<PType, std::function<bool(PType)>> Combined;

public:
  template <typename T, typename = std::enable_if_t<!FilterDetail::IsUnaryFilter<T>::value>>
  constexpr UnaryFilter(const T& predicate) : pred(predicate)
  {
  }

  // Keeps an empty filter empty across a change of container.
  template <class OtherContainer>
  UnaryFilter(const UnaryFilter<PType, OtherContainer>& other)
    : pred(other.isValid() ? Container(other) : Container(nullptr))
  {
  }

  UnaryFilter(const UnaryFilter&) = default;
  UnaryFilter(UnaryFilter&&) = default;
  UnaryFilter& operator=(const UnaryFilter&) = default;
  UnaryFilter& operator=(UnaryFilter&&) = default;

  template <typename T>
  Combined operator&&(const T& other) const
  {
    Combined lhs(*this);
    Combined rhs(other);
    if (!lhs.isValid())
      return rhs;
    if (!rhs.isValid())
      return lhs;
    return Combined([lhs, rhs](PType v) { return lhs(v) && rhs(v); });
  }

  template <typename T>
  Combined operator||(const T& other) const
  {
    Combined lhs(*this);
    Combined rhs(other);
    if (!lhs.isValid())
      return rhs;
    if (!rhs.isValid())
      return lhs;
    return Combined([lhs, rhs](PType v) { return lhs(v) || rhs(v); });
  }

  Combined operator!() const
  {
    if (!isValid())
      return Combined(nullptr);
    Combined inner(*this);
    return Combined([inner](PType v) { return !inner(v); });
  }

  bool operator()(PType v) const { return pred(v); }

  bool isValid() const { return static_cast<bool>(pred); }
};
} // namespace BWAPI

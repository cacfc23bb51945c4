/*
 * Builds new functions out of existing ones without running them. Each operator copies its
 * operands into a lambda and returns that as another filter, so an expression such as (a + b) < 10
 * becomes a tree of closures. Nothing is evaluated until the result is called with an argument,
 * which is then handed down to the leaves.
 */
#pragma once
// A value-producing function over one argument. Comparing it with a value
// gives a UnaryFilter; arithmetic with another function or a constant gives
// a new CompareFilter.

#include <BWAPI/UnaryFilter.h>

#include <functional>
#include <limits>

namespace BWAPI
{
template <typename PType, typename RType = int, class Container = std::function<RType(PType)>>
class CompareFilter
{
  Container pred;

  // Arithmetic results use the default Container whatever this filter's own is, so they can be
  // chained further and, for int values, passed to Lowest and Highest.
  typedef CompareFilter<PType, RType, std::function<RType(PType)>> Computed;

public:
  template <typename T>
  constexpr CompareFilter(const T& predicate) : pred(predicate)
  {
  }

  UnaryFilter<PType> operator==(const RType& cmp) const
  {
    // The local copy lets the lambda own the function. Capturing this instead would dangle once a
    // temporary filter, such as the sum in (a + b) == 3, is destroyed. The other operators copy
    // for the same reason.
    Container p = pred;
    return UnaryFilter<PType>([p, cmp](PType v) { return p(v) == cmp; });
  }
  UnaryFilter<PType> operator!=(const RType& cmp) const
  {
    Container p = pred;
    return UnaryFilter<PType>([p, cmp](PType v) { return p(v) != cmp; });
  }
  UnaryFilter<PType> operator<=(const RType& cmp) const
  {
    Container p = pred;
    return UnaryFilter<PType>([p, cmp](PType v) { return p(v) <= cmp; });
  }
  UnaryFilter<PType> operator>=(const RType& cmp) const
  {
    Container p = pred;
    return UnaryFilter<PType>([p, cmp](PType v) { return p(v) >= cmp; });
  }
  UnaryFilter<PType> operator<(const RType& cmp) const
  {
    Container p = pred;
    return UnaryFilter<PType>([p, cmp](PType v) { return p(v) < cmp; });
  }
  UnaryFilter<PType> operator>(const RType& cmp) const
  {
    Container p = pred;
    return UnaryFilter<PType>([p, cmp](PType v) { return p(v) > cmp; });
  }

  template <typename T>
  Computed operator+(const T& other) const
  {
    Container p = pred;
    return Computed([p, other](PType v) -> RType { return p(v) + other(v); });
  }
  // Chosen over the template when the argument is exactly an RType. A constant of another type,
  // such as a long with an int filter, matches the template better and fails to compile there,
  // because it cannot be called.
  Computed operator+(RType other) const
  {
    Container p = pred;
    return Computed([p, other](PType v) -> RType { return p(v) + other; });
  }
  template <typename T>
  Computed operator-(const T& other) const
  {
    Container p = pred;
    return Computed([p, other](PType v) -> RType { return p(v) - other(v); });
  }
  Computed operator-(RType other) const
  {
    Container p = pred;
    return Computed([p, other](PType v) -> RType { return p(v) - other; });
  }
  template <typename T>
  Computed operator|(const T& other) const
  {
    Container p = pred;
    return Computed([p, other](PType v) -> RType { return p(v) | other(v); });
  }
  Computed operator|(RType other) const
  {
    Container p = pred;
    return Computed([p, other](PType v) -> RType { return p(v) | other; });
  }
  template <typename T>
  Computed operator&(const T& other) const
  {
    Container p = pred;
    return Computed([p, other](PType v) -> RType { return p(v) & other(v); });
  }
  // In C++ == binds tighter than &, | and ^, so a mask test needs brackets: (f & 4) == 4 holds for
  // a value of 6.
  Computed operator&(RType other) const
  {
    Container p = pred;
    return Computed([p, other](PType v) -> RType { return p(v) & other; });
  }
  template <typename T>
  Computed operator*(const T& other) const
  {
    Container p = pred;
    return Computed([p, other](PType v) -> RType { return p(v) * other(v); });
  }
  Computed operator*(RType other) const
  {
    Container p = pred;
    return Computed([p, other](PType v) -> RType { return p(v) * other; });
  }
  template <typename T>
  Computed operator^(const T& other) const
  {
    Container p = pred;
    return Computed([p, other](PType v) -> RType { return p(v) ^ other(v); });
  }
  Computed operator^(RType other) const
  {
    Container p = pred;
    return Computed([p, other](PType v) -> RType { return p(v) ^ other; });
  }
  // Division by a zero value gives the largest int instead of a trap.
  template <typename T>
  Computed operator/(const T& other) const
  {
    Container p = pred;
    return Computed([p, other](PType v) -> RType {
      RType divisor = other(v);
      // The largest int makes a zero divisor rank as the worst ratio under Lowest and as an
      // unbeatable one under Highest.
      return divisor == 0 ? std::numeric_limits<int>::max() : p(v) / divisor;
    });
  }
  // Remainder by a zero value gives 0.
  template <typename T>
  Computed operator%(const T& other) const
  {
    Container p = pred;
    return Computed([p, other](PType v) -> RType {
      RType divisor = other(v);
      // With the result 0, a test such as (a % b) == 0 passes when b yields zero.
      return divisor == 0 ? 0 : p(v) % divisor;
    });
  }

  RType operator()(PType u) const { return pred(u); }

  // False for an empty std::function, which would throw std::bad_function_call if called. It looks
  // at the outermost function only: a computed filter holds a lambda and reports true even if an
  // operand was empty.
  bool isValid() const { return static_cast<bool>(pred); }
};
} // namespace BWAPI

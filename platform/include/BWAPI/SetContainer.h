#pragma once

#include <functional>
#include <initializer_list>
#include <set>
#include <unordered_set>
#include <utility>

namespace BWAPI
{
  template <class T, class HashT>
  using SetContainerUnderlyingT = std::unordered_set<T, HashT>;

  // A hashed set: iteration order is unspecified.
  //
  // Copy and move constructors are declared and assignment is not, as in the
  // library this layer stands in for: there a set cannot be assigned, so code
  // that assigns one must fail to compile here too.
  template <class T, class HashT = std::hash<int>>
  class SetContainer : public SetContainerUnderlyingT<T, HashT>
  {
    using Base = SetContainerUnderlyingT<T, HashT>;

  public:
    SetContainer() : Base() {}
    SetContainer(SetContainer const &other) : Base(other) {}
    SetContainer(SetContainer &&other) : Base(std::move(other)) {}
    SetContainer(std::initializer_list<T> ilist) : Base(ilist) {}
    template <class IterT>
    SetContainer(IterT _begin, IterT _end) : Base(_begin, _end) {}

    template <class Pred>
    void erase_if(const Pred &pred)
    {
      for (auto it = this->begin(); it != this->end();)
      {
        if (pred(*it))
          it = this->erase(it);
        else
          ++it;
      }
    }

    bool contains(T const &value) const { return this->count(value) != 0; }
  };
}

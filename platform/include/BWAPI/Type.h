#pragma once

#include <BWAPI/SetContainer.h>

#include <cctype>
#include <deque>
#include <ostream>
#include <string>
#include <unordered_map>

// The genuine library initialises its named constants at load time and its
// type constructors are not constexpr. Building with QUORL_STRICT_BWAPI drops
// constexpr here too, so that module code relying on it fails in our build.
#if defined(QUORL_STRICT_BWAPI)
#define QUORL_TYPE_CONSTEXPR
#else
#define QUORL_TYPE_CONSTEXPR constexpr
#endif

namespace BWAPI
{
  // Base of every type class: a single int id into the type's table. Ids out
  // of range become UnknownId.
  //
  // The constructor is constexpr so that the named constants are initialised
  // before any dynamic initialisation reads them; the constants themselves are
  // extern and so, as in the library, not usable in constant expressions.
  template <class T, int UnknownId>
  class Type
  {
  protected:
    int tid;

  public:
    typedef SetContainer<T> set;
    typedef std::deque<T> list;

    explicit QUORL_TYPE_CONSTEXPR Type(int id) : tid(id < 0 || id > UnknownId ? UnknownId : id) {}

    operator int() const { return this->tid; }
    int getID() const { return this->tid; }
    bool isValid() const { return this->tid >= 0 && this->tid <= UnknownId; }
    const std::string &getName() const { return typeName(this->isValid() ? this->tid : UnknownId); }
    const std::string &toString() const { return this->getName(); }
    const char *c_str() const { return this->getName().c_str(); }

    friend std::ostream &operator<<(std::ostream &out, const Type<T, UnknownId> &t)
    {
      return out << t.getName();
    }
    friend std::wostream &operator<<(std::wostream &out, const Type<T, UnknownId> &t)
    {
      return out << t.c_str();
    }

    // Matches ignoring case, spaces and underscores; no match gives Unknown.
    static T getType(std::string name)
    {
      static const std::unordered_map<std::string, T> byName = makeTypeMap();
      const auto found = byName.find(normalizedName(name));
      return found == byName.end() ? T(UnknownId) : found->second;
    }

  private:
    // Defined with each type's table; ids are in [0, UnknownId].
    static const std::string &typeName(int id);

    static std::string normalizedName(const std::string &name)
    {
      std::string key;
      for (const char c : name)
        if (c != ' ' && c != '_')
          key.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
      return key;
    }

    static std::unordered_map<std::string, T> makeTypeMap()
    {
      std::unordered_map<std::string, T> byName;
      for (int id = 0; id <= UnknownId; ++id)
        if (!typeName(id).empty())
          byName.emplace(normalizedName(typeName(id)), T(id));
      return byName;
    }
  };
}

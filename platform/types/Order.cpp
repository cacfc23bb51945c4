/*
 * Turns the generated order rows into a name list indexed by id and a set of flagged orders, each
 * built once and returned by reference.
 */
#include <BWAPI/Order.h>

#include "TypeTables.h"

namespace BWAPI
{
  using namespace quorl::typedata;

  template <>
  const std::string &Type<Order, Orders::Enum::Unknown>::typeName(int id)
  {
    static const std::vector<std::string> names = namesOf(orderRows);
    return names[static_cast<size_t>(id)];
  }

  namespace Orders
  {
    const Order::set &allOrders()
    {
      static const Order::set all = idsWhere<Order>(orderRows, &OrderRow::inAllOrders);
      return all;
    }
  }
}

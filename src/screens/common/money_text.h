/// How balances and prices are written.
#pragma once

#include <string>

namespace fc {

/// Plain below 100000; above that cut to one decimal, as in "123.4K", "100K", "1.0M" and "2.1B".
std::string FormatMoney(int amount);

}  // namespace fc

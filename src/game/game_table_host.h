/// The game as the tables see it.
#pragma once

#include "tables/table_host.h"

namespace fc {

TableHost& GameTableHost();

}  // namespace fc

/// The monster sizes. An `idx` is a row ID.
#pragma once

#include <string>

#include "tables/enums.h"

namespace fc {

class SizeTable {
public:
    static int GetMsizeCount();
    static int GetMsizeUnlockedCount();
    /// `Default` for a locked size.
    static Msize GetMsizeUnlockedByIdx(int idx);
    /// The first unlocked size from `idx` on.
    static Msize GetMsizeUnlockedByJumpIdx(int idx);
    static std::string GetMsizeNameByMsize(Msize msize);
};

}  // namespace fc

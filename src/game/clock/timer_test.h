/// A sample target for a timer: it counts and logs its calls.
#pragma once

#include "engine/base/log.h"
#include "engine/scene/component.h"

namespace fc {

class TimerTest : public Component {
public:
    static inline int iCount = 0;

    static void Count() { LogInfo("iCount : {}", ++iCount); }
};

}  // namespace fc

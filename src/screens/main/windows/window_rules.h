/// How each window gets on with the others.
#pragma once

#include "game/ports/window_type.h"

namespace fc {

/// It opens without closing the others.
bool IsOverlay(WindowType type);
/// It stays open when all windows are closed.
bool IsKept(WindowType type);
/// It opens in front of the top bar.
bool IsAboveTopBar(WindowType type);
/// By how many times the notch's height its top edge moves down.
int NotchShifts(WindowType type);

}  // namespace fc

/// Counts a number up before the player's eyes, on unscaled time.
#pragma once

#include "engine/time/routine.h"

namespace fc {

class Text;

/// The text must outlive the routine, as one below its owner does.
Routine CountUp(Text& text, int from, int to);

}  // namespace fc

/// The tutorial's steps in the staff, recruitment and hiring windows.
#pragma once

#include "game/ports/tutorial.h"
#include "screens/main/tutorial/rect_mask_control.h"

namespace fc {

/// The steps end with the first hire; the rest of the tutorial and a restart's greeting leave these windows alone.
inline bool IsHiringTutorial() { return Tutorial::IsUpTo(GuidState::Hire); }

/// Puts the spotlight on `control` while the steps last, and hides the mask after them.
inline void GuideHiringTo(RectMaskControl& mask, Object& control) {
    IsHiringTutorial() ? mask.GuideTo(control) : mask.Self().Hide();
}

}  // namespace fc

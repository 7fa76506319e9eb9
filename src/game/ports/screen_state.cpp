/*
 * Resets static state that would otherwise last until the program exits.
 */
#include "game/ports/screen_state.h"

namespace fc {

void ScreenState::Reset() {
    isShowing = isStoryShowing = hasHired = false;
    resWindows.clear();
}

void Gallery::Reset() {
    unLockMracePic.clear();
    unlockMonsterPic.clear();
    unlockSummonerPic.clear();
}

}  // namespace fc

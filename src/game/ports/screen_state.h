/// What the screens and the rules leave for each other between frames.
#pragma once

#include <set>
#include <vector>

#include "engine/base/handle.h"

namespace fc {

class Object;

/// Starts afresh with the scene.
struct ScreenState {
    /// `HowItShowUp` is sliding a window in.
    static inline bool isShowing = false;
    /// `ConnectWin` is telling the opening story.
    static inline bool isStoryShowing = false;
    /// Someone was hired since `HireWin` last showed.
    static inline bool hasHired = false;
    /// The finished-research tips that `ResearchWin` has queued. The clock shows the last and waits for it.
    static inline std::vector<Handle<Object>> resWindows;

    static void Reset();
};

/// The pictures that the galleries may show. They last for the run of the program, through new cycles too.
struct Gallery {
    static inline std::set<int> unLockMracePic;
    /// Each is a `MonsterPictureId`.
    static inline std::set<int> unlockMonsterPic;
    /// Art numbers.
    static inline std::set<int> unlockSummonerPic;

    static constexpr int MonsterPictureId(int raceId, int picture) { return raceId * 10 + picture; }

    static void Reset();
};

}  // namespace fc

/// How far the tutorial has come, which gates features all over the game, and the way to its guide.
#pragma once

#include <string_view>

#include "engine/base/handle.h"

namespace fc {

/// Stored as its number.
enum class GuidState {
    Accomplished,
    BeforeNamed,
    AfterNamed,
    Hatch,
    BeforeIncursion,
    Incursion,
    AfterIncursion,
    Hire,
    AfterHire,
    Research,
    AfterResearch,
    /// The greetings after a bankruptcy restart and at the start of a new cycle.
    ComeBack,
    NewGamePlus,
};

std::string_view NameOf(GuidState state);

/// Implemented by `GuidWin`, which plugs itself in when it is created: `Tutorial::guide = this;`.
class TutorialGuide {
public:
    virtual ~TutorialGuide() = default;

    /// Follows a state that has just been stored.
    virtual void SetGuidState(GuidState state) = 0;
    /// Shows the bubble with that line, or hides it. `action`, which may be empty, runs at the next click on it.
    virtual void SetGuidDialogState(bool isShow, int wIdx, Action action) = 0;
};

class Tutorial {
public:
    static inline Handle<TutorialGuide> guide;

    /// False until the guide has started for the first time; the state then reads as `Accomplished`.
    static bool HasState();
    static GuidState State();
    static bool IsAccomplished() { return State() == GuidState::Accomplished; }
    /// Whether the tutorial is running and has not passed `last`.
    static bool IsUpTo(GuidState last);
    static bool IsRestartGreeting() { return State() > GuidState::AfterResearch; }

    /// Stores the state and tells the guide.
    static void SetTheGuidState(GuidState state);
    /// With no guide to click on, `then` runs at once.
    static void ShowLine(int wIdx, Action then = {});
};

}  // namespace fc

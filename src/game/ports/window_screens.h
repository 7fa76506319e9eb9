/// What the rules ask of single windows. Nothing is plugged in: `FindScreen` looks for the interface among the
/// components of the window named `kWindow`, and a missing one is skipped. The window may never have shown, so these
/// operations must work before its creation and its first frame.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/ports/window_type.h"
#include "game/rules/attributes.h"
#include "game/rules/calendar.h"

namespace fc {

class Monstereak;
class Summoner;
struct SkillInfo;

/// Implemented by `TopWin`. A count starts from the wallet's mirror, which still holds the old balance.
class TopBarScreen {
public:
    static constexpr WindowType kWindow = WindowType::TopWindow;
    virtual ~TopBarScreen() = default;

    /// Shows a loaded game at once.
    virtual void Init(GameDate date, int coin, int prestige, int diamond) = 0;
    virtual void DateTextUpdate(GameDate date) = 0;
    /// `action`, which may be empty, runs when the count ends.
    virtual void CostTextUpdate(int coin, Action action) = 0;
    virtual void PrestigeTextUpdate(int prestige) = 0;
    virtual void DiamondTextUpdate(int diamond) = 0;
};

/// Implemented by `BottomWin`.
class BottomHudScreen {
public:
    static constexpr WindowType kWindow = WindowType::BottomWindow;
    virtual ~BottomHudScreen() = default;

    /// Raises each attribute of the making by its percentage.
    virtual void AttributesTextUpdate(const PerAttribute& percents) = 0;
    /// `fs` is 1 for the first skill and 2 for the second.
    virtual void UpdateSkillText(const SkillInfo& skill, int fs) = 0;
    /// Shakes the HUD in place, for a wound.
    virtual void ShakeUp() = 0;
};

/// Implemented by `IncursionWin`.
class PlanScreen {
public:
    static constexpr WindowType kWindow = WindowType::IncursionWindow;
    virtual ~PlanScreen() = default;

    virtual void SetRatioPointText(int freePoints) = 0;
    /// The "new" badge of the ratio step.
    virtual void SetTipState5(bool isShown) = 0;
};

/// Implemented by `SkillTimeWin`.
class LeaderPickScreen {
public:
    static constexpr WindowType kWindow = WindowType::SkillTimeWindow;
    virtual ~LeaderPickScreen() = default;

    virtual void SetTextTotemgo(const std::string& text) = 0;
};

/// Implemented by `EncounterWin`.
class EncounterScreen {
public:
    static constexpr WindowType kWindow = WindowType::EncounterWindow;
    virtual ~EncounterScreen() = default;

    /// Takes the monster just before the window opens.
    virtual void GetMonster(Monstereak& monster) = 0;
};

/// Implemented by `IncursionDoneWin`. Both run while the window is still behind its screen shadow.
class IncursionResultScreen {
public:
    static constexpr WindowType kWindow = WindowType::IncursionDoneWindow;
    virtual ~IncursionResultScreen() = default;

    /// What was paid is in `monster.result`. The monster and its card are destroyed right after.
    virtual void InitInfo(const Monstereak& monster) = 0;
    /// Follows `InitInfo` when the incursion granted ratio points.
    virtual void SetAndShowTextRePowerPoin(int points) = 0;
};

/// Implemented by `SummonerWin`.
class StaffScreen {
public:
    static constexpr WindowType kWindow = WindowType::SummonerWindow;
    virtual ~StaffScreen() = default;

    virtual void InitOrUpdateText() = 0;
};

/// Implemented by `HireWin`.
class HiringScreen {
public:
    static constexpr WindowType kWindow = WindowType::HireWindow;
    virtual ~HiringScreen() = default;

    virtual void InitOrUpdateAttribuesText(int summDicKey) = 0;
};

/// Implemented by `TrainWin`.
class TrainingScreen {
public:
    static constexpr WindowType kWindow = WindowType::TrainWindow;
    virtual ~TrainingScreen() = default;

    /// The window is open already. The summoner's panel is its `summInfoPanel`.
    virtual void InitSumm(Summoner& summoner) = 0;
};

/// Empty when the scene has no such window.
Handle<Object> FindWindow(WindowType type);

template <class Screen>
Handle<Screen> FindScreen() {
    const Handle<Object> window = FindWindow(Screen::kWindow);
    return window ? window->TryGet<Screen>() : nullptr;
}

}  // namespace fc

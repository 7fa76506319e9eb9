/// What the window registry, the HUD and the backdrop ask of other screens. As with the rules' own interfaces, one
/// with a `kWindow` is found by `FindScreen`, may be asked before it has ever shown, and is skipped when missing.
#pragma once

#include <array>

#include "game/ports/game_ui.h"
#include "game/ports/window_screens.h"

namespace fc {

struct TarkingdomInfo;

using JudgesMarks = std::array<int, 4>;

/// Implemented by `GiveMarkWin`.
class MarksScreen {
public:
    static constexpr WindowType kWindow = WindowType::GiveMakeWindow;
    virtual ~MarksScreen() = default;

    /// Takes the marks just before the window opens.
    virtual void GetScores(const JudgesMarks& scores) = 0;
};

/// Implemented by `TarInfoWin`.
class ZoneInfoScreen {
public:
    static constexpr WindowType kWindow = WindowType::TarInfoWindow;
    virtual ~ZoneInfoScreen() = default;

    virtual void InfoTextUpdate(const TarkingdomInfo& zone) = 0;
};

/// Implemented by `SummonerWin`.
class StaffListScreen {
public:
    static constexpr WindowType kWindow = WindowType::SummonerWindow;
    virtual ~StaffListScreen() = default;

    virtual void InitSummInfoPanel(Summoner& summoner) = 0;
};

/// Implemented by `EventTips`, on the child "Tip" of the window EventTip.
class EventPopup {
public:
    virtual ~EventPopup() = default;

    /// The window shows already. Title and text are the event's name and description.
    virtual void InitOrUpdateText(const RandomEventInfo& event, EventApplier apply, Handle<Monstereak> monster) = 0;
};

/// Implemented by `DamagePlane`, on the template `BottomWin::objDamage`.
class MonsterCard {
public:
    virtual ~MonsterCard() = default;

    /// The copy stands in the card list already.
    virtual void InitMonstereak(Monstereak& monster) = 0;
};

/// Implemented by `HatchAnim`, on `GameController::HatchAnim`.
class CauldronStages {
public:
    virtual ~CauldronStages() = default;

    virtual void SpiritAttachStart() = 0;
    virtual void InitiationStart() = 0;
    virtual void TrainingStart() = 0;
    virtual void TrainingEnd() = 0;
    virtual void SpiritCollectStart() = 0;
};

/// Empty when the scene has no cauldron.
Handle<CauldronStages> FindCauldron();

}  // namespace fc

/*
 * Answers questions about a window type from fixed lists and keeps no state. The lists are
 * independent, so one type may stand in several: TipsWindow is both an overlay and kept, while
 * MenuWindow is only an overlay. A type in none of them gets false, or 0 shifts.
 */
#include "screens/main/windows/window_rules.h"

#include <algorithm>
#include <initializer_list>

namespace fc {
namespace {

using enum WindowType;

bool IsAmong(WindowType type, std::initializer_list<WindowType> types) {
    return std::ranges::find(types, type) != types.end();
}

}  // namespace

bool IsOverlay(WindowType type) {
    return IsAmong(type, {MenuWindow, TipsWindow, TrainWindow, EventTip, ExchangeTip, SmallTip, CommTip,
                          BigPackageWindow, GoodsDetailsWindow, UseGoodsDetailsWindow, SalaryTableWin, MspTip, MraceTip,
                          TarMapTip, ResearchStartTip, IAPWindow});
}

bool IsKept(WindowType type) {
    return IsAmong(
        type, {TopWindow,   BottomWindow, HireWindow,   GiveMakeWindow, TipsWindow,      SkillTimeWindow,  EventTip,
               ExchangeTip, SmallTip,     CommTip,      YearRewordTip,  SalaryTableWin,  GoToSelectBar,    MspTip,
               MraceTip,    TarMapTip,    BragAboutTip, MskillTip,      ResearchDoneTip, ResearchStartTip, CommonTip});
}

bool IsAboveTopBar(WindowType type) { return IsAmong(type, {LogoWindow, HatchDoneWindow, IncursionDoneWindow}); }

int NotchShifts(WindowType type) {
    // HireWindow moves by two notch heights, the windows listed below by one, and the rest not at
    // all.
    if (type == HireWindow) return 2;
    return IsAmong(type, {TopWindow, SummonerWindow, ResearchWindow, MysteryStoreWindow, IncursionWindow, TrainWindow,
                          RecAndArtWindow, RankWindow});
}

}  // namespace fc

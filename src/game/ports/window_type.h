/// The windows of the main scene. A member's name is also the name of its object under the UI root.
#pragma once

#include <array>
#include <string_view>

// clang-format off
#define FC_WINDOW_TYPES(WINDOW) \
    WINDOW(LogoWindow) WINDOW(TopWindow) WINDOW(BottomWindow) WINDOW(SummonerWindow) WINDOW(PreHireWindow) \
    WINDOW(DiaPreHireWindow) WINDOW(HireWindow) WINDOW(HatchWindow) WINDOW(HatchDoneWindow) WINDOW(TarInfoWindow) \
    WINDOW(MenuWindow) WINDOW(NormalStoreWindow) WINDOW(ResearchWindow) WINDOW(MysteryStoreWindow) \
    WINDOW(GiveMakeWindow) WINDOW(TipsWindow) WINDOW(IncursionWindow) WINDOW(IncursionDoneWindow) WINDOW(TrainWindow) \
    WINDOW(SkillTimeWindow) WINDOW(EventTip) WINDOW(ExchangeTip) WINDOW(SmallTip) WINDOW(CommTip) \
    WINDOW(YearRewordTip) WINDOW(BigPackageWindow) WINDOW(RecAndArtWindow) WINDOW(BallCollectionEndWin) \
    WINDOW(GoodsDetailsWindow) WINDOW(EncounterWindow) WINDOW(UseGoodsDetailsWindow) WINDOW(SalaryTableWin) \
    WINDOW(GoToSelectBar) WINDOW(MspTip) WINDOW(MraceTip) WINDOW(TarMapTip) WINDOW(BragAboutTip) WINDOW(MskillTip) \
    WINDOW(ResearchDoneTip) WINDOW(ResearchStartTip) WINDOW(CommonTip) WINDOW(AdsPanel) WINDOW(SettingWindow) \
    WINDOW(IAPWindow) WINDOW(BankruptWindow) WINDOW(RankWindow)
// clang-format on

namespace fc {

// The members count up from 0 in the order of the list, and `NameOf` indexes its table by that
// value. A window inserted in the middle of `FC_WINDOW_TYPES` therefore renumbers those after it.
#define FC_WINDOW_MEMBER(name) name,
enum class WindowType { FC_WINDOW_TYPES(FC_WINDOW_MEMBER) };
#undef FC_WINDOW_MEMBER

// The array deduces its length from the list, so a window added to `FC_WINDOW_TYPES` turns up in
// loops over this array with no second edit.
#define FC_WINDOW_VALUE(name) WindowType::name,
inline constexpr std::array kWindowTypes{FC_WINDOW_TYPES(FC_WINDOW_VALUE)};
#undef FC_WINDOW_VALUE

// Looks the name up by position: `TopWindow` has the value 1 and yields "TopWindow". There is no
// range check, so `type` must be a real member and not a number cast from elsewhere.
constexpr std::string_view NameOf(WindowType type) {
#define FC_WINDOW_NAME(name) #name,
    constexpr std::string_view kNames[] = {FC_WINDOW_TYPES(FC_WINDOW_NAME)};
#undef FC_WINDOW_NAME
    return kNames[static_cast<int>(type)];
}

}  // namespace fc

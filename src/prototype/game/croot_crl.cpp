/*
 * Drives the workshop's scenery and its simple panels by finding child objects by path on each
 * call and showing, hiding or filling them. The class has no fields of its own: whether a panel is
 * open, which flames burn and which zone is being offered are all held by the scene objects. A
 * drawn event follows a fixed path: the lottery changes the totals, the bar is filled and shown,
 * clock and staff stop, and the confirm button undoes the halt. The paths are plain strings, so
 * renaming a scene object means changing them here too.
 */
#include "prototype/game/croot_crl.h"

#include "engine/graphics/animator.h"
#include "engine/widgets/text.h"
#include "prototype/core/debug_helper.h"
#include "prototype/core/event_trigger_listener.h"
#include "prototype/game/game_event_manager.h"
#include "prototype/game/sorcerer_manager.h"
#include "prototype/game/time_ctrl.h"
#include "prototype/game/year_reword.h"
#include "prototype/windows/making/hatch_window.h"
#include "prototype/windows/top_window.h"
#include "prototype/windows/window_manager.h"

namespace fc::prototype {

void CRootCrl::OnCreate() {
    BecomeInstance();
    FireReset();
    Find("MysteryStore").Hide();
    Find("ZoneInfo").Hide();

    OnClick(Find("EventBar/Button"), "确定事件", [this] { ConfirmEvent(); });
    OnClick(Find("ZoneInfo/btnConfirm"), [this] { ConfirmZone(); });
    OnClick(Find("ZoneInfo/btnCancel"), [this] { Find("ZoneInfo").Hide(); });
    OnClick(Find("MysteryStore"), "神秘商店",
            [] { WindowManager::Instance().OpenWindow(WindowID::MysteryStoreWindow); });
}

void CRootCrl::ShowCameraAndBkg() const {
    Find("UICamera").Show();
    ShowStaff(true);
    GetBkg().Show();
}

void CRootCrl::HideCameraAndBkg() const {
    ShowStaff(false);
    GetBkg().Hide();
}

// The backdrop goes away only if both it and the camera are active; in the other three
// combinations it is shown. The camera itself is left as it is, and the staff is hidden whichever
// way the swap goes.
void CRootCrl::HideOrShowCameraAndBkg() const {
    ShowStaff(false);
    GetBkg().SetActive(!(Find("UICamera").IsActive() && GetBkg().IsActive()));
}

void CRootCrl::HideOrShowBkgChild(bool isShow) const {
    for (const auto& child : GetBkg().Children()) {
        child->Visit(true, [isShow](Object& object) { object.SetActive(isShow); });
    }
}

void CRootCrl::ShowStaff(bool isShow) {
    if (const auto holder = SorcererEx::Instance()) holder->Self().SetActive(isShow);
}

Object& CRootCrl::Flame(int num) const { return GetBkg().Find(fmt::format("candy{}/fire", num)); }

// A flame plays its "born" state whenever it is shown.
void CRootCrl::FireFade(int num) const {
    // Numbers outside 1 to 4 are dropped here, so that Flame is not asked for a candle that has no
    // path.
    if (num >= 1 && num <= kCandles) Flame(num).Show();
}

void CRootCrl::FireReset() const {
    for (int num = 1; num <= kCandles; ++num) Flame(num).Hide();
}

// Sets just the colour, so a flame must also have been shown by FireFade to be seen. At 30
// percent, 30 / 25 is 1.2, which picks candle 2 with a grey of 0.2 * 2.55 = 0.51. The clamp makes
// a flame fully bright about ten points into its quarter. Exactly 0 blackens all four for a new
// start.
void CRootCrl::CandyFade(float rate) const {
    constexpr float kQuarter = 25;
    constexpr float kGreyAtQuarterEnd = 2.55f;

    if (rate == 0) {
        for (int num = 1; num <= kCandles; ++num) Flame(num).Get<Graphic>().color = colors::kBlack;
        return;
    }
    // Rounding up puts a boundary in the quarter it ends: 25 still belongs to candle 1. The lower
    // bound keeps negative progress on candle 1, and anything above 100 gives 5 and is ignored.
    const int num = std::max(1, CeilToInt(rate / kQuarter));
    if (num > kCandles) return;
    const float grey = Clamp01((rate / kQuarter - static_cast<float>(num - 1)) * kGreyAtQuarterEnd);
    Flame(num).Get<Graphic>().color = {grey, grey, grey};
}

bool CRootCrl::GetGameEvent(AttributeValues& totals) const {
    const GameEvent* event = GameEventManager::Instance().ShowGameEvent(totals);
    if (!event) return false;
    // Two labels whose paths differ by one letter: "Cotent" takes the name, "Content" the
    // description.
    Find<Text>("EventBar/Cotent").Set(event->name);
    Find<Text>("EventBar/Content").Set(event->content);
    return true;
}

void CRootCrl::ShowEventBar(AttributeValues& totals) const {
    if (!GetGameEvent(totals)) return;
    Find("EventBar").Show();
    TimeCtrl::Instance().StopTimeElapse();
    SorcererManager::Instance().AllManStopMakeContributtions();
}

// The clock restarts in any case, but the staff goes back to work only while a making is under
// way.
void CRootCrl::ConfirmEvent() const {
    Find("EventBar").Hide();
    TimeCtrl::Instance().TimeElapse();
    if (TopWindow::IsMaking()) SorcererManager::Instance().AllManResumeMakeContributtions();
}

void CRootCrl::ShowZoneInfo(const std::string& name, int population) const {
    Find<Text>("ZoneInfo/name").Set(name);
    Find<Text>("ZoneInfo/population").Set(population);
    Find("ZoneInfo").Show();
}

void CRootCrl::ConfirmZone() const {
    // The name is read back from the label that ShowZoneInfo filled, so that label must hold the
    // bare zone name. Without a hatch window the panel just closes.
    if (const auto plan = HatchWindow::Instance()) plan->TargetSelectionUpdate(Find<Text>("ZoneInfo/name").Value());
    Find("ZoneInfo").Hide();
}

void CRootCrl::ShowOrHideMysteryStore(int month) const {
    constexpr int kOpenMonths[] = {3, 6, 9, 11};
    Find("MysteryStore").SetActive(std::ranges::count(kOpenMonths, month) > 0);
}

void CRootCrl::TimeToReword() const { Find<YearReword>("YearReword").Begin(); }

// Stops the clock and leaves it stopped; the bar slides in to local x 0 from wherever it stands.
void CRootCrl::TimeToSelectSorcerer() const {
    constexpr float kSlideSeconds = 0.5f;
    DebugHelper::Log("===TimeToSelectSorcerer===");
    TimeCtrl::Instance().StopTimeElapse();
    Animate().LocalMoveX(Find("GoToSelectBar"), 0, kSlideSeconds);
}

}  // namespace fc::prototype

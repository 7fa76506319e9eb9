/*
 * Holds what windows have in common: their template names, and opening and closing with the
 * matching effect on the game clock. Open and Close set the active flag together with the object's
 * visibility, so Active agrees with what these two last did. Both look at windowId, which
 * therefore has to be set before either is called.
 */
#include "prototype/windows/window.h"

#include "prototype/core/event_trigger_listener.h"
#include "prototype/game/time_ctrl.h"

namespace fc::prototype {

std::string NameOf(WindowID id) {
    // clang-format off
    constexpr const char* kNames[] = {
        "LogoWindow", "MenuWindow", "HatchWindow", "SorcererOperationWindow", "TrainWindow", "TopWindow",
        "BottomWindow", "CreationDoneWindow", "BattleDoneWindow", "PhaseStartWindow", "FireSorcererWindow",
        "GiveMakeWindow", "SorcerersWindow", "HirePoolWindow", "NormalStoreWindow", "MysteryStoreWindow",
        "ResearchWindow", "PreHireWindow", "RecAndArtWindow", "AnnualEvaluationWindow", "SplashWindow", "TipWindow",
        "BuySuccessWindow", "SubWindowSize", "SubWindowTarget", "SubWindowKinds", "SubWindowSp", "SubWindowSkill"};
    // clang-format on
    static_assert(std::size(kNames) == static_cast<size_t>(WindowID::SubWindowSkill) + 1);
    // The names must stand in the order of WindowID, as TopWindow is 5 and so is its name. The
    // assertion above catches a missing name but not two that are swapped.
    return kNames[static_cast<int>(id)];
}

void Window::Open() {
    if (windowId != WindowID::MenuWindow) TimeCtrl::Instance().StopTimeElapse();
    active = true;
    Self().Show();
}

void Window::Close() {
    // These lie over another window, which is still open when they close.
    constexpr WindowID kOverlays[] = {WindowID::HirePoolWindow, WindowID::PreHireWindow, WindowID::BuySuccessWindow};
    active = false;
    Self().Hide();
    if (std::ranges::count(kOverlays, windowId) == 0) TimeCtrl::Instance().TimeElapse();
}

void Window::CloseOnClick(std::string_view path, std::string trace) {
    OnClick(Find(path), std::move(trace), [this] { Close(); });
}

}  // namespace fc::prototype

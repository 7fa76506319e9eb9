/// The base of the prototype's windows. Opening one stops the clock and closing one starts it, whatever else is open.
#pragma once

#include "engine/scene/component.h"

namespace fc::prototype {

/// Each is also the name of the window's template.
enum class WindowID {
    LogoWindow,
    MenuWindow,
    HatchWindow,
    SorcererOperationWindow,
    TrainWindow,
    TopWindow,
    BottomWindow,
    CreationDoneWindow,
    BattleDoneWindow,
    PhaseStartWindow,
    FireSorcererWindow,
    GiveMakeWindow,
    SorcerersWindow,
    HirePoolWindow,
    NormalStoreWindow,
    MysteryStoreWindow,
    ResearchWindow,
    PreHireWindow,
    RecAndArtWindow,
    AnnualEvaluationWindow,
    SplashWindow,
    TipWindow,
    BuySuccessWindow,
    SubWindowSize,
    SubWindowTarget,
    SubWindowKinds,
    SubWindowSp,
    SubWindowSkill,
};

std::string NameOf(WindowID id);

class Window : public Component {
public:
    void Open();
    void Close();
    /// Between `Open` and `Close`.
    bool Active() const { return active; }
    /// Called once the manager has made the window. A template carries all that a window shows, so there is nothing
    /// more to load.
    virtual void OnResLoad() {}

    WindowID windowId = WindowID::LogoWindow;

protected:
    /// Makes the button at that path close the window.
    void CloseOnClick(std::string_view path, std::string trace);

private:
    bool active = false;
};

}  // namespace fc::prototype

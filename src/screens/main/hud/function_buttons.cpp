/*
 * Runs the buttons at the foot of the screen. OnClick plays the sound, drops presses that would
 * disturb the tutorial and leaves the rest to Act, whose result tells whether the press was
 * accepted. During the tutorial an accepted press calls BtnTweenFinish, which ends the pulse begun
 * by BtnHatchUnlocked. The two are tied by spotlighted, which names the pulsing button.
 */
#include "screens/main/hud/function_buttons.h"

#include "engine/base/log.h"
#include "engine/graphics/effects.h"
#include "engine/graphics/image.h"
#include "engine/widgets/button.h"
#include "framework/tr.h"
#include "game/making/making.h"
#include "game/sound/audio_controller.h"
#include "game/staff/sorcerer_controller.h"
#include "screens/main/tutorial/guid_win.h"
#include "screens/main/windows/ui_controller.h"

namespace fc {
namespace {

constexpr float kPulseSeconds = 0.3f;
constexpr float kPulseScale = 1.1f;
constexpr float kUnlockSeconds = 1.2f;
constexpr float kGlowOutSeconds = 0.1f;

bool IsLockedBefore(GuidState opens) {
    // No tutorial state means locked. The comparison needs GuidState in the order of the tutorial;
    // reaching opens itself already unlocks.
    return !Tutorial::HasState() || (!Tutorial::IsAccomplished() && Tutorial::State() < opens);
}

void ToggleStaffWindow() {
    LogInfo("打开人员界面");
    if (Ui().IsWinActive(WindowType::SummonerWindow)) return Ui().CloseBehindShadow(WindowType::SummonerWindow);
    Ui().OpenBehindShadow(WindowType::SummonerWindow);
    Ui().SetWinActiveStatus(WindowType::SummonerWindow, true);
}

void ToggleMenu() {
    if (Ui().IsWinActive(WindowType::MenuWindow)) return Ui().CloseWindow(WindowType::MenuWindow);
    Ui().OpenWindow(WindowType::MenuWindow);
}

// Returns false when only a tip was shown, so that OnClick leaves the tutorial's spotlight on the
// button.
bool OpenPlan() {
    LogInfo("打开制造界面");
    if (SorcererController::summHiredDic.empty()) {
        Ui().ShowTips(Tr("魔神大人！您没有员工，无法制造怪兽，请前往人员界面招募员工吧！"));
        return false;
    }
    // A saved making is on the HUD a moment before the staff take it up.
    if (SorcererController::isHatching || Making::isOnHatch) {
        Ui().ShowTips(Tr("魔神大人！当前已有怪兽正在制造，请耐心等待！"));
        return false;
    }
    Ui().OpenBehindShadow(WindowType::IncursionWindow);
    Ui().SetWinActiveStatus(WindowType::HatchWindow, true);
    return true;
}

}  // namespace

void FunctionButtons::OnCreate() {
    for (FucBtn which : {FucBtn::Menu, FucBtn::Totem, FucBtn::Hatch, FucBtn::Summ}) {
        WhenClicked(ButtonOf(which), [this, which] { OnClick(which); });
    }
    SetLocked(FucBtn::Hatch, IsLockedBefore(GuidState::Hatch));
    SetLocked(FucBtn::Summ, IsLockedBefore(GuidState::AfterHire));
    SetLocked(FucBtn::Menu, IsLockedBefore(GuidState::AfterResearch));
}

Button& FunctionButtons::ButtonOf(FucBtn which) const {
    // In the order of FucBtn, whose value is the index.
    constexpr std::array kNames{"btnMenu", "btnTum", "btnCreate", "btnSumm"};
    return Find<Button>(kNames.at(static_cast<size_t>(which)));
}

void FunctionButtons::SetLocked(FucBtn which, bool isLocked) const {
    ButtonOf(which).interactable = !isLocked;
    // A factor of 0 shows the lock whole, and 1 has it dissolved.
    ButtonOf(which).Find<Dissolve>("Lock").factor = isLocked ? 0 : 1;
}

void FunctionButtons::BtnHatchUnlocked(FucBtn which) {
    Button& button = ButtonOf(which);
    spotlighted = which;
    button.interactable = true;
    // Both tweens loop without end, so they are kept for BtnTweenFinish to kill.
    btnTween = Animate().Scale(button.Self(), kPulseScale, kPulseSeconds).SetLoops(kForever, Loop::Yoyo);
    btnImgTween = Animate().Fade(button.Find<Image>("Image"), 1, kPulseSeconds).SetLoops(kForever, Loop::Yoyo);

    auto& lock = button.Find<Dissolve>("Lock");
    // The lock starts whole and burns away in 1.2 seconds, but the button already takes presses
    // meanwhile.
    lock.factor = 0;
    Animate().Member(lock, lock.factor, 1, kUnlockSeconds).SetEase(Ease::Linear);
    GuidWin::SetGuidMaskRect(button.Self());
}

void FunctionButtons::TestUnlockBtn(bool isEnabled) const {
    for (FucBtn which : {FucBtn::Menu, FucBtn::Hatch, FucBtn::Summ}) ButtonOf(which).interactable = isEnabled;
}

void FunctionButtons::OnClick(FucBtn which) {
    AudioController::PlayUISoundEffect(AudioSound::UI_BtnBottom);
    // A press hides the guide's bubble, so any other button would cut the tutorial short.
    if (GuidWin::GetGuidDialogState() && which != spotlighted) return;
    if (Act(which) && !Tutorial::IsAccomplished()) BtnTweenFinish();
}

// The order of the checks decides what gets through. Menu brings the buttons to the front even if
// the press is then refused, isCollection stops everything else, and Totem still closes the
// windows while the award is up because it returns before that test.
bool FunctionButtons::Act(FucBtn which) const {
    if (which == FucBtn::Menu) {
        LogInfo("菜单");
        Self().SetAsLastSibling();
    }
    if (Making::isCollection) return false;
    if (which == FucBtn::Totem) {
        Ui().CloseAllWindow();
        return false;
    }
    if (Ui().IsYearReword()) return false;
    if (which == FucBtn::Hatch) return OpenPlan();

    if (which == FucBtn::Summ) {
        ToggleStaffWindow();
    } else {
        ToggleMenu();
    }
    return true;
}

void FunctionButtons::BtnTweenFinish() {
    // The exchange empties spotlighted at once, so a further call skips the tweens and only hides
    // the dialog.
    if (const auto which = std::exchange(spotlighted, std::nullopt)) {
        btnTween.Kill();
        btnImgTween.Kill();
        // The killed pulse may have stopped anywhere between 1 and 1.1, so the scale is put back
        // by hand.
        ButtonOf(*which).Self().scale = Vec2(1);
        Animate().Fade(ButtonOf(*which).Find<Image>("Image"), 0, kGlowOutSeconds);
    }
    GuidWin::HideDialog();
}

}  // namespace fc

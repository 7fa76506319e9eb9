/*
 * Runs the tutorial's talking bubble, from waking and naming the player to the final reward. The
 * stored state picks the line to resume at; from there OnBubbleClick decides by dialogIdx whether
 * to hide, wake, ask for the name, go on or finish. SetGuidDialogState slides the bubble in or
 * out, and the mask, the game clock and the click callback follow it. The static methods reach the
 * one window through instance, and those that act on it do nothing before it is created.
 */
#include "screens/main/tutorial/guid_win.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/text.h"
#include "framework/device/device.h"
#include "framework/tr.h"
#include "game/clock/time_controller.h"
#include "game/game_controller.h"
#include "game/setting_keys.h"
#include "game/sound/audio_controller.h"
#include "platform/storage/stored_settings.h"
#include "screens/main/hud/bottom_win.h"
#include "screens/main/hud/function_buttons.h"
#include "screens/main/hud/top_win.h"
#include "screens/main/tutorial/blink.h"
#include "screens/main/tutorial/guide_lines.h"
#include "screens/main/tutorial/rect_mask_control.h"
#include "screens/main/windows/ui_controller.h"
#include "tables/families/player_table.h"

namespace fc {
namespace {

using namespace guide_line;

constexpr Vec2 kBubbleAt{0, 695};
constexpr Vec2 kBubbleAwayAt{1100, 695};
constexpr float kBubbleSeconds = 0.5f;

constexpr float kNameFieldY = 400;
constexpr float kNameFieldAwayY = -1100;
constexpr float kNameFieldSeconds = 0.3f;
constexpr int kLongestName = 7;

// The backdrop fades first and its picture after it.
constexpr float kBackdropFadeSeconds = 1.1f;
constexpr float kPictureFadeSeconds = 1;
constexpr float kQuickFadeSeconds = 0.1f;

constexpr int kGraduationPrestige = 250;
constexpr int kGraduationDiamonds = 150;
constexpr int kRestartCoin = 5000;
constexpr int kNewCyclePrestige = 150;
constexpr int kNewCycleDiamonds = 150;

// A return pays 5000 coins; a new cycle adds 150 prestige and 150 diamonds. The nickname written
// back is the one Greet has loaded, so Greet must have run.
void PayRestartGrant(GuidState greeting) {
    if (greeting == GuidState::NewGamePlus) {
        GameController::AddPrestige(kNewCyclePrestige);
        GameController::AddDiamond(kNewCycleDiamonds);
    }
    GameController::AddCoin(kRestartCoin);
    PlayerTable::SetPlayerNickName(GameController::playerNickName);
}

}  // namespace

bool GuidWin::GetGuidDialogState() { return instance && instance->btnDialog->Self().IsShowing(); }

void GuidWin::HideDialog() {
    // This also restarts the game clock and drops any callback that waits for a click.
    if (instance) instance->SetGuidDialogState(false, kWaiting, {});
}

void GuidWin::SetGuidMaskState(bool isShow) {
    if (instance) instance->SetMaskState(isShow);
}

void GuidWin::SetGuidMaskRect(Object& target) {
    if (instance) instance->SetMaskRect(target);
}

void GuidWin::GuidAccomplished() {
    if (!instance) return;
    Tutorial::SetTheGuidState(GuidState::Accomplished);
    Ui().TopBar().EnableDiamondButton();
}

void GuidWin::SetGuidSiblingIndex(int index) {
    if (instance) instance->Self().SetSiblingIndex(index);
}

bool GuidWin::GuidBkgState() { return instance && instance->Bkg->IsActive(); }

void GuidWin::GuidWinLengthSet(float offset) {
    if (instance) instance->WinLengthSet(offset);
}

void GuidWin::GuidEyeBlinkEffect(Action action) {
    if (instance) instance->EyeBlinkEffect(std::move(action));
}

void GuidWin::GuidEyeBlinkRevEffect(Action action) {
    if (instance) instance->EyeBlinkRevEffect(std::move(action));
}

void GuidWin::DeclareFields(Fields& fields) {
    fields("Dialogs", Dialogs);
    fields("Bkg", Bkg);
    fields("btnDialog", btnDialog);
    fields("textWords", textWords);
    fields("maskControl", maskControl);
    fields("nameField", nameField);
    fields("btnName", btnName);
    fields("blinkEffect", blinkEffect);
    fields("myBlinkEffect", myBlinkEffect);
}

void GuidWin::OnCreate() {
    instance = this;
    Tutorial::guide = this;
    WhenClicked(*btnDialog, [this] { OnBubbleClick(); });
    WhenClicked(*btnName, [this] { OnNameClick(); });
    nameField->onSubmit.Add(*this, [this] { OnNameClick(); });
}

void GuidWin::OnFirstFrame() {
    WinLengthSet(0);
    if (Tutorial::HasState()) {
        LogInfo("-------========--------{}", NameOf(Tutorial::State()));
    } else {
        // The first run has no stored state, and the lines below need one to read.
        Tutorial::SetTheGuidState(GuidState::BeforeNamed);
    }
    SetGuidInflunce(Tutorial::State());
    // Comes after the state has been applied, and hides the window for a player who has finished
    // the tutorial.
    Self().SetActive(!Tutorial::IsAccomplished());
}

// The "More" sign shows only while a click would move the talk on, so not while the name field is
// in use.
void GuidWin::OnFrame() { btnDialog->Find("More").SetActive(btnDialog->interactable && !isDoShow); }

void GuidWin::WinLengthSet(float offset) const {
    // An offset of 0 stands for the device's own top offset. An offset of 100 gives -100, which
    // lowers the window's top edge.
    Self().SetOffsetMax({0, -(offset == 0 ? framework::Device::Generation::topOffset : offset)});
}

void GuidWin::SetGuidState(GuidState state) {
    if (state != GuidState::BeforeNamed && state != GuidState::AfterNamed) Bkg->Find("Doma").Hide();
}

void GuidWin::SetGuidInflunce(GuidState state) {
    using enum GuidState;
    LogInfo("====----guidState----====={}", NameOf(state));
    // For ComeBack the picture "Doma" is left as it is.
    if (state != ComeBack) SetGuidState(state);
    // In BeforeNamed the speaker has not introduced herself yet; ShowNextLine fills in her name at
    // kIntroduction.
    if (state != BeforeNamed) btnDialog->Find<Text>("domuName").Set(Tr("渡姆"));

    const auto resumeAt = [this](int line) {
        FadeBackdrop(kQuickFadeSeconds, kQuickFadeSeconds);
        SetGuidDialogState(true, line, {});
    };
    switch (state) {
        case AfterNamed: LogInfo("====--------====={}", kAfterNamed); return SetDialogWords(kAfterNamed);
        case Hatch:
        case Incursion: btnDialog->Self().Hide(); return FadeBackdrop(kBackdropFadeSeconds, kPictureFadeSeconds);
        case AfterIncursion: LogInfo("-- GuidState.AfterIncursion --"); return resumeAt(kIncursionOver);
        case AfterHire: return resumeAt(kMenuButton);
        case AfterResearch: return resumeAt(kResearchDone);
        case ComeBack: return Greet(Tr("欢迎回来，魔神大人~"));
        case NewGamePlus: return Greet(Tr("您将开始新的周目，所有地区防御都将增强，祝您好运~"));
        default: return SetDialogWords(kAwakening);
    }
}

void GuidWin::Greet(const std::string& greeting) {
    // Set past the last line, so that the next click falls through to Finish: with 40 lines, 40 +
    // 1 < 40 is false.
    dialogIdx = LineCount();
    textWords->Set(greeting);
    // No line text replaces the greeting, because SetGuidDialogState skips the words during a
    // restart greeting. The index passed still matters: kResearchDone makes OnBubbleArrived lift
    // the mask.
    SetGuidDialogState(true, kResearchDone, {});
    GameController::playerNickName = platform::StoredSettings::GetString(setting_keys::kNickName);
}

void GuidWin::FadeBackdrop(float seconds, float imageSeconds) const {
    // The picture waits for the backdrop, so the usual times add up to 2.1 seconds and the quick
    // ones to 0.2.
    Animate().Fade(Bkg->Get<Image>(), 0, seconds).OnComplete([=, this] {
        Animate().Fade(Bkg->Find<Image>("Image"), 0, imageSeconds);
    });
}

// ---- The bubble

void GuidWin::SetGuidDialogState(bool isShow, int wIdx, Action action) {
    // While the bubble comes in, the mask takes every touch yet darkens nothing, so that no window the player opens in
    // that moment can cover the line or what it points at.
    SetMaskState(isShow);
    if (isShow) maskControl->Cover();
    // SetMaskState has just made the bubble clickable if it is leaving. It must take no clicks
    // while it slides, in either direction.
    btnDialog->interactable = false;
    // An earlier slide out that ran to its end would hide the bubble that is now coming in.
    dialogTween.Kill();
    isShow ? SlideBubbleIn(wIdx) : SlideBubbleOut();
    // Game time stands still for as long as the bubble is up.
    TimeController::isStop = isShow;
    if (!Tutorial::IsRestartGreeting()) SetDialogWords(wIdx);
    onClickCallBack = std::move(action);
}

void GuidWin::SlideBubbleIn(int wIdx) {
    Object& bubble = btnDialog->Self();
    bubble.Show();
    ComeToFront();
    if (bubble.IsShowing() && GameController::gameStart) AudioController::PlayUISoundEffect(AudioSound::UI_GuidBar);
    // Starts 1100 to the right of its resting place on each showing, even if it was still on
    // screen.
    bubble.anchoredPosition = kBubbleAwayAt;
    dialogTween =
        Animate().AnchoredMove(bubble, kBubbleAt, kBubbleSeconds).OnComplete([=, this] { OnBubbleArrived(wIdx); });
}

void GuidWin::SlideBubbleOut() {
    Object& bubble = btnDialog->Self();
    // Hidden only on arrival, so GetGuidDialogState can still report the bubble during the half
    // second of the slide.
    dialogTween =
        Animate().AnchoredMove(bubble, kBubbleAwayAt, kBubbleSeconds).OnComplete([&bubble] { bubble.Hide(); });
}

// Works from the line passed in and not from dialogIdx, which SetDialogWords may have turned into
// kWaiting by now.
void GuidWin::OnBubbleArrived(int wIdx) {
    SetMaskState(wIdx != kResearchDone);
    SetMaskRect(btnDialog->Find("imgsize"));
    // Must follow SetMaskState, which disables the bubble when it turns the mask on. The target
    // too is set after it, since turning the mask off resets the target.
    btnDialog->interactable = true;

    if (wIdx == kMakingStarted) FadeBackdrop(kBackdropFadeSeconds, kPictureFadeSeconds);
    if (wIdx == kMenuButton) UIController::FucBtnUnlocked(FucBtn::Menu);
}

void GuidWin::SetDialogWords(int wIdx) {
    // An index outside the list leaves the old text standing but is still recorded below.
    if (wIdx >= 0 && wIdx < LineCount()) textWords->Set(Tr(Dialogs[wIdx]));
    dialogIdx = wIdx;
    SetDialogIdxUnenable();
}

void GuidWin::SetDialogIdxUnenable() {
    // On a line that waits, the next click hides the bubble and does not go on to the following
    // line.
    if (Waits(dialogIdx)) dialogIdx = kWaiting;
}

void GuidWin::SetMaskState(bool isShow) const {
    maskControl->Self().SetActive(isShow);
    // Mask and bubble exclude each other here; a caller that wants both must enable the bubble
    // afterwards.
    btnDialog->interactable = !isShow;
    isShow ? ComeToFront() : maskControl->ResetTarget(0, 0);
}

void GuidWin::SetMaskRect(Object& target) const { maskControl->SetCurTarget(target); }

void GuidWin::ComeToFront() const {
    // Until then the title and the story cover the window.
    if (GameController::gameStart) Self().SetAsLastSibling();
}

void GuidWin::OnBubbleClick() {
    // Taken out first, because HideDialog below overwrites the stored callback with an empty one.
    const Action action = std::exchange(onClickCallBack, {});
    if (dialogIdx == kWaiting) {
        HideDialog();
    } else if (dialogIdx == kAwakening) {
        WakeUp();
    } else if (dialogIdx == kAskName) {
        LogInfo("起个名字");
        NameFieldState(true);
    } else if (dialogIdx + 1 < LineCount()) {
        ShowNextLine();
    } else {
        Finish();
    }
    // Runs last, so that a dialog the action opens is not hidden again by the branches above.
    if (action) action();
}

void GuidWin::ShowNextLine() {
    const int line = dialogIdx + 1;
    // The words change before the unlocks, which compare the local line because dialogIdx may have
    // become kWaiting.
    SetDialogWords(line);
    if (line == kIntroduction) btnDialog->Find<Text>("domuName").Set(Tr("渡姆"));
    if (line == kCreateButton) UIController::FucBtnUnlocked(FucBtn::Hatch);
    if (line == kStaffButton) UIController::FucBtnUnlocked(FucBtn::Summ);
    if (line == kCoinGrant) UIController::TopIconTween();
}

void GuidWin::WakeUp() {
    // Clicks are shut out for the 1.7 seconds of the blink; another one would still find
    // kAwakening and start it again.
    btnDialog->interactable = false;
    EyeBlinkEffect([this] {
        SetDialogWords(kAskName);
        btnDialog->interactable = true;
        blinkEffect->Status(false);
    });
}

void GuidWin::EyeBlinkEffect(Action action) const {
    // The overlay is switched on while the lids are shut, so its appearance goes unseen.
    myBlinkEffect->Blink(std::move(action), [this] { blinkEffect->Status(true); });
}

void GuidWin::EyeBlinkRevEffect(Action action) const { blinkEffect->BlinkRevStatus(true, std::move(action)); }

void GuidWin::Finish() {
    btnDialog->Self().Hide();
    Self().Hide();
    Ui().Hud().Uncover();

    // The reward depends on the current state, so it is paid before GuidAccomplished overwrites
    // that state.
    if (Tutorial::IsRestartGreeting()) {
        PayRestartGrant(Tutorial::State());
    } else {
        GameController::AddPrestige(kGraduationPrestige);
        GameController::AddDiamond(kGraduationDiamonds);
    }
    GuidAccomplished();
}

// ---- Naming

void GuidWin::OnNameClick() {
    const std::string name = nameField->Value();
    const auto askAgain = [this](const std::string& words) {
        textWords->Set(words);
        nameField->Focus();
    };
    // A name of spaces alone would greet nobody.
    if (IsBlank(name)) return askAgain(Tr("您的名字？魔神大人？"));
    // Seven UTF-16 units pass and eight are refused. A character outside the basic plane, such as
    // many emoji, counts as two.
    if (Utf16Length(name) > kLongestName) return askAgain(Tr("魔神大人，这么长的名字在伊瑞泽世界是用不了的哟！"));

    LogInfo("名字长度： {}", Utf16Length(name));
    NameFieldState(false);
}

void GuidWin::NameFieldState(bool isShow) {
    if (isShow) {
        // The bubble takes clicks again once the field has arrived, and dialogIdx is still
        // kAskName, so further clicks end up here and are ignored.
        if (std::exchange(isDoShow, true)) return;
        SetMaskState(true);
        SlideNameField(kNameFieldY, [this] { nameField->Focus(); });
        return;
    }
    // Read before the slide, so the name that is stored is the one just checked.
    const std::string name = nameField->Value();
    isDoShow = true;
    SlideNameField(kNameFieldAwayY, [this, name] {
        nameField->Self().Hide();
        // Set directly, since SetDialogWords would show the line without the name. The next click
        // goes on from kNamed.
        dialogIdx = kNamed;
        // The line is translated before the name goes in, so the lookup uses the text as listed.
        textWords->Set(ReplaceAll(Tr(Dialogs.at(kNamed)), "XXXX", name));
        isDoShow = false;
        SetMaskState(false);
        PlayerTable::SetPlayerNickName(name);
        GameController::playerNickName = name;
    });
}

void GuidWin::SlideNameField(float toY, Action then) {
    const auto setUsable = [this](bool isUsable) {
        nameField->Get<CanvasGroup>().interactable = isUsable;
        btnDialog->interactable = isUsable;
    };
    // Neither the field nor the bubble reacts while the field moves.
    setUsable(false);
    Object& field = nameField->Self();
    field.Show();
    // The copies keep both callbacks alive after this method returns. The horizontal position
    // stays as it is.
    Animate().AnchoredMove(field, {field.anchoredPosition.x, toY}, kNameFieldSeconds).OnComplete([=] {
        // Comes before the follow-up, which may focus the field and needs it usable, or set the
        // bubble's state itself.
        setUsable(true);
        then();
    });
}

}  // namespace fc

/*
 * Gives the player four kinds of feedback: a splash that leaves by itself, an animated hint, a tip
 * that asks or informs, and a label on the map. CommTip is one object that is hidden and reused.
 * Show finds it through Instance, ShowCommTip stores the DealType and lays out the parts for it,
 * and a button click runs through IsCommAgree to SomeThingTodo, which acts on the stored type. A
 * new Show therefore replaces the text, type and pending timer of the one before.
 */
#include "prototype/windows/tips.h"

#include "engine/scene/fields.h"
#include "engine/widgets/text.h"
#include "prototype/core/debug_helper.h"
#include "prototype/core/event_trigger_listener.h"
#include "prototype/windows/staff/sorcerers_window.h"
#include "prototype/windows/window_manager.h"

namespace fc::prototype {

Routine SplashWindow::Fade() {
    constexpr float kHoldSeconds = 1;
    constexpr float kFadeSeconds = 1.9f;

    co_await WaitSeconds(kHoldSeconds);
    Animate().Fade(Find<Graphic>("Bkg"), 0, kFadeSeconds).SetEase(Ease::Linear).SetUnscaled();
    // The tween is not awaited, so this wait keeps the window open until the fade is over, 1 + 1.9
    // seconds after the start.
    co_await WaitSeconds(kFadeSeconds);
    Close();
}

void TipWindow::OnCreate() {
    CloseOnClick("btnSure", "知道了!");
    BubbleShake(Find("Tips"));
    BubbleScale(Find("btnSure"));
}

void TipWindow::BubbleShake(Object& bubble) const {
    constexpr float kShakeSeconds = 10;
    Animate().ShakeScale(bubble, kShakeSeconds, {.strength = 1});
}

void TipWindow::BubbleScale(Object& button) const {
    constexpr float kPulseScale = 0.5f;
    constexpr float kPulseSeconds = 0.5f;
    Animate().Scale(button, kPulseScale, kPulseSeconds).SetEase(Ease::Linear).SetLoops(kForever, Loop::Yoyo);
}

void CommTip::OnCreate() {
    BecomeInstance();
    // Must be read before the first ShowCommTip, which moves the button and derives each later
    // place from this one.
    btnComfPos = Find("btnConfirm").anchoredPosition;
    OnClick(Find("btnConfirm"), [this] { IsCommAgree(true); });
    OnClick(Find("btnCancel"), [this] { IsCommAgree(false); });
    Self().Hide();
}

void CommTip::Show(std::string text, DealType type) {
    if (!Instance()) return;
    Instance()->CommTipText().Set(std::move(text));
    Instance()->ShowCommTip(type);
}

Text& CommTip::CommTipText() const { return Find<Text>("Text"); }

void CommTip::Refuse(std::string reason) {
    // Logged first because the next line moves the string away.
    DebugHelper::LogError("{}", reason);
    Show(std::move(reason), DealType::HatchStart);
}

void CommTip::ShowCommTip(DealType type) {
    constexpr float kSkillTipSeconds = 2.9f;

    dealType = type;
    const bool waitsForAnswer = type != DealType::SKill;
    Find("Blocker").SetActive(waitsForAnswer);
    Find("Lord").SetActive(waitsForAnswer);
    Find("Cheer").SetActive(!waitsForAnswer);
    Find("btnConfirm").SetActive(waitsForAnswer);
    // Only Fire shows two buttons, so only there does Confirm keep its own place; otherwise it is
    // centred at the same height, as from (-120, -80) to (0, -80).
    Find("btnConfirm").anchoredPosition = type == DealType::Fire ? btnComfPos : Vec2(0, btnComfPos.y);
    Find("btnCancel").SetActive(type == DealType::Fire);

    // A skill tip's timer may still be running; left alone, it would hide a question shown within
    // those 2.9 seconds.
    closing.Cancel();
    if (!waitsForAnswer) closing = After(kSkillTipSeconds, [this] { Self().Hide(); });
    Self().SetAsLastSibling();
    Self().Show();
}

void CommTip::IsCommAgree(bool agrees) const {
    isCommSure = agrees;
    // Hidden before the action runs, so that a tip raised by the action itself would not be hidden
    // again here.
    Self().Hide();
    if (agrees) SomeThingTodo();
}

void CommTip::SomeThingTodo() const {
    if (dealType == DealType::Hatch) WindowManager::Instance().OpenWindow(WindowID::SorcerersWindow);
    if (dealType != DealType::Fire) return;
    if (const auto row = Scene::FindComponent<SorcererItem>()) row->FireThisOne();
}

void TipsCrl::OnCreate() {
    BecomeInstance();
    Find("MapTip").Hide();
}

void TipsCrl::DeclareFields(Fields& fields) { fields("zoneInfo", zoneInfo); }

void TipsCrl::BlinkMapTip() {
    constexpr float kSeconds = 2;
    Find("MapTip").Show();
    After(kSeconds, [this] { Find("MapTip").Hide(); });
}

}  // namespace fc::prototype

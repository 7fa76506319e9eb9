/*
 * Writes the date and the balances into the bar's texts, and lets a changed balance run to its new
 * value over 0.8 seconds instead of jumping. The balance updates take the start of the run from
 * GameController and its end from their argument, so a run is visible only while the controller
 * still holds the old balance. They share one tween helper and differ in the writer they hand it.
 * The tutorial's grant is paid only after its pulse has ended.
 */
#include "screens/main/hud/top_win.h"

#include "engine/base/log.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "framework/tr.h"
#include "game/game_controller.h"
#include "screens/common/money_text.h"
#include "screens/main/tutorial/guid_win.h"
#include "screens/main/windows/ui_controller.h"

namespace fc {
namespace {

constexpr float kCountSeconds = 0.8f;

constexpr float kPulseSeconds = 0.5f;
constexpr float kPulseScale = 1.5f;
constexpr int kPulseLoops = 6;
constexpr float kGlowOutSeconds = 0.1f;

constexpr std::string_view kDiamondButton = "textDiamond/btnIAPStore";

void FomartMoneyText(int amount, Text& text) { text.Set(FormatMoney(amount)); }
void WritePlainly(int amount, Text& text) { text.Set(amount); }

// The layout's OnClick and the route from InitBtn both end here; the check keeps a second call
// from opening the window again.
void OpenDiamondPacks() {
    LogInfo("show the IAP items");
    if (!Ui().IsOpen(WindowType::IAPWindow)) Ui().OpenBehindShadow(WindowType::IAPWindow);
}

}  // namespace

void TopWin::DeclareFields(Fields& fields) { fields.Operation("OnClick", OpenDiamondPacks); }

Text& TopWin::TextYear() const { return Find<Text>("textYear"); }
Text& TopWin::TextMonth() const { return Find<Text>("textMonth"); }
Text& TopWin::TextWeek() const { return Find<Text>("textWeek"); }
Text& TopWin::TextMoney() const { return Find<Text>("textMoney"); }
Text& TopWin::TextPrestige() const { return Find<Text>("textP"); }
Text& TopWin::TextDiamond() const { return Find<Text>("textDiamond"); }

void TopWin::InitBtn() const { WhenClicked(kDiamondButton, OpenDiamondPacks); }

void TopWin::Init(GameDate date, int coin, int prestige, int diamond) {
    DateTextUpdate(date);
    FomartMoneyText(coin, TextMoney());
    FomartMoneyText(prestige, TextPrestige());
    WritePlainly(diamond, TextDiamond());
}

void TopWin::DateTextUpdate(GameDate date) {
    TextYear().Set(std::to_string(date.year) + Tr("年"));
    TextMonth().Set(std::to_string(date.month) + Tr("月"));
    TextWeek().Set(std::to_string(date.week) + Tr("周"));
}

// The action runs when the count has arrived, so it waits the full kCountSeconds even for a small
// change.
void TopWin::CostTextUpdate(int coin, Action action) {
    CountBalance(TextMoney(), GameController::curCoin, coin, FomartMoneyText).OnComplete(std::move(action));
}

void TopWin::PrestigeTextUpdate(int prestige) {
    LogError("-- curPrestige --{}", GameController::curPrestige);
    CountBalance(TextPrestige(), GameController::curPrestige, prestige, FomartMoneyText).OnComplete([=, this] {
        LogError("-{} --{}", prestige, TextPrestige().Value());
    });
}

void TopWin::DiamondTextUpdate(int diamond) {
    CountBalance(TextDiamond(), GameController::curDiamond, diamond, WritePlainly);
}

// `write` decides how the number looks at each step. From 100 to 201, part 0.5 gives 150.5 and
// shows 150, and part 1 gives exactly 201, as a double holds every int. The text is captured by
// reference and has to outlive the tween.
Tween TopWin::CountBalance(Text& text, int from, int to, void (*write)(int, Text&)) const {
    // A float cannot hold every balance, so the tween moves only the fraction.
    const auto show = [=, &text](float part) { write(FloorToInt(Lerp<double>(from, to, part)), text); };
    return Animate().Number(0, 1, kCountSeconds, show).SetEase(Ease::Linear);
}

void TopWin::CoinShakeAndBlinkUp(int coin) {
    auto& glow = Find<Image>("textMoney/img");
    Object& icon = Find("textMoney/Image");
    const Tween imgTween = Animate().Fade(glow, 1, kPulseSeconds).SetLoops(kForever, Loop::Yoyo);
    const auto pay = [=, this, &glow, &icon] {
        // The glow loops forever and would fight the fade-out below if it were not killed first.
        imgTween.Kill();
        icon.scale = Vec2(1);
        Animate().Fade(glow, 0, kGlowOutSeconds);
        GameController::AddCoin(coin, [] { GuidWin::SetGuidMaskState(false); });
    };
    Animate().Scale(icon, kPulseScale, kPulseSeconds).SetLoops(kPulseLoops, Loop::Yoyo).OnComplete(pay);
    // Set at once, so that the spotlight is on the coin while it pulses.
    GuidWin::SetGuidMaskRect(Find("textMoney/mask"));
}

void TopWin::EnableDiamondButton() const { Find<Button>(kDiamondButton).interactable = true; }

}  // namespace fc

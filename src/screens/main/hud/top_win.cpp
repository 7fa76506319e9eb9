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

std::string Plainly(int amount) { return std::to_string(amount); }

void OpenDiamondPacks() {
    LogInfo("show the IAP items");
    if (!Ui().IsOpen(WindowType::IAPWindow)) Ui().OpenBehindShadow(WindowType::IAPWindow);
}

}  // namespace

void TopWin::DeclareFields(Fields& fields) { fields.Operation("OnClick", OpenDiamondPacks); }

void TopWin::Init(GameDate date, int coin, int prestige, int diamond) {
    DateTextUpdate(date);
    Find<Text>("textMoney").Set(FormatMoney(coin));
    Find<Text>("textP").Set(FormatMoney(prestige));
    Find<Text>("textDiamond").Set(diamond);
}

void TopWin::DateTextUpdate(GameDate date) {
    Find<Text>("textYear").Set(std::to_string(date.year) + Tr("年"));
    Find<Text>("textMonth").Set(std::to_string(date.month) + Tr("月"));
    Find<Text>("textWeek").Set(std::to_string(date.week) + Tr("周"));
}

void TopWin::CostTextUpdate(int coin, Action action) {
    CountBalance("textMoney", GameController::curCoin, coin, FormatMoney).OnComplete(std::move(action));
}

void TopWin::PrestigeTextUpdate(int prestige) {
    CountBalance("textP", GameController::curPrestige, prestige, FormatMoney);
}

void TopWin::DiamondTextUpdate(int diamond) {
    CountBalance("textDiamond", GameController::curDiamond, diamond, Plainly);
}

Tween TopWin::CountBalance(std::string_view textName, int from, int to, std::string (*format)(int)) const {
    // A float cannot hold every balance, so the tween moves only the fraction.
    const auto show = [=, &text = Find<Text>(textName)](float part) {
        text.Set(format(FloorToInt(Lerp<double>(from, to, part))));
    };
    return Animate().Number(0, 1, kCountSeconds, show).SetEase(Ease::Linear);
}

void TopWin::CoinShakeAndBlinkUp(int coin) {
    auto& glow = Find<Image>("textMoney/img");
    Object& icon = Find("textMoney/Image");
    const Tween imgTween = Animate().Fade(glow, 1, kPulseSeconds).SetLoops(kForever, Loop::Yoyo);
    const auto pay = [=, this, &glow, &icon] {
        imgTween.Kill();
        icon.scale = Vec2(1);
        Animate().Fade(glow, 0, kGlowOutSeconds);
        GameController::AddCoin(coin, [] { GuidWin::SetGuidMaskState(false); });
    };
    Animate().Scale(icon, kPulseScale, kPulseSeconds).SetLoops(kPulseLoops, Loop::Yoyo).OnComplete(pay);
    GuidWin::SetGuidMaskRect(Find("textMoney/mask"));
}

void TopWin::EnableDiamondButton() const { Find<Button>("textDiamond/btnIAPStore").interactable = true; }

}  // namespace fc

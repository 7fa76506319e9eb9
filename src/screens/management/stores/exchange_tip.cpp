#include "screens/management/stores/exchange_tip.h"

#include <fmt/core.h>

#include "engine/scene/fields.h"
#include "engine/widgets/text.h"
#include "framework/tr.h"
#include "game/game_controller.h"
#include "screens/main/windows/ui_controller.h"

namespace fc {
namespace {

constexpr int kDiamondStep = 5;
constexpr int kCoinPerDiamond = 100;
constexpr int kPrestigePerDiamond = 10;

}  // namespace

void ExchangeTip::Open(ExchangeFor currency) {
    auto& tip = Ui().OpenWindow(WindowType::ExchangeTip)->Get<ExchangeTip>();
    tip.target = currency;
    tip.Find("imgCoin").SetActive(currency == ExchangeFor::Coin);
    tip.Find("imgWeiWang").SetActive(currency == ExchangeFor::Prestige);
    tip.SetDiamonds(kDiamondStep);
}

int ExchangeTip::Proceeds() const {
    return SaturatingMultiply(dNum, target == ExchangeFor::Coin ? kCoinPerDiamond : kPrestigePerDiamond);
}

void ExchangeTip::SetDiamonds(int diamonds) {
    dNum = diamonds;
    Find<Text>("textDiamondNum").Set(dNum);
    Find<Text>("textIntr")
        .Set(fmt::format("<color=#78BED6>{}</color>{}{}<color=#E08EBD>{}</color>{}", dNum, Tr("钻石"), Tr("兑换"),
                         Proceeds(), target == ExchangeFor::Coin ? Tr("金币") : Tr("威望")));
}

void ExchangeTip::Add() {
    if (dNum < GameController::curDiamond) SetDiamonds(dNum + kDiamondStep);
}

void ExchangeTip::Reduce() {
    if (dNum > kDiamondStep) SetDiamonds(dNum - kDiamondStep);
}

void ExchangeTip::Confirm() const {
    if (GameController::curDiamond < dNum) {
        Ui().ShowTips(Tr("魔神大人！您的钻石好像不够。"));
        return;
    }
    GameController::ReduceDiamond(dNum);
    if (target == ExchangeFor::Coin) {
        GameController::AddCoin(Proceeds());
    } else {
        GameController::AddPrestige(Proceeds());
    }
    Ui().CloseWindow(WindowType::ExchangeTip);
}

void ExchangeTip::DeclareFields(Fields& fields) {
    fields.Operation("Add", [this] { Add(); });
    fields.Operation("Reduce", [this] { Reduce(); });
    fields.Operation("Confirm", [this] { Confirm(); });
    fields.Operation("Cancel", [this] { Self().Hide(); });
}

}  // namespace fc

/*
 * Trades diamonds for coins or prestige. Open shows the window and Init resets the offer; Add and
 * Reduce change `dNum` in steps and redraw, and Confirm pays and closes. The layout reaches these
 * through the operations named in DeclareFields.
 */
#include "screens/management/stores/exchange_tip.h"

#include <fmt/core.h>

#include "engine/scene/fields.h"
#include "engine/widgets/text.h"
#include "framework/tr.h"
#include "game/game_controller.h"
#include "screens/main/windows/ui_controller.h"

namespace fc {
namespace {

// Both the step and the smallest offer, worth 500 coins or 50 prestige.
constexpr int kDiamondStep = 5;
constexpr int kCoinPerDiamond = 100;
constexpr int kPrestigePerDiamond = 10;

}  // namespace

void ExchangeTip::Open(Currency currency) {
    Ui().OpenWindow(WindowType::ExchangeTip)->Get<ExchangeTip>().Init(currency);
}

void ExchangeTip::Init(Currency currency) {
    target = currency;
    dNum = kDiamondStep;
    Find("imgCoin").SetActive(target == Currency::Coin);
    // A target other than Coin is shown and priced as prestige.
    Find("imgWeiWang").SetActive(target != Currency::Coin);
    UpdateInfo();
}

int ExchangeTip::Proceeds() const {
    return SaturatingMultiply(dNum, target == Currency::Coin ? kCoinPerDiamond : kPrestigePerDiamond);
}

void ExchangeTip::UpdateInfo() const {
    Find<Text>("textDiamondNum").Set(dNum);
    Find<Text>("textIntr")
        .Set(fmt::format("<color=#78BED6>{}</color>{}{}<color=#E08EBD>{}</color>{}", dNum, Tr("钻石"), Tr("兑换"),
                         Proceeds(), target == Currency::Coin ? Tr("金币") : Tr("威望")));
}

void ExchangeTip::Add() {
    if (dNum < GameController::curDiamond) dNum = SaturatingAdd(dNum, kDiamondStep);
    UpdateInfo();
}

void ExchangeTip::Reduce() {
    // From 10 the offer drops to 5 and stays there, so it can't reach zero.
    if (dNum > kDiamondStep) dNum -= kDiamondStep;
    UpdateInfo();
}

void ExchangeTip::Confirm() const {
    // Payment comes first: if it fails, nothing is earned and the window stays open.
    if (!Spend(Currency::Diamond, dNum, Tr("魔神大人！您的钻石好像不够。"))) return;
    Earn(target, Proceeds());
    Ui().CloseWindow(WindowType::ExchangeTip);
}

void ExchangeTip::DeclareFields(Fields& fields) {
    fields.Operation("Add", [this] { Add(); });
    fields.Operation("Reduce", [this] { Reduce(); });
    fields.Operation("Confirm", [this] { Confirm(); });
    fields.Operation("Cancel", [this] { Cancel(); });
}

}  // namespace fc

/*
 * Routes payments and earnings through one table that pairs each currency with its name, icon,
 * balance and wallet functions. Spending checks the balance before it touches the wallet, and a
 * refusal only shows a tip.
 */
#include "screens/management/paying.h"

#include "engine/resources.h"
#include "framework/ads/ads_component.h"
#include "framework/brennic_game.h"
#include "framework/tr.h"
#include "game/game_controller.h"
#include "screens/main/windows/ui_controller.h"

namespace fc {
namespace {

struct Purse {
    const char* name;
    const char* icon;
    // A reference to the live wallet, so each check sees the current balance without refreshing
    // the table.
    const int& balance;
    void (*reduce)(int);
    void (*add)(int);
    const char* refusal;
};

/// In the order of `Currency`.
const Purse kPurses[] = {
    {TrSource("金币"), "Icons/Currency/coin", GameController::curCoin, GameController::ReduceCoin,
     [](int amount) { GameController::AddCoin(amount); }, TrSource("魔神大人！您的金币不足以购买该物品！")},
    {TrSource("威望"), "Icons/Currency/prestige", GameController::curPrestige, GameController::ReducePrestige,
     GameController::AddPrestige, TrSource("威望不足")},
    {TrSource("钻石"), "Icons/Currency/diamond", GameController::curDiamond, GameController::ReduceDiamond,
     GameController::AddDiamond, TrSource("钻石不足")},
};

// The enum value is the index, so a new currency needs its purse at the same position.
const Purse& PurseOf(Currency currency) { return kPurses[static_cast<int>(currency)]; }

// A price equal to the balance is accepted: 200 from a purse of 200 leaves 0.
bool Take(Currency currency, int price) {
    const Purse& purse = PurseOf(currency);
    if (purse.balance < price) return false;
    purse.reduce(price);
    return true;
}

}  // namespace

std::string PriceText(Currency currency, int amount) { return std::to_string(amount) + Tr(PurseOf(currency).name); }

Sprite IconOf(Currency currency) { return Resources::GetSprite(PurseOf(currency).icon); }

bool Spend(Currency currency, int price) {
    if (Take(currency, price)) return true;
    // Only the diamond refusal passes true to ShowTips; coins and prestige pass false.
    const bool leadsToStore = currency == Currency::Diamond;
    Ui().ShowTips(leadsToStore, Tr(PurseOf(currency).refusal));
    return false;
}

bool Spend(Currency currency, int price, const std::string& refusal) {
    if (Take(currency, price)) return true;
    Ui().ShowTips(refusal);
    return false;
}

void Earn(Currency currency, int amount) { PurseOf(currency).add(amount); }

void EarnByVideo(const Component& owner, Currency currency, int gift, Action then) {
    // Captures by value, so the currency, gift and follow-up outlast this call.
    framework::BrennicGame::Ads->ShowRewardVideo(owner, [=](bool isEarned) {
        if (!isEarned) return;
        // The gift is paid first, so `then` already sees the new balance.
        Earn(currency, gift);
        then();
    });
}

}  // namespace fc

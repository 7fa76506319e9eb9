/*
 * Changes the player's balances, keeping three places in step: the table, the mirror in
 * GameController and the text on screen. Coins, prestige and diamonds are worked out from the
 * table's value, ratio points from their mirror. Reducing coins can also start the one rescue from
 * near bankruptcy, and wages are paid by that same route.
 */
#include "framework/tr.h"
#include "game/game_controller.h"
#include "game/ports/window_screens.h"
#include "game/rec_taked.h"
#include "game/rules/amounts.h"
#include "game/setting_keys.h"
#include "game/sound/audio_controller.h"
#include "game/staff/sorcerer_controller.h"
#include "platform/storage/stored_settings.h"
#include "tables/config_controller.h"

namespace fc {
namespace {

// Inclusive: a balance of 100 counts as nearly broke, 101 does not.
constexpr int kNearlyBroke = 100;
constexpr int kNestEgg = 5000;
constexpr float kNestEggDelay = 2;

// The top bar counts from the mirror, so each mirror changes last.
void StoreCoin(int balance, Action counted) {
    // The table is written whether or not the top bar exists. Without a bar, `counted` is dropped
    // and never runs.
    ConfigController::SetCurCoin(balance);
    if (const auto bar = FindScreen<TopBarScreen>()) bar->CostTextUpdate(balance, std::move(counted));
    GameController::curCoin = balance;
}

// Stores without checking the limit; SetRatioPoint does that for its callers.
void StoreRatioPoint(int points) {
    GameController::curRatioPoint = points;
    ConfigController::SetCurRatioPoint(points);
    if (const auto plan = FindScreen<PlanScreen>()) plan->SetRatioPointText(points);
}

}  // namespace

void GameController::SetCoin(int value) { StoreCoin(value, {}); }

void GameController::AddCoin(int value, Action action) {
    AudioController::PlayUISoundEffect(AudioSound::UI_Coins);
    StoreCoin(AddToBalance(ConfigController::GetCurCoin(), value), std::move(action));
}

void GameController::ReduceCoin(int value) {
    AudioController::PlayUISoundEffect(AudioSound::UI_Coins);
    SetCoin(SaturatingSubtract(ConfigController::GetCurCoin(), value));
    // SetCoin has already updated the mirror, so this judges the balance after the payment. It
    // needs a live instance, because the timer and the once-only flag belong to the component.
    if (curCoin <= kNearlyBroke) instance->OfferNestEgg();
}

/// Rescues a nearly broke player, once a scene load.
void GameController::OfferNestEgg() {
    // Income may arrive during the delay, so the balance is judged when the timer fires.
    After(kNestEggDelay, [this] {
        // Several payments in a row each start a timer. If two of them leave 90 and then 60 coins,
        // the first timer to fire pays the 5000 and sets the flag, and the second stops here.
        if (hasBeenCloseToBankruptcy || curCoin > kNearlyBroke) return;
        hasBeenCloseToBankruptcy = true;
        UIController->ShowTips(Tr("临破产的你不得不拿出自己仅有的5000块私房钱"));
        UIController->UpdateEventText(Tr("大魔王的私房钱：获得5000储备金"));
        AddCoin(kNestEgg);
    });
}

void GameController::SetPrestige(int value) {
    ConfigController::SetCurPrestige(value);
    if (const auto bar = FindScreen<TopBarScreen>()) bar->PrestigeTextUpdate(value);
    curPrestige = value;
}

void GameController::AddPrestige(int value) {
    AudioController::PlayUISoundEffect(AudioSound::UI_Prestige);
    SetPrestige(AddToBalance(ConfigController::GetCurPrestige(), value));
}

void GameController::ReducePrestige(int value) {
    AudioController::PlayUISoundEffect(AudioSound::UI_Prestige);
    SetPrestige(SaturatingSubtract(ConfigController::GetCurPrestige(), value));
}

void GameController::SetDiamond(int value) {
    ConfigController::SetCurDiamond(value);
    if (const auto bar = FindScreen<TopBarScreen>()) bar->DiamondTextUpdate(value);
    curDiamond = value;
}

void GameController::AddDiamond(int value) { SetDiamond(SaturatingAdd(ConfigController::GetCurDiamond(), value)); }

void GameController::ReduceDiamond(int value) {
    SetDiamond(SaturatingSubtract(ConfigController::GetCurDiamond(), value));
}

void GameController::SetRatioPoint(int points) {
    // A value above the limit is not cut down to it: with 6 points and a limit of 7, setting 9
    // stores 6 again.
    StoreRatioPoint(points <= curRatioPointLimt ? points : curRatioPoint);
}

void GameController::AddRatioPoint(int points) { SetRatioPoint(SaturatingAdd(curRatioPoint, points)); }

// Skips the limit check, which matters only for growth.
void GameController::ReduceRatioPoint(int points) { StoreRatioPoint(SaturatingSubtract(curRatioPoint, points)); }

void GameController::ReduceSalary() {
    // Saturates, so a huge wage bill stops at the largest integer instead of wrapping round to a
    // negative cost that would pay the player.
    const int cost = SaturatingMultiply(SorcererController::GetSummWageSum(), kMonthsPerPayDay);
    // Going through ReduceCoin means that a pay day leaving 100 coins or fewer offers the nest egg
    // too.
    ReduceCoin(cost);
    RecTaked::ReSalary(Tr("该季度结算工资") + std::to_string(cost) + Tr("金"));
    SorcererController::SetPreWageInTabel();
    platform::StoredSettings::DeleteKey(setting_keys::kSalary);
}

}  // namespace fc

/*
 * Rolls for the random rewards and hands them out through the tables, the wallet and the tips.
 * Most rolls share a pattern: a running chance kept in the controller grows by a fixed step with a
 * miss and falls to 0 once a reward is due. Ratio points pass through GrantRatioPoints, which
 * lifts the limit and the balance together.
 */
#include <utility>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "framework/tr.h"
#include "game/game_controller.h"
#include "game/ports/window_screens.h"
#include "game/staff/sorcerer_controller.h"
#include "tables/config_controller.h"

namespace fc {
namespace {

// Chances and their growth, in percent.
constexpr int kPersonalityGrowth = 10;
constexpr int kRaceGrowth = 5;
constexpr int kRaceGrowthForFallenZone = 30;
constexpr int kRatioPointGrowth = 5;
constexpr int kSecretGrowth = 15;
constexpr int kWeaknessShare = 30;
constexpr int kImpChance = 30;

/// A player with more free ratio points than this wins none by chance.
constexpr int kPlentyOfRatioPoints = 30;

// Gives 0 to 99, as the upper bound is excluded; OneOf relies on the same rule to stay inside its
// list.
int Roll() { return Random::Range(0, 100); }

/// A miss makes the next roll more likely.
bool RollGrowing(int& chance, int growth) {
    // The comparison includes equality, so a chance of 10 hits on 11 of the 100 rolls, and a
    // chance of 0 still hits on one.
    if (Roll() <= chance) return true;
    chance += growth;
    return false;
}

// The list must not be empty; both callers return before this if it is.
int OneOf(const std::vector<int>& ids) { return ids[Random::Range(0, static_cast<int>(ids.size()))]; }

// Rolls 0 to 50 give C, 51 to 75 give B and 76 to 90 give A. The remaining nine give S if the
// player has the Diablo, and otherwise fall back to C.
MraceLevel DrawRaceGrade() {
    constexpr std::pair<int, MraceLevel> kHighestRolls[] = {
        {50, MraceLevel::C}, {75, MraceLevel::B}, {90, MraceLevel::A}};
    const int roll = Roll();
    for (const auto& [highest, grade] : kHighestRolls) {
        if (roll <= highest) return grade;
    }
    return SorcererController::playerHasDiablo ? MraceLevel::S : MraceLevel::C;
}

bool GrantRatioPoints(int points) {
    // All or nothing: at a limit of 40, one point is granted and two are refused, as 42 passes the
    // maximum of 41.
    const int limit = SaturatingAdd(GameController::curRatioPointLimt, points);
    if (limit > GameController::kMaxRatioPoints) return false;
    // The limit has to rise before the points are added, since SetRatioPoint refuses a balance
    // above it.
    GameController::curRatioPointLimt = limit;
    ConfigController::SetCurRatioPointLimt(limit);
    GameController::AddRatioPoint(points);
    return true;
}

}  // namespace

void GameController::GetRandomMsp() {
    LogInfo("--- 概率解锁情绪 ---");
    if (!RollGrowing(rateNum, kPersonalityGrowth)) return;
    const std::vector<int> closed = ConfigController::GetMspUnAvLockedIdList(MspLevel::None);
    // With nothing left to open, the chance stays as it is, neither growing nor starting over.
    if (closed.empty()) return;

    const int id = OneOf(closed);
    ConfigController::AvailabledMspByIdx(id);
    LogInfo("-- 个性 --{}", id);
    UIController->ShowMspTips(Tr("魔神大人！有新的怪兽个性可以研究啦！"));
    rateNum = 0;
}

void GameController::GetRandomMrace(bool isTarBoom) {
    LogInfo("--- 概率解锁怪兽 ---");
    // The bonus is added before the roll and survives a miss: from 0, a fallen zone rolls at 30,
    // and a miss leaves 35.
    if (isTarBoom) rN += kRaceGrowthForFallenZone;
    if (!RollGrowing(rN, kRaceGrowth)) return;
    LogInfo("--- 概率解锁怪兽 ---2");
    const MraceLevel grade = DrawRaceGrade();
    LogInfo("-- GetRandomMRaceAvIdList --{}", NameOf(grade));
    const std::vector<int> closed = ConfigController::GetMRaceAvlockedIdList(grade);
    if (closed.empty()) return;

    const int id = OneOf(closed);
    ConfigController::AvaliableMraceByIdx(id);
    LogInfo("-- 种族 --{}", id);
    UIController->ShowMraceTips(ConfigController::GetMonsterRaceByIdx(id) + Tr("可以研究啦"));
    rN = 0;
}

int GameController::GetRandomRatioPoint() {
    // Returning before the roll also keeps the chance from growing while the player has plenty.
    if (curRatioPoint > kPlentyOfRatioPoints) return 0;
    LogInfo("--- GetRandomRatioPoint ---");
    if (!RollGrowing(rateN, kRatioPointGrowth)) return 0;
    rateN = 0;
    return GrantRatioPoints(1) ? 1 : 0;
}

int GameController::GetRatioPoint(int points) {
    if (!GrantRatioPoints(points)) return 0;
    if (const auto plan = FindScreen<PlanScreen>()) plan->SetTipState5(true);
    return points;
}

bool GameController::RandomUnlockDefMracesOrWeakness(const std::string& tar, int rate) {
    if (rate != 0) unlockRate = rate;
    // This comparison is strict, unlike RollGrowing, so a chance of 0 cannot hit. A given rate of
    // 40 that misses leaves 55 for the next call with rate 0.
    const bool isRevealed = Roll() < unlockRate;
    const bool isWeakness = Roll() < kWeaknessShare;
    if (!isRevealed) {
        unlockRate += kSecretGrowth;
        return false;
    }
    unlockRate = 0;
    return isWeakness ? ConfigController::SetTarZoneWeakVisUnlocks(tar)
                      : ConfigController::SetTarZoneDefVisUnlocks(tar);
}

void GameController::ShowAdsDemon() {
    if (!Tutorial::IsAccomplished()) return;
    // An imp never comes two weeks in a row.
    beShowed = !beShowed && Roll() < kImpChance;
    if (beShowed) UIController->ShowAdsDemon();
}

}  // namespace fc

/*
 * Decides and pays the yearly awards from a table with one row per award. Draw fills the list of
 * candidates, WinnerIndex compares them by the row's measure, and PayPrize books the prize and
 * saves it. TimesWon and WinningValue read back what PayPrize stored.
 */
#include "screens/management/award/awards.h"

#include <fmt/core.h>

#include "framework/tr.h"
#include "game/field/monstereak_controller.h"
#include "game/game_controller.h"
#include "tables/config_controller.h"

namespace fc {
namespace {

// The best monster and the win count are references, so the constant table still sees current
// values, and PayPrize can raise the count through it.
struct AwardRules {
    int MonstereakInfo::*measure;
    bool lowestWins;
    OtherPlayerInfo (*drawRival)();
    const std::optional<MonstereakInfo>& playersBest;
    int& timesWon;
    int coin;
    int prestige;
    const char* announcement;
};

/// In the order of `YrType`.
const AwardRules kRules[] = {
    {&MonstereakInfo::sumAttr, false, ConfigController::GetSumTopOtherPlayer, MonstereakController::mostSumInfo,
     GameController::count_mrjs, 3000, 100, TrSource("你获得了“末日巨兽”，")},
    {&MonstereakInfo::chr, false, ConfigController::GetChrTopOtherPlayer, MonstereakController::mostChrInfo,
     GameController::count_qgqc, 3000, 100, TrSource("你获得了“倾国倾城”，")},
    {&MonstereakInfo::killNum, true, ConfigController::GetKillLowOtherPlayer, MonstereakController::mostKillLowInfo,
     GameController::count_rbjf, 1000, 0, TrSource("你获得了“弱不禁风”，")},
    {&MonstereakInfo::killNum, false, ConfigController::GetKillTopOtherPlayer, MonstereakController::mostKillTopInfo,
     GameController::count_mstz, 5000, 200, TrSource("你获得了“灭世天灾”，")},
};

const AwardRules& RulesOf(YrType award) { return kRules[static_cast<int>(award)]; }

int& TopData(YrType award) { return GameController::yrTopData.at(static_cast<size_t>(award)); }

}  // namespace

AwardContest AwardContest::Draw(YrType award) {
    const AwardRules& rules = RulesOf(award);
    AwardContest contest{.award = award};
    for (int rival = 0; rival < kRivalsPerAward; ++rival) contest.candidates.push_back(rules.drawRival());
    // The player must come after all ten rivals, because IsWonByPlayer looks for index 10.
    if (rules.playersBest) contest.candidates.push_back({GameController::playerNickName, *rules.playersBest});
    return contest;
}

/// A tie for the highest value goes to the later entry, and one for the lowest to the earlier.
int AwardContest::WinnerIndex() const {
    const AwardRules& rules = RulesOf(award);
    const auto valueAt = [&](int index) { return candidates[index].monstereakInfo.*rules.measure; };
    int winner = 0;
    for (int index = 1; index < std::ssize(candidates); ++index) {
        const bool isLower = valueAt(index) < valueAt(winner);
        // On equal values isLower is false, so the later entry takes over when the highest wins.
        // The player, being last, thus wins a tie at 500 for the highest, but loses a tie at 3 for
        // the fewest kills.
        if (isLower == rules.lowestWins) winner = index;
    }
    return winner;
}

// Pays without asking who won, so call it only when IsWonByPlayer holds.
std::string AwardContest::PayPrize() const {
    const AwardRules& rules = RulesOf(award);
    GameController::AddCoin(rules.coin);
    if (rules.prestige > 0) GameController::AddPrestige(rules.prestige);
    rules.timesWon = SaturatingAdd(rules.timesWon, 1);
    TopData(award) = Winner().monstereakInfo.*rules.measure;
    // Saved after both the count and the winning value are updated.
    GameController::CupsSave();

    // An award without prestige, such as Frail, announces coins only.
    const std::string rest =
        rules.prestige > 0 ? fmt::format("{}{}{}", Tr("金币和"), rules.prestige, Tr("威望")) : Tr("金币");
    return fmt::format("{}{}{}{}\n", Tr(rules.announcement), Tr("奖励"), rules.coin, rest);
}

int TimesWon(YrType award) { return RulesOf(award).timesWon; }

int WinningValue(YrType award) { return TopData(award); }

}  // namespace fc

/// The four yearly awards: who competes for each, who wins and what the player gets for it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "tables/records.h"

namespace fc {

/// In the order of the ceremony.
inline constexpr std::array kAwards{YrType::Behemoth, YrType::GreatCharm, YrType::Frail, YrType::Cataclysm};
inline constexpr int kRivalsPerAward = 10;

/// One year's contest for one award.
struct AwardContest {
    YrType award = YrType::Behemoth;
    /// The rivals and, last, the player, who takes part only with a finished monster.
    std::vector<OtherPlayerInfo> candidates;

    /// Draws the rivals and enters the player's best monster.
    static AwardContest Draw(YrType award);

    /// The row of the award table.
    int Number() const { return static_cast<int>(award) + 1; }
    const OtherPlayerInfo& Winner() const { return candidates.at(WinnerIndex()); }
    bool IsWonByPlayer() const { return WinnerIndex() == kRivalsPerAward; }
    /// Pays the player, stores the cup and gives the line that announces the prize.
    std::string PayPrize() const;

private:
    int WinnerIndex() const;
};

int TimesWon(YrType award);
/// The value with which the player last won the award.
int WinningValue(YrType award);

}  // namespace fc

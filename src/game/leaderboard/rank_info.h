/// The records of the leaderboards. Their field names are the JSON keys on the wire.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fc {

struct MonsterRankInfo {
    int Hp = 0;
    int Atk = 0;
    int Def = 0;
    int Intell = 0;
    int Spd = 0;
    int Chr = 0;
    int Sum = 0;
};

struct SummonerRankInfo {
    int AbtMould = 0;
    int AbtSpiritAttach = 0;
    int AbtInitiation = 0;
    int AbtTraining = 0;
    int Sum = 0;
};

/// One player's entry.
struct Info {
    std::string PlayerId;
    std::string Name;
    int HatchNum = 0;
    fc::MonsterRankInfo MonsterRankInfo;
    fc::SummonerRankInfo SummonerRankInfo;
};

/// Leaves the best monster and summoner.
void InfoClear(Info& info);

/// The player's own entry and place.
struct playerSelfRankInfo {
    Info playerSelfInfo;
    /// From 1; 0 when not listed.
    int rankNum = 0;

    void SelfClear();
};

std::string WriteInfo(const Info& info);
/// None unless the text is a JSON array of entries. A member that is absent or null keeps its default.
std::optional<std::vector<Info>> ReadInfoList(std::string_view text);

/// Each stores the contender if its sum is at least that of the stored best, and gives the best.
MonsterRankInfo KeepBest(const MonsterRankInfo& contender);
SummonerRankInfo KeepBest(const SummonerRankInfo& contender);

}  // namespace fc

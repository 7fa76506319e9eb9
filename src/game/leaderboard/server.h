/// The client of the three online leaderboards. Its address is the build setting "LeaderboardUrl"; with none, every
/// request fails as if offline. The component outlives scene loads.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/leaderboard/rank_info.h"
#include "tables/enums.h"

namespace fc {

class Server : public Component {
public:
    static inline Handle<Server> instance;
    static inline std::string playerId;
    /// The player's entry in the board that arrived last.
    static inline playerSelfRankInfo playerSelfInfo;
    /// What `CheckPlayerInfo` was told.
    static inline std::string playerName;

    /// The base address, with no "/" at its end.
    static std::string URL();

    /// A board as it was last fetched, in rank order.
    static const std::vector<Info>& SortedList(RankType board);
    /// The player's entry in that board.
    static playerSelfRankInfo SelfIn(RankType board);

    static void UpdaLoadPlayerInfo(const std::string& name, int hatchNum, const MonsterRankInfo& monster,
                                   const SummonerRankInfo& summoner);

    /// Fetches a board; a failure keeps the old list. Either way `callback` runs on a later frame, if `owner` lives.
    static void GetRankInfo(RankType board, const Tracked& owner, Action callback);
    static void GetRankInfo_Hatch(const Tracked& owner, Action callback);
    static void GetRankInfo_MonsterAbt(const Tracked& owner, Action callback);
    static void GetRankInfo_SummonerAbt(const Tracked& owner, Action callback);

    /// Asks for the name that the server has under the player's id, and stores it.
    static void CheckPlayerInfo();
    /// Takes the device's own identifier for `mac`.
    void GetMac();

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    static void GetPlayerInfoSortedArray(const std::string& reply, RankType board);
    static void SortedArryClear(RankType board);
    static void SortedArryAdd(Info entry, RankType board);

    /// Null for a value that names no board.
    static std::vector<Info>* ListOf(RankType board);

    static inline std::vector<Info> _playerInfoSortedList_Hatch;
    static inline std::vector<Info> _playerInfoSortedList_MonsterAbt;
    static inline std::vector<Info> _playerInfoSortedList_SummonerAbt;

    /// The part of a new player id that tells two installations on one device apart.
    std::string mac;
};

}  // namespace fc

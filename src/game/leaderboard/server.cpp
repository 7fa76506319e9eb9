/*
 * Uploads the player's record and fetches ranked boards over HTTP, keeping the latest copy of each
 * in static lists. The first frame loads or creates the stored player id, which the requests send
 * and by which the player is found in a board. A fetch goes through one shared posting helper; its
 * reply is parsed, replaces the board's list and then refreshes the player's own entry, before the
 * caller's callback runs. Since lists, id and own entry are static, they can be read without a
 * component, but requests sent before the first frame carry an empty id.
 */
#include "game/leaderboard/server.h"

#include <array>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "framework/device/device.h"
#include "platform/device.h"
#include "platform/net/http.h"
#include "platform/storage/build_settings.h"
#include "platform/storage/stored_settings.h"

namespace fc {
namespace {

using platform::StoredSettings;
using platform::Transfer;

constexpr std::string_view kPlayerIdKey = "PlayerId";
constexpr std::string_view kUploadedKey = "UpLoaded";
constexpr std::string_view kPlayerNameKey = "PlayerName";

/// The desktop build does not look at the graphics device.
constexpr int kGraphicsDeviceId = 0;

/// By `RankType`.
constexpr std::array kBoardPaths{"/GetRankInfo_Hatch", "/GetRankInfo_MonsterAbt", "/GetRankInfo_SummonerAbt"};

/// `onReply` runs only for a request that succeeded, `onEnd` for any.
void Post(const char* path, const platform::Form& form, std::function<void(const std::string&)> onReply,
          Action onEnd = {}) {
    // With no base address the path is dropped too, so the URL is empty rather than a bare
    // "/CheckPlayerInfo".
    const std::string base = Server::URL();
    // The lambda copies the pointer `path`, not its text, and uses it after this function has
    // returned. Callers must therefore pass text that outlives the request, such as a string
    // literal.
    platform::Http::Post(base.empty() ? "" : base + path, form, [=](const Transfer& transfer) {
        if (transfer.Failed()) {
            LogWarning("{}: {}", path, transfer.error);
        } else {
            onReply(transfer.body);
        }
        // Runs after `onReply`, so a caller that reads a list here already sees the new entries.
        if (onEnd) onEnd();
    });
}

void LogEntry(const Info& entry) {
    constexpr std::string_view kRule = "--------------------- === ----------------------";
    LogInfo("{}", kRule);
    LogInfo("playerId : {}", entry.PlayerId);
    LogInfo("name : {}   hatchNum : {}", entry.Name, entry.HatchNum);
    LogInfo("monster hp : {}   monster atk : {}", entry.MonsterRankInfo.Hp, entry.MonsterRankInfo.Atk);
    LogInfo("summoner abtmould : {}", entry.SummonerRankInfo.AbtMould);
    LogInfo("{}", kRule);
}

}  // namespace

std::string Server::URL() { return platform::BuildSettings::GetString("LeaderboardUrl"); }

// The static results are emptied before the check for an existing instance, so a second component
// clears them as well before it destroys itself. Only the first one stays registered and survives
// scene loads.
void Server::OnCreate() {
    _playerInfoSortedList_Hatch = _playerInfoSortedList_MonsterAbt = _playerInfoSortedList_SummonerAbt = {};
    playerSelfInfo = {};
    if (instance) {
        Self().Destroy();
        return;
    }
    instance = this;
    Self().KeepAcrossScenes();
}

void Server::OnFirstFrame() {
    // The id is made once and then reused from the settings. On later runs this block is skipped,
    // so `mac` stays empty unless `GetMac` fills it; that does not change `playerId`.
    if (!StoredSettings::HasKey(kPlayerIdKey)) {
        const std::string deviceId = platform::DeviceId();
        mac = platform::NewGuid();
        LogInfo("deviceUniqueIdentifier : {}", deviceId);
        LogInfo("graphicsDeviceID : {}", kGraphicsDeviceId);
        LogInfo("Mac : {}", mac);
        StoredSettings::SetString(kPlayerIdKey, fmt::format("{}{}{}", deviceId, kGraphicsDeviceId, mac));
    }
    playerId = StoredSettings::GetString(kPlayerIdKey);
    LogInfo("playerId : {}", playerId);
}

std::vector<Info>* Server::ListOf(RankType board) {
    switch (board) {
        case RankType::HatchNum: return &_playerInfoSortedList_Hatch;
        case RankType::MonsterAbt: return &_playerInfoSortedList_MonsterAbt;
        case RankType::SummonerAbt: return &_playerInfoSortedList_SummonerAbt;
    }
    return nullptr;
}

// Gives a reference, not a copy: the next successful fetch of the same board changes what the
// caller sees. An unknown board gives a shared empty list, static so that the reference stays
// valid.
const std::vector<Info>& Server::SortedList(RankType board) {
    static const std::vector<Info> kNoEntries;
    const std::vector<Info>* list = ListOf(board);
    return list ? *list : kNoEntries;
}

void Server::SortedArryClear(RankType board) {
    if (std::vector<Info>* list = ListOf(board)) list->clear();
}

void Server::SortedArryAdd(Info entry, RankType board) {
    if (std::vector<Info>* list = ListOf(board)) list->push_back(std::move(entry));
}

playerSelfRankInfo Server::SelfIn(RankType board) {
    playerSelfRankInfo self;
    int rank = 0;
    // The place is the position in the list, so a match on the third entry gives rank 3. The loop
    // runs to the end, so if an id occurs twice the later entry wins; without a match the rank
    // stays 0.
    for (const Info& entry : SortedList(board)) {
        ++rank;
        if (entry.PlayerId == playerId) self = {entry, rank};
    }
    return self;
}

void Server::UpdaLoadPlayerInfo(const std::string& name, int hatchNum, const MonsterRankInfo& monster,
                                const SummonerRankInfo& summoner) {
    LogInfo("UpdaLoadPlayerInfo");
    const std::string entry = WriteInfo({playerId, name, hatchNum, monster, summoner});
    LogInfo("{}", entry);
    Post("/UpLoadPlayerInfo", {{"playerInfo", entry}},
         [](const std::string& reply) { LogInfo("Finished Uploading : {}", reply); });
}

void Server::GetRankInfo(RankType board, const Tracked& owner, Action callback) {
    // `at` throws for a value beyond the table, whereas `ListOf` answers such a value with null.
    // The views come from literals, so `data()` below is null-terminated and stays valid for the
    // whole request.
    const std::string_view path = kBoardPaths.at(static_cast<size_t>(board));
    LogInfo("{} Called", path.substr(1));
    Post(
        path.data(), {{"playerId", playerId}},
        [board](const std::string& reply) { GetPlayerInfoSortedArray(reply, board); },
        callback ? owner.WhileAlive(callback) : Action());
}

void Server::GetRankInfo_Hatch(const Tracked& owner, Action callback) {
    GetRankInfo(RankType::HatchNum, owner, std::move(callback));
}

void Server::GetRankInfo_MonsterAbt(const Tracked& owner, Action callback) {
    GetRankInfo(RankType::MonsterAbt, owner, std::move(callback));
}

void Server::GetRankInfo_SummonerAbt(const Tracked& owner, Action callback) {
    GetRankInfo(RankType::SummonerAbt, owner, std::move(callback));
}

// Parsing comes before clearing, so an unreadable reply leaves the old list and own entry
// untouched. An empty JSON array is a valid reply and does empty the board.
void Server::GetPlayerInfoSortedArray(const std::string& reply, RankType board) {
    std::optional<std::vector<Info>> entries = ReadInfoList(reply);
    if (!entries) {
        LogWarning("{}", Trim(reply).empty() ? "当前尚无玩家数据！" : "The leaderboard's reply is no list of entries");
        return;
    }
    SortedArryClear(board);
    for (Info& entry : *entries) {
        LogEntry(entry);
        SortedArryAdd(std::move(entry), board);
    }
    playerSelfInfo.SelfClear();
    if (const playerSelfRankInfo self = SelfIn(board); self.rankNum > 0) playerSelfInfo = self;
}

void Server::GetMac() { mac = framework::DeviceID::Get(); }

void Server::CheckPlayerInfo() {
    Post("/CheckPlayerInfo", {{"playerId", playerId}}, [](const std::string& reply) {
        LogInfo("CheckPlayerInfo : {}", reply);
        // A failed request never gets here, so being offline does not delete the uploaded mark. An
        // empty reply removes the mark but leaves `playerName` and the stored name as they were.
        if (reply.empty()) {
            StoredSettings::DeleteKey(kUploadedKey);
            return;
        }
        if (!StoredSettings::HasKey(kUploadedKey)) StoredSettings::SetInt(kUploadedKey, 1);
        playerName = reply;
        StoredSettings::SetString(kPlayerNameKey, reply);
    });
}

}  // namespace fc

/*
 * Turns ranking entries into JSON, reads lists of them back, and keeps the player's best records
 * in the stored settings. One column table for each record type drives all of this, tying a field
 * to its wire key and its setting key in a single place. The readers report bad data by throwing,
 * and ReadInfoList turns that into an empty optional.
 */
#include "game/leaderboard/rank_info.h"

#include <array>
#include <nlohmann/json.hpp>

#include "engine/base/math.h"
#include "platform/storage/stored_settings.h"

namespace fc {
namespace {

/// Uploads keep their keys in order. Replies are read unordered, which copes with any depth of nesting.
using OrderedJson = nlohmann::ordered_json;
using Json = nlohmann::json;
using platform::StoredSettings;

/// A number of a record, with its keys on the wire and in the stored settings.
template <class Record>
struct Column {
    // A pointer to member, so the same loop can read or write this field in whichever record it is
    // given.
    int Record::*field;
    const char* wireKey;
    const char* settingKey;
};

// The sum comes last in both.
constexpr std::array<Column<MonsterRankInfo>, 7> kMonsterColumns{{
    {&MonsterRankInfo::Hp, "Hp", "MonsterAbt_hp"},
    {&MonsterRankInfo::Atk, "Atk", "MonsterAbt_atk"},
    {&MonsterRankInfo::Def, "Def", "MonsterAbt_def"},
    {&MonsterRankInfo::Intell, "Intell", "MonsterAbt_intell"},
    {&MonsterRankInfo::Spd, "Spd", "MonsterAbt_spd"},
    {&MonsterRankInfo::Chr, "Chr", "MonsterAbt_chr"},
    {&MonsterRankInfo::Sum, "Sum", "MonsterAbt"},
}};
// KeepBestRecord takes the last column as the one to compare by, so a new ability goes above the
// sum.
constexpr std::array<Column<SummonerRankInfo>, 5> kSummonerColumns{{
    {&SummonerRankInfo::AbtMould, "AbtMould", "SummonerAbt_m"},
    {&SummonerRankInfo::AbtSpiritAttach, "AbtSpiritAttach", "SummonerAbt_s"},
    {&SummonerRankInfo::AbtInitiation, "AbtInitiation", "SummonerAbt_i"},
    {&SummonerRankInfo::AbtTraining, "AbtTraining", "SummonerAbt_t"},
    {&SummonerRankInfo::Sum, "Sum", "SummonerAbt"},
}};

OrderedJson WriteRecord(const auto& record, const auto& columns) {
    OrderedJson object;
    for (const auto& column : columns) object[column.wireKey] = record.*column.field;
    return object;
}

/// Null when absent or null. Like the readers below, it throws on a value of the wrong type.
const Json* Member(const Json& object, const char* key) {
    // Throws when the value is not an object, which covers list entries and nested records alike.
    const auto& members = object.get_ref<const Json::object_t&>();
    const auto member = members.find(key);
    return member == members.end() || member->second.is_null() ? nullptr : &member->second;
}

int ReadNumber(const Json& object, const char* key) {
    const Json* number = Member(object, key);
    // Reading as double accepts both 12 and 12.0 from the wire. An absent number counts as 0,
    // while one sent as text throws.
    return number ? ToInt(number->get<double>()) : 0;
}

std::string ReadText(const Json& object, const char* key) {
    const Json* text = Member(object, key);
    return text ? text->get<std::string>() : "";
}

template <class Record, size_t kCount>
Record ReadRecord(const Json* object, const std::array<Column<Record>, kCount>& columns) {
    Record record;
    // Member gives null for a missing nested record, so an entry without one is still accepted.
    if (!object) return record;
    for (const auto& column : columns) record.*column.field = ReadNumber(*object, column.wireKey);
    return record;
}

Info ReadInfo(const Json& entry) {
    // The values fill Info by position, so their order must follow the order of its members.
    return {ReadText(entry, "PlayerId"), ReadText(entry, "Name"), ReadNumber(entry, "HatchNum"),
            ReadRecord(Member(entry, "MonsterRankInfo"), kMonsterColumns),
            ReadRecord(Member(entry, "SummonerRankInfo"), kSummonerColumns)};
}

auto KeepBestRecord(auto record, const auto& columns) {
    // Without a stored sum the fallback is the contender's own, so the first record always wins,
    // even with a sum of 0. A tie also goes to the contender.
    const bool isBest = record.Sum >= StoredSettings::GetInt(columns.back().settingKey, record.Sum);
    for (const auto& column : columns) {
        if (isBest) StoredSettings::SetInt(column.settingKey, record.*column.field);
        // Reading back gives the standing record in either case. With 120 stored, a contender of
        // 110 writes nothing and comes back holding the stored abilities, so parts of two records
        // never mix.
        record.*column.field = StoredSettings::GetInt(column.settingKey);
    }
    return record;
}

}  // namespace

void InfoClear(Info& info) {
    info.PlayerId.clear();
    info.Name.clear();
    info.HatchNum = 0;
}

void playerSelfRankInfo::SelfClear() {
    InfoClear(playerSelfInfo);
    rankNum = 0;
}

std::string WriteInfo(const Info& info) {
    const OrderedJson object{{"PlayerId", info.PlayerId},
                             {"Name", info.Name},
                             {"HatchNum", info.HatchNum},
                             {"MonsterRankInfo", WriteRecord(info.MonsterRankInfo, kMonsterColumns)},
                             {"SummonerRankInfo", WriteRecord(info.SummonerRankInfo, kSummonerColumns)}};
    // Writes compact JSON and leaves non-ASCII text unescaped. The replace handler puts a
    // substitute character where a name holds invalid UTF-8; the default handler would throw.
    return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// One malformed entry rejects the whole reply. An empty array is a valid answer and gives an empty
// list, which callers can tell from a failure.
std::optional<std::vector<Info>> ReadInfoList(std::string_view text) {
    try {
        const Json reply = Json::parse(text);
        std::vector<Info> entries;
        for (const Json& entry : reply.get_ref<const Json::array_t&>()) entries.push_back(ReadInfo(entry));
        return entries;
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

MonsterRankInfo KeepBest(const MonsterRankInfo& contender) { return KeepBestRecord(contender, kMonsterColumns); }

SummonerRankInfo KeepBest(const SummonerRankInfo& contender) { return KeepBestRecord(contender, kSummonerColumns); }

}  // namespace fc

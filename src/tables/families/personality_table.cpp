/*
 * Answers questions about personalities and moves them through their research. Each lookup finds a
 * row by ID or by key, and the state tests and steps come from the `research` helpers, which the
 * races use too. A closed personality is opened by `AvailabledMspByIdx`, started by
 * `DoResearchMsp` and then counted down by repeated calls of `DoResearchMspSec`.
 */
#include "tables/families/personality_table.h"

#include "engine/base/log.h"
#include "tables/families/research.h"
#include "tables/table_store.h"

namespace fc {
namespace {

using Row = MspLockerConfig;

auto& personalities = TableStore::ConfigMspLockerMgr;

constexpr int kPricePerLevel = 100;

// `GetMspLevelByIdx` and `GetMspAvLockedByIdx` both log under this one label, so a log line alone
// does not tell which of them ran.
void TraceLookup(int idx) { LogInfo("-- GetMspLockedByIdx --{}", idx); }

// The row is tested before it is read; a lookup that found nothing gives the empty text.
std::string LevelName(const FoundRow<Row>& row) { return row ? NameOf(row->level) : std::string(); }

}  // namespace

int PersonalityTable::GetMspCount() { return personalities.Count(); }

std::string PersonalityTable::GetMspNameByMsp(std::string_view msp) {
    // An empty key stands for having no personality, so it gets a translated word instead of a
    // table lookup.
    return msp.empty() ? Tr("无") : personalities.ByKey(msp).Get(&Row::sizeName_cns);
}

MspLevel PersonalityTable::GetTureMspLevelByIdx(int idx) { return personalities.ById(idx).Get(&Row::level); }

MspLevel PersonalityTable::GetTureMspLevelByMsp(std::string_view msp) {
    return personalities.ByKey(msp).Get(&Row::level);
}

std::string PersonalityTable::GetMspLevelByIdx(int idx) {
    TraceLookup(idx);
    return LevelName(personalities.ById(idx));
}

std::string PersonalityTable::GetMspLevelAvLockedByIdx(int idx) { return GetMspLevelByIdx(idx); }
std::string PersonalityTable::GetMspLevelByName(std::string_view msp) { return LevelName(personalities.ByKey(msp)); }

int PersonalityTable::GetMspPrice(std::string_view msp) {
    const MspLevel level = GetTureMspLevelByMsp(msp);
    // The price is the grade's enum value times 100, so a grade with the value 3 costs 300. The
    // range test relies on the enum rising from `D` to `S`, and a grade outside it costs 0.
    return level >= MspLevel::D && level <= MspLevel::S ? static_cast<int>(level) * kPricePerLevel : 0;
}

int PersonalityTable::GetMspRePriceByIdx(int idx) { return personalities.ById(idx).Get(&Row::pricePrestige); }

int PersonalityTable::GetMspRePriceByName(std::string_view msp) {
    return personalities.ByKey(msp).Get(&Row::pricePrestige);
}

int PersonalityTable::GetMspUnlockedCount() { return research::UnlockedCount(personalities); }
std::vector<int> PersonalityTable::GetMspUnlockedIdList() { return personalities.PositionsWhere(research::IsUnlocked); }

std::vector<int> PersonalityTable::GetMspAvLockedIdList(MspLevel /*mspLevel*/) {
    return personalities.PositionsWhere(research::IsOpen);
}

std::vector<int> PersonalityTable::GetMspUnAvLockedIdList(MspLevel mspLevel) {
    return personalities.PositionsWhere([&](const Row& row) {
        return research::IsClosed(row) && (mspLevel == MspLevel::None || row.level == mspLevel);
    });
}

std::string PersonalityTable::GetMspUnlockedByIdx(int idx) {
    return research::KeyIf(personalities, idx, research::IsUnlocked);
}

std::string PersonalityTable::GetMspAvByIdx(int idx) {
    // Only the flag counts here, so an unlocked personality that has the flag gives its key too;
    // `GetMspAvLockedByIdx` leaves it out.
    return research::KeyIf(personalities, idx, [](const Row& row) { return row.isAvResearch; });
}

std::string PersonalityTable::GetMspAvLockedByIdx(int idx) {
    TraceLookup(idx);
    return research::KeyIf(personalities, idx, research::IsOpen);
}

void PersonalityTable::AvailabledMspByIdx(int idx) { personalities.ById(idx).Set(&Row::isAvResearch, true); }
// There is no test for a running research, so a second call begins the countdown again.
// `RaceTable::DoResearchMRaceByIdx` differs in this.
void PersonalityTable::DoResearchMsp(int idx) { personalities.ById(idx).Update(research::Start<Row>); }
void PersonalityTable::DoResearchMspSec() { research::CountDown(personalities); }
std::optional<std::vector<int>> PersonalityTable::GetAllMspDoResearchId() { return research::Running(personalities); }
bool PersonalityTable::IsDoResearchMsp(int idx) { return personalities.ById(idx).Get(&Row::isResearching); }
int PersonalityTable::GetMspResearchSec(int idx) { return personalities.ById(idx).Get(&Row::reSec); }

void PersonalityTable::UnlockMspByIdx(int idx) {
    personalities.ById(idx).Update([](Row& row) {
        // Has to run before the row is unlocked, while the old state can still be read. The first
        // unlock closes the research; unlocking a personality that is already unlocked leaves the
        // flag as it was.
        if (!row.isUnlocked) row.isAvResearch = false;
        research::SetUnlocked(row, true);
    });
}

void PersonalityTable::LockMspByIdx(int idx) {
    personalities.ById(idx).Update([](Row& row) { research::SetUnlocked(row, false); });
}

}  // namespace fc

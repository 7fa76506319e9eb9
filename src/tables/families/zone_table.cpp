/*
 * Reads and writes the zone rows in one shared table, which holds both the fixed data of a zone
 * and the player's progress in it. Most methods find a row by key or ID and get or set one column.
 * Population and progress mostly go through `Chosen`, which logs when no zone has been picked yet;
 * the other columns are mostly looked up directly. The lists of defences and weaknesses each have
 * a list of flags beside them, which `RevealNext` switches on one at a time.
 */
#include "tables/families/zone_table.h"

#include "engine/base/log.h"
#include "tables/table_store.h"

namespace fc {
namespace {

using Row = TatkingdomConfig;

auto& zones = TableStore::ConfigTarkingdomMgr;

constexpr std::string_view kCheckTheButton = "地区可能没有设置好 请检查对应Button！";

// Gives a `FoundRow` like any lookup does, so callers can chain `Get`, `Set` or `Update` without a
// branch of their own for a zone that was not chosen.
FoundRow<Row> Unset() {
    LogError("地区可能没有设置好 ！");
    return FoundRow<Row>(0);
}

/// The zone, for the operations that expect to be called before one is chosen.
FoundRow<Row> Chosen(std::string_view name) { return name.empty() ? Unset() : zones.ByKey(name); }
// Zone IDs start at 1, so 0 and below count as "not chosen" and never reach the table.
FoundRow<Row> Chosen(int id) { return id <= 0 ? Unset() : zones.ById(id); }

// Switches on the first flag that is still off, so entries are revealed in list order: {true,
// false, false} becomes {true, true, false}.
bool RevealNext(std::string_view name, std::vector<bool> Row::*column) {
    const auto zone = zones.ByKey(name);
    // A copy, so the row itself changes only through `Set` below.
    std::vector<bool> flags = zone.Get(column);
    const auto hidden = std::find(flags.begin(), flags.end(), false);
    // Also the way out for an empty list; nothing is written in either case.
    if (hidden == flags.end()) return false;
    *hidden = true;
    zone.Set(column, flags);
    return true;
}

}  // namespace

int ZoneTable::GetTarZoneCount() { return zones.Count(); }
int ZoneTable::GetTarZoneID(std::string_view name) { return zones.ByKey(name).Get(&Row::ID); }
int ZoneTable::GetTarZoneTableId(std::string_view name) { return GetTarZoneID(name); }

std::string ZoneTable::GetTarByTarkingdomId(int id) {
    // Only logs; the lookup below still runs with the same ID.
    if (id <= 0) LogError("地区可能没有设置好 请检查对应Button ！");
    return zones.ById(id).Get(&Row::NickName);
}

std::string ZoneTable::GetTarZoneNameByTarkingdomName(std::string_view name) {
    if (name.empty()) LogError("{}", kCheckTheButton);
    return zones.ByKey(name).Get(&Row::name_cns);
}

// Takes the last zone to be the one whose ID equals the number of rows, so 13 among 13. This holds
// as long as the IDs run from 1 without gaps. A name that no zone has gives false.
bool ZoneTable::IsTheFinalTar(std::string_view name) {
    const Row* row = zones.SearchByNickName(name);
    return row && row->ID == zones.Count();
}

TarkingdomInfo ZoneTable::GetTarZoneInfoByTarkingdomName(std::string_view name) {
    // The population comes from the method that checks the name, so an unknown or empty name is
    // logged there and the early return below needs no message of its own.
    TarkingdomInfo zone{.tarkingdomName = std::string(name), .population = GetTarZonePopulationByTarkingdomName(name)};
    const Row* row = zones.SearchByNickName(name);
    if (!row) return zone;

    zone.nextTar = row->nextTar;
    zone.populationStart = row->populationStart;
    zone.willUnlockedProcess = row->willUnlock;
    zone.unlockedProcess = row->unlockedProcess;
    zone.defineValue = row->defineValue;
    zone.defMracesName = row->defMracesName;
    zone.defMraces = row->defMraces;
    zone.defValues = row->defMraceValues;
    // The pairs of similar names hold different things: `defMracesVis` takes the list of texts and
    // `defVis` the list of flags. `weaknessVis` and `weakVis` are split in the same way.
    zone.defMracesVis = row->defMraceVisable;
    zone.defVis = row->defMraceUnlocks;
    zone.weaknessName = row->weaknessName;
    zone.weakness = row->weakness;
    zone.weakValues = row->weakValues;
    zone.weaknessVis = row->weaknessVisable;
    zone.weakVis = row->weaknessUnlocks;
    return zone;
}

int ZoneTable::GetTarZonePopulationByTarkingdomId(int id) {
    // The upper bound is the constant `kZoneCount`, not the table's row count: 13 is looked up,
    // while 14 is logged and gives `kNoRow`.
    if (id >= 1 && id <= kZoneCount) return zones.ById(id).Get(&Row::population);
    LogError("地区id错误：{}", id);
    return kNoRow;
}

int ZoneTable::GetTarZonePopulationByTarkingdomName(std::string_view name) {
    // An empty name is refused even if a row with an empty key were found. Unknown names are
    // logged here as well, whereas `Chosen` itself logs only for an empty one.
    if (const Row* row = zones.SearchByNickName(name); row && !name.empty()) return row->population;
    LogError("{}", kCheckTheButton);
    return kNoRow;
}

int ZoneTable::GetTarZonePopStartByTarkingdomName(std::string_view name) {
    return Chosen(name).Get(&Row::populationStart);
}

void ZoneTable::SetTarZonePopulationByTarkingdomName(std::string_view name, int population) {
    Chosen(name).Set(&Row::population, population);
}

void ZoneTable::SetTarZonePopulationById(int id, int population) { Chosen(id).Set(&Row::population, population); }

int ZoneTable::GetTarZoneUnlockedProcessByTarkingdomName(std::string_view name) {
    return Chosen(name).Get(&Row::unlockedProcess);
}

void ZoneTable::SetTarZoneUnlockedProcessByTarkingdomName(std::string_view name, int progress) {
    Chosen(name).Set(&Row::unlockedProcess, progress);
}

void ZoneTable::SetTarZoneUnlockedProcessById(int id, int progress) { Chosen(id).Set(&Row::unlockedProcess, progress); }

void ZoneTable::SetTarZonePopulationAndProcess(std::string_view name, int population, int progress) {
    // One `Update` covers both columns; two calls of `Set` would be two separate writes.
    Chosen(name).Update([&](Row& row) {
        row.population = population;
        row.unlockedProcess = progress;
    });
}

bool ZoneTable::GetTarZoneLockFlag(std::string_view name) { return zones.ByKey(name).Get(&Row::isUnlocked); }

bool ZoneTable::SetTarZoneLockFlag(std::string_view name, bool isUnlocked) {
    // The lookup is kept because it serves twice, for the write and for the answer whether there
    // was such a zone.
    const auto zone = zones.ByKey(name);
    zone.Set(&Row::isUnlocked, isUnlocked);
    return static_cast<bool>(zone);
}

int ZoneTable::GetTarZoneWillUnlocked(std::string_view name) { return zones.ByKey(name).Get(&Row::willUnlock); }
std::string ZoneTable::GetTarZoneNextTar(std::string_view name) { return zones.ByKey(name).Get(&Row::nextTar); }

int ZoneTable::GetTarZoneDefineValue(std::string_view name) { return zones.ByKey(name).Get(&Row::defineValue); }

void ZoneTable::SetTarZoneDefineValue(std::string_view name, int defence) {
    zones.ByKey(name).Set(&Row::defineValue, defence);
}

std::string ZoneTable::GetTarZoneDefMracesName(std::string_view name) {
    return zones.ByKey(name).Get(&Row::defMracesName);
}

const std::vector<std::string>& ZoneTable::GetTarZoneDefMraces(std::string_view name) {
    return zones.ByKey(name).Get(&Row::defMraces);
}

const std::vector<float>& ZoneTable::GetTarZoneDefValues(std::string_view name) {
    return zones.ByKey(name).Get(&Row::defMraceValues);
}

const std::vector<std::string>& ZoneTable::GetTarZoneDefMracesVis(std::string_view name) {
    return zones.ByKey(name).Get(&Row::defMraceVisable);
}

const std::vector<bool>& ZoneTable::GetTarZoneDefVisUnlocks(std::string_view name) {
    return zones.ByKey(name).Get(&Row::defMraceUnlocks);
}

// Replaces the whole list, so unlike the overload without a list it can also hide entries again.
void ZoneTable::SetTarZoneDefVisUnlocks(std::string_view name, const std::vector<bool>& unlocks) {
    zones.ByKey(name).Set(&Row::defMraceUnlocks, unlocks);
}

bool ZoneTable::SetTarZoneDefVisUnlocks(std::string_view name) { return RevealNext(name, &Row::defMraceUnlocks); }

std::string ZoneTable::GetTarZoneWeaknessName(std::string_view name) {
    return zones.ByKey(name).Get(&Row::weaknessName);
}

const std::vector<std::string>& ZoneTable::GetTarZoneWeakness(std::string_view name) {
    return zones.ByKey(name).Get(&Row::weakness);
}

const std::vector<float>& ZoneTable::GetTarZoneWeakValues(std::string_view name) {
    return zones.ByKey(name).Get(&Row::weakValues);
}

const std::vector<std::string>& ZoneTable::GetTarZoneWeakVis(std::string_view name) {
    return zones.ByKey(name).Get(&Row::weaknessVisable);
}

const std::vector<bool>& ZoneTable::GetTarZoneWeakVisUnlocks(std::string_view name) {
    return zones.ByKey(name).Get(&Row::weaknessUnlocks);
}

void ZoneTable::SetTarZoneWeakVisUnlocks(std::string_view name, const std::vector<bool>& unlocks) {
    zones.ByKey(name).Set(&Row::weaknessUnlocks, unlocks);
}

// Weaknesses have flags of their own, so revealing one leaves the defences as they are.
bool ZoneTable::SetTarZoneWeakVisUnlocks(std::string_view name) { return RevealNext(name, &Row::weaknessUnlocks); }

int ZoneTable::GetTarZoneBragTime(int id) { return zones.ById(id).Get(&Row::bragTime); }
int ZoneTable::GetTarZoneBragTime(std::string_view name) { return zones.ByKey(name).Get(&Row::bragTime); }
bool ZoneTable::GetTarZoneBragFlag(std::string_view name) { return zones.ByKey(name).Get(&Row::bragFlag); }
// Can only switch the flag on; no method of this class switches it off.
void ZoneTable::SetTarZoneBragFlag(std::string_view name) { zones.ByKey(name).Set(&Row::bragFlag, true); }

void ZoneTable::TarZoneInsertNewData() { zones.AppendToShippedFile(); }

}  // namespace fc

/*
 * Keeps the hired summoners as table rows and converts between a row and a `SummonerInfo`. Hiring
 * appends a row, hands its ID to the summoner and then goes through the same career write as an
 * update. Reading goes through `Restore`, which rebuilds the two skills from their stored grade
 * and ID. The ID in `idInSaveTable` is the link between both directions, so it has to be kept for
 * as long as the summoner may be updated.
 */
#include "tables/families/staff_table.h"

#include "engine/base/log.h"
#include "tables/families/stored_skills.h"
#include "tables/table_store.h"

namespace fc {
namespace {

using Row = PlayerSummConfig;

auto& staff = TableStore::ConfigPlayerSummMgr;

// Written only when the row is new, so a later update leaves name, sex and vocation as they were
// at hiring. `NickName` takes the name too, and it is the row's key, which lets `PlayerSummDelete`
// find a row by name.
void StoreIdentity(Row& row, const SummonerInfo& summoner) {
    row.NickName = row.firstName = summoner.name;
    row.sex = summoner.sex;
    row.vocationName = summoner.vocationName;
    row.vocationLevel = summoner.vocationLevel;
    row.summonerType = summoner.summonerType;
}

// The part that an update writes again. Some fields go by other names in the row, such as `curExp`
// as `expCur` and `levelUpPrice` as `levelCoin`; `Restore` has to keep the same pairs.
void StoreCareer(Row& row, const SummonerInfo& summoner) {
    row.abtMould = summoner.abtMould;
    row.abtSpiritAttach = summoner.abtSpiritAttach;
    row.abtInitiation = summoner.abtInitiation;
    row.abtTraining = summoner.abtTraining;
    row.wage = summoner.wage;
    row.exprange = summoner.exprange;
    row.levelCoin = summoner.levelUpPrice;
    row.expCur = summoner.curExp;
    row.summLevel = summoner.summLevel;
    StoreSkills(row, summoner.skill_A, summoner.skill_B);
}

SummonerInfo Restore(const Row& row) {
    return {.summonerType = row.summonerType,
            .name = row.firstName,
            .sex = row.sex,
            .vocationName = row.vocationName,
            .vocationLevel = row.vocationLevel,
            .summLevel = row.summLevel,
            .curExp = row.expCur,
            .abtMould = row.abtMould,
            .abtSpiritAttach = row.abtSpiritAttach,
            .abtInitiation = row.abtInitiation,
            .abtTraining = row.abtTraining,
            .skill_A = RestoreSkill(row.skillLevel_A, row.skillTableId_A),
            .skill_B = RestoreSkill(row.skillLevel_B, row.skillTableId_B),
            .wage = row.wage,
            .exprange = row.exprange,
            .levelUpPrice = row.levelCoin,
            .attributeup = row.attributeup,
            .idInSaveTable = row.ID};
}

void Dismiss(Row& row) { staff.Remove(row); }

}  // namespace

std::vector<SummonerInfo> StaffTable::GetAllPlayerSummInfo() {
    std::vector<SummonerInfo> summoners;
    for (const Row& row : staff.ConfigList) summoners.push_back(Restore(row));
    return summoners;
}

std::optional<SummonerInfo> StaffTable::GetOnePlayerSummInfo(int id) {
    const auto row = staff.ById(id);
    return row ? std::optional(Restore(*row)) : std::nullopt;
}

void StaffTable::PlayerSummInsert(SummonerInfo& summoner, bool isUpdate) {
    LogError("---  PlayerSummInsert ---{}", summoner.wage);
    if (!isUpdate) {
        Row& row = staff.Append();
        // Has to be set before the write below, which finds the row by this ID. The summoner is
        // taken by reference so that the caller gets the ID as well.
        summoner.idInSaveTable = row.ID;
        StoreIdentity(row, summoner);
    }
    // Serves both cases: a new summoner has just received its ID, and one that is updated carries
    // it from an earlier insert or from `Restore`.
    staff.ById(summoner.idInSaveTable).Update([&](Row& row) { StoreCareer(row, summoner); });
}

void StaffTable::PlayerSummDelete(int id) { staff.ById(id).Update(Dismiss); }
void StaffTable::PlayerSummDelete(std::string_view name) { staff.ByKey(name).Update(Dismiss); }

}  // namespace fc

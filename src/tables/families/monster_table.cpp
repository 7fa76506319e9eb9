/*
 * Keeps the player's monsters in one saved table, where rows flagged `isOnHatch` hold the making
 * and the others hold monsters in the field. Writing copies a struct into a row, either found or
 * appended, and then saves the whole table; `StorePlan` does the part that both kinds share.
 * Loading goes the other way through `Restore`, and splits the rows by the flag into the returned
 * list and `monstereakOnHatch`.
 */
#include "tables/families/monster_table.h"

#include "engine/base/log.h"
#include "tables/families/stored_skills.h"
#include "tables/table_store.h"

namespace fc {
namespace {

using Row = PlayerMonsterConfig;

auto& monsters = TableStore::ConfigPlayerMonsterMgr;

// Inserting a making searches here before it appends, which is what keeps the slot single.
Row* FindSlot() {
    return monsters.Search([](const Row& row) { return row.isOnHatch; });
}

// The flag is tested along with the ID, so that a field monster can never overwrite or remove the
// making.
Row* FindRow(const FieldMonsterInfo& monster) {
    return monsters.Search([&](const Row& row) { return !row.isOnHatch && row.ID == monster.idInSaveTable; });
}

// Leaves out `curHp`, which the two kinds of row use differently; each caller sets it afterwards.
void StorePlan(Row& row, const MonstereakInfo& monster) {
    row.race = monster.kind;
    row.sp = monster.sp;
    row.tar = monster.tar;
    row.hp = monster.hp;
    row.atk = monster.atk;
    row.def = monster.def;
    row.intell = monster.intell;
    row.spd = monster.spd;
    row.chr = monster.chr;
    row.strengthenId = monster.strengthenId;
    StoreSkills(row, monster.skillInfo_A, monster.skillInfo_B);
}

void StoreInField(Row& row, FieldMonsterInfo& monster) {
    // An appended row brings its own ID. The caller's monster must take it, or a later update or
    // delete would not find the row.
    monster.idInSaveTable = row.ID;
    StorePlan(row, monster);
    row.NickName = monster.monsName;
    row.imgIdx = monster.imgIdx;
    row.curHp = monster.curHp;
    row.aliveWeeks = monster.aliveWeeks;
    row.curKillNum = monster.curKillNum;
    row.birth = monster.birth;
    row.skillReword_C = monster.skillReword_C;
    row.skillReword_P = monster.skillReword_P;
    row.hasSkillReborn = monster.hasSkillReborn;
    row.skillRebornValue = monster.skillRebornValue;
    row.isConfirmed = monster.isConfirmed;
    row.raisedHp = monster.raisedHp;
}

// In the slot, `curHp` holds the progress of the making: a slot row with 30 there gives a
// `processValue` of 30, while a field row with 30 hit points gives 0.
MonstereakInfo Restore(const Row& row) {
    // The size is not stored: every plan is of the middle one.
    return {.monsName = row.NickName,
            .size = Msize::Mid,
            .kind = row.race,
            .sp = row.sp,
            .tar = row.tar,
            .hp = row.hp,
            .atk = row.atk,
            .def = row.def,
            .intell = row.intell,
            .spd = row.spd,
            .chr = row.chr,
            .curHp = row.curHp,
            .imgIdx = row.imgIdx,
            .aliveWeeks = row.aliveWeeks,
            .curKillNum = row.curKillNum,
            .skillInfo_A = RestoreSkill(row.skillLevel_A, row.skillTableId_A),
            .skillInfo_B = RestoreSkill(row.skillLevel_B, row.skillTableId_B),
            .processValue = row.isOnHatch ? row.curHp : 0,
            .birth = row.birth,
            .strengthenId = row.strengthenId};
}

FieldMonsterInfo RestoreInField(const Row& row) {
    // These values are matched by position, so their order must follow the fields of
    // `FieldMonsterInfo`.
    return {Restore(row),         row.ID,          row.skillReword_C, row.skillReword_P, row.hasSkillReborn,
            row.skillRebornValue, row.isConfirmed, row.raisedHp};
}

/// Gives false if there is no slot.
bool DropSlot() {
    // Does not save, so that a caller can make further changes before the one write.
    const Row* slot = FindSlot();
    if (!slot) return false;
    monsters.Remove(*slot);
    MonsterTable::monstereakOnHatch.reset();
    return true;
}

}  // namespace

std::vector<FieldMonsterInfo> MonsterTable::GetAllPlayerMonsterInfo() {
    // Cleared first, because a table without a slot would otherwise leave the making of an earlier
    // load in place.
    monstereakOnHatch.reset();
    std::vector<FieldMonsterInfo> inField;
    for (const Row& row : monsters.ConfigList) {
        if (row.isOnHatch) {
            monstereakOnHatch = Restore(row);
        } else {
            inField.push_back(RestoreInField(row));
        }
    }
    return inField;
}

int MonsterTable::GetAllPlayerMonsterCount() { return monsters.Count(); }

void MonsterTable::PlayerMonsterInsert(const MonstereakInfo& making) {
    LogInfo("-- PlayerMonsterInsert --1");
    Row* slot = FindSlot();
    if (!slot) {
        LogInfo("-- PlayerMonsterInsert --2");
        slot = &monsters.Append();
        // Name and flag are set only when the slot is created. `StorePlan` writes neither, so
        // later updates keep them.
        slot->NickName = "hatchone";
        slot->isOnHatch = true;
    }
    StorePlan(*slot, making);
    slot->curHp = making.processValue;
    monsters.Save();
}

void MonsterTable::PlayerMonsterDelete() {
    if (DropSlot()) monsters.Save();
}

void MonsterTable::PlayerMonsterInsert(FieldMonsterInfo& monster, bool isUpdate) {
    // With no row found, an update falls through to the append below, and the monster's ID changes
    // to that of the new row.
    Row* row = isUpdate ? FindRow(monster) : nullptr;
    StoreInField(row ? *row : monsters.Append(), monster);
    monsters.Save();
}

void MonsterTable::PlayerMonsterFinishMaking(FieldMonsterInfo& monster) {
    // Only removes the slot in memory; the save inside the insert writes both changes together.
    DropSlot();
    PlayerMonsterInsert(monster, true);
}

void MonsterTable::PlayerMonsterDelete(FieldMonsterInfo& monster) {
    // The search needs the ID, so it comes before the ID is cleared. The ID is cleared even when
    // no row is found.
    const Row* row = FindRow(monster);
    monster.idInSaveTable = 0;
    if (!row) return;
    monsters.Remove(*row);
    monsters.Save();
}

}  // namespace fc

/*
 * Answers what each side of an encounter says and how it changes the odds of an escape, from one
 * table for monsters and one for heroes. Monster rows are found by race and hero rows by nickname.
 * GetWEncounter_WarriorNickName draws the nickname that the other hero getters then take as their
 * key, so it comes first and its result has to be kept for the whole encounter.
 */
#include "tables/families/encounter_tables.h"

#include "tables/random_draws.h"
#include "tables/table_store.h"

namespace fc {
namespace {

using Moves = EncounterMovesConfig;

// The rows of both tables share the three move fields of EncounterMovesConfig, so one set of
// member pointers reads either side.
auto& monsters = TableStore::ConfigMEncounterMgr;
auto& heroes = TableStore::ConfigWEncounterMgr;

}  // namespace

std::string EncounterTables::GetMEncounterName_ShiTou(std::string_view mrace) {
    return monsters.ByKey(mrace).Get(&Moves::shitou);
}

std::string EncounterTables::GetMEcounterName_JianDao(std::string_view mrace) {
    return monsters.ByKey(mrace).Get(&Moves::jiandao);
}

std::string EncounterTables::GetMEcounterName_Buu(std::string_view mrace) {
    return monsters.ByKey(mrace).Get(&Moves::buu);
}

float EncounterTables::GetMEcounterName_EspRate(std::string_view mrace) {
    return monsters.ByKey(mrace).Get(&MEncounterConfig::esprate);
}

std::string EncounterTables::GetWEncounter_WarriorNickName() {
    // Draws a position in the list and not an ID, so the IDs may have gaps.
    return heroes.AtPosition(DrawPosition(heroes.ConfigList.size())).Get(&IModel::NickName);
}

int EncounterTables::GetWEncounter_WarriorID(std::string_view nickname) {
    return heroes.ByKey(nickname).Get(&IModel::ID);
}

// Each call draws again, so a caller that shows the name more than once must hold on to it.
std::string EncounterTables::GetWEncounter_WarriorName(std::string_view nickname) {
    return DrawLine(heroes.ByKey(nickname).Get(&WEncounterConfig::nameList));
}

std::string EncounterTables::GetWEncounterName_ShiTou(std::string_view nickname) {
    return heroes.ByKey(nickname).Get(&Moves::shitou);
}

std::string EncounterTables::GetWEcounterName_JianDao(std::string_view nickname) {
    return heroes.ByKey(nickname).Get(&Moves::jiandao);
}

std::string EncounterTables::GetWEcounterName_Buu(std::string_view nickname) {
    return heroes.ByKey(nickname).Get(&Moves::buu);
}

float EncounterTables::GetWEcounterName_Espex(std::string_view nickname) {
    return heroes.ByKey(nickname).Get(&WEncounterConfig::espex);
}

}  // namespace fc

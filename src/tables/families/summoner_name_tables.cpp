/*
 * Draws and looks up summoner names in two tables of the same row type, one male and one female.
 * The helpers take the table as a parameter, so the public methods differ only in the table they
 * pass, and a change to a helper affects both sexes.
 */
#include "tables/families/summoner_name_tables.h"

#include "engine/base/log.h"
#include "tables/random_draws.h"
#include "tables/table_store.h"

namespace fc {
namespace {

using NameTable = StoredTable<SummNameConfig>;

NameTable& maleNames = TableStore::ConfigSummNameMgr;
NameTable& femaleNames = TableStore::ConfigSummonerNameFemaleMgr;

std::string FirstName(NameTable& names, int idx) { return names.Guarded(idx).Get(&SummNameConfig::firstName); }
std::string LastName(NameTable& names, int idx) { return names.Guarded(idx).Get(&SummNameConfig::lastName); }

// Draws a position and not an index, since `FirstName` looks the row up by a guarded `idx`.
std::string DrawFirstName(NameTable& names) { return FirstName(names, DrawPosition(names.ConfigList.size())); }

std::string DrawLastName(NameTable& names) {
    // Without at least one row that has a last name, the loop below would never end. This also
    // covers an empty table.
    if (!names.Search([](const SummNameConfig& row) { return !row.lastName.empty(); })) {
        LogError("{} has no last name.", names.shippedName);
        return {};
    }
    // Starts empty so that the loop draws at least once. Rows without a last name are drawn again:
    // if only 2 of 5 rows have one, the result is one of those 2.
    std::string lastName;
    while (lastName.empty()) lastName = names.ConfigList[DrawIndex(names.ConfigList.size())].lastName;
    return lastName;
}

std::string DrawName(NameTable& names) {
    // Kept in a variable so that the first name is drawn before the last; the operands of a single
    // `+` would have no fixed order. The two draws are independent, so both can hit the same row.
    // If the table has no last name, the result is the first name alone.
    const std::string firstName = DrawFirstName(names);
    return firstName + DrawLastName(names);
}

}  // namespace

int SummonerNameTables::GetNameCumCount() { return maleNames.Count(); }
std::string SummonerNameTables::GetFirstNameByIndex(int idx) { return FirstName(maleNames, idx); }
std::string SummonerNameTables::GetLastNameByIndex(int idx) { return LastName(maleNames, idx); }
std::string SummonerNameTables::GetOneRandomFirstName() { return DrawFirstName(maleNames); }
std::string SummonerNameTables::GetOneRandomLastName() { return DrawLastName(maleNames); }
std::string SummonerNameTables::GetOneRandomSummonerName() { return DrawName(maleNames); }

int SummonerNameTables::GetNameFemaleCumCount() { return femaleNames.Count(); }
std::string SummonerNameTables::GetFirstNameFemaleByIndex(int idx) { return FirstName(femaleNames, idx); }
std::string SummonerNameTables::GetLastNameFemaleByIndex(int idx) { return LastName(femaleNames, idx); }
std::string SummonerNameTables::GetOneRandomFirstNameFemale() { return DrawFirstName(femaleNames); }
std::string SummonerNameTables::GetOneRandomLastNameFemale() { return DrawLastName(femaleNames); }
std::string SummonerNameTables::GetOneRandomSummonerNameFemale() { return DrawName(femaleNames); }

}  // namespace fc

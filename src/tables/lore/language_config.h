/// The names of races, gifts, personalities and zones in Chinese and English, and the races' picture folders.
/// An `id` is a list position from 0, and a search that finds nothing gives -1. Only `Cn` and `En` have names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tables/enums.h"
#include "tables/library/fields.h"

namespace fc {

// One zone with its texts in both languages. The id that LanguageConfig's lookups take is the
// entry's place in `monsTarConfigList`, not `monsTarId`, so reordering that list changes what an
// id means.
struct MonsTarConfig {
    int monsTarId = 0;
    // The zone's key, the same in both languages; `GetMonsTarIdByTar` searches it and
    // `GetMonsTarById` returns it.
    std::string monsTar;
    std::string monsTarName_Cn;
    std::string monsTarName_En;
    std::string monsTarDefName_Cn;
    std::string monsTarDefName_En;
    std::vector<std::string> monsTarDefVis_Cn;
    std::vector<std::string> monsTarDefVis_En;

    FC_FIELDS(monsTarId, monsTar, monsTarName_Cn, monsTarName_En, monsTarDefName_Cn, monsTarDefName_En,
              monsTarDefVis_Cn, monsTarDefVis_En)
};

// Lists tied together by position. A place found in `monsRaceList` is used to read both race name
// lists, and one found in `monsSpList` both personality name lists, so related lists must keep the
// same order. Where a name list is shorter than its partner, ids past its end give a logged empty
// text.
struct LanguageConfig {
    std::string title;
    std::vector<int> monsRaceIdList;
    /// The folder of each race's pictures, in the order of the race table.
    std::vector<std::string> monsRaceList;
    std::vector<std::string> monsRaceNameList_Cn;
    // Indexed by the number of an `Mgift`, so the order must follow that enum, as in the English
    // list.
    std::vector<std::string> monsGiftList_Cn;
    std::vector<std::string> monsRaceNameList_En;
    std::vector<std::string> monsGiftList_En;
    std::vector<int> monsSpIdList;
    std::vector<std::string> monsSpList;
    std::vector<std::string> monsSpNameList_Cn;
    std::vector<std::string> monsSpNameList_En;
    std::vector<MonsTarConfig> monsTarConfigList;

    FC_FIELDS(title, monsRaceIdList, monsRaceList, monsRaceNameList_Cn, monsGiftList_Cn, monsRaceNameList_En,
              monsGiftList_En, monsSpIdList, monsSpList, monsSpNameList_Cn, monsSpNameList_En, monsTarConfigList)

    /// The picture folder of a race, by its row ID.
    std::string RaceFolder(int raceId) const;

    // Part of a folder name is enough, and the first match wins. The result counts from 0 while
    // `RaceFolder` counts from 1: a match at 2 belongs to `RaceFolder(3)`.
    int GetMonsRaceIdByRace(std::string_view race) const;
    // Takes the position that `GetMonsRaceIdByRace` gives, not a row ID.
    std::string GetMonsRaceNameById(int id, LanguageType language) const;
    std::string GetMonsRaceNameById_Cn(int id) const { return GetMonsRaceNameById(id, LanguageType::Cn); }
    std::string GetMonsRaceNameById_En(int id) const { return GetMonsRaceNameById(id, LanguageType::En); }

    std::string GetMonsGiftName(Mgift gift, LanguageType language) const;
    std::string GetMonsGiftName_Cn(Mgift gift) const { return GetMonsGiftName(gift, LanguageType::Cn); }
    std::string GetMonsGiftName_En(Mgift gift) const { return GetMonsGiftName(gift, LanguageType::En); }

    int GetMonsSpIdByMsp(std::string_view msp) const;
    // An id outside the list is logged and gives the empty text.
    std::string GetMonsSpNameById(int id, LanguageType language) const;
    std::string GetMonsSpNameById_Cn(int id) const { return GetMonsSpNameById(id, LanguageType::Cn); }
    std::string GetMonsSpNameById_En(int id) const { return GetMonsSpNameById(id, LanguageType::En); }

    int GetMonsTarIdByTar(std::string_view tar) const;
    // Searches the names of the given language alone, so a Chinese name is not looked for in the
    // English ones.
    int GetMonsTarIdByTarName(std::string_view tarName, LanguageType language) const;
    std::string GetMonsTarById(int id) const;
    // The zone is looked up before the language is considered, so a bad id is logged even for a
    // language without names.
    std::string GetMonsTarNameById(int id, LanguageType language) const;
    std::string GetMonsTarNameById_Cn(int id) const { return GetMonsTarNameById(id, LanguageType::Cn); }
    std::string GetMonsTarNameById_En(int id) const { return GetMonsTarNameById(id, LanguageType::En); }
    std::string GetMonsTarDefNameById(int id, LanguageType language) const;
    std::string GetMonsTarDefNameById_Cn(int id) const { return GetMonsTarDefNameById(id, LanguageType::Cn); }
    std::string GetMonsTarDefNameById_En(int id) const { return GetMonsTarDefNameById(id, LanguageType::En); }
    // Gives a copy of the whole list; it is empty for a bad id or a language without texts.
    std::vector<std::string> GetMonsTarDefVisById(int id, LanguageType language) const;
};

}  // namespace fc

/*
 * Answers name lookups over the loaded lists in two directions. Searches turn a key or a name into
 * a list position, and getters turn a position back into text in the language asked for. Both rest
 * on the small helpers below, so the -1 of a failed search can go straight into a getter, which
 * logs it and returns an empty value. The lists themselves are only read.
 */
#include "tables/lore/language_config.h"

#include <algorithm>
#include <functional>

#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace fc {
namespace {

// Returns a copy, so that a bad id can yield a blank entry. The -1 of a failed search ends here
// too.
template <class Entry>
Entry EntryAt(const std::vector<Entry>& entries, int id) {
    if (id >= 0 && id < std::ssize(entries)) return entries[id];
    LogError("A name list has no entry {}.", id);
    return {};
}

// Any language but Cn and En gives a value-initialised result: an empty text, an empty list or,
// for member pointers, null.
template <class Value>
Value InLanguage(LanguageType language, const Value& chinese, const Value& english) {
    return language == LanguageType::Cn ? chinese : language == LanguageType::En ? english : Value();
}

// Cnt leaves before the lookup and so logs nothing; any other value but Cn reads the English list.
std::string NameAt(int id, LanguageType language, const std::vector<std::string>& chinese,
                   const std::vector<std::string>& english) {
    if (language == LanguageType::Cnt) return {};
    return EntryAt(language == LanguageType::Cn ? chinese : english, id);
}

/// The position of the first entry whose text contains `piece`.
template <class Entry, class TextOfEntry = std::identity>
int Find(const std::vector<Entry>& entries, std::string_view piece, TextOfEntry text = {}) {
    // A match inside a longer text counts, so list order decides: with "ab" before "b", a search
    // for "b" gives 0.
    const auto found = std::ranges::find_if(
        entries, [&](std::string_view entry) { return Contains(entry, piece); }, text);
    return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

}  // namespace

// Row IDs start at 1 and the list at 0, so race 1 reads entry 0, while race 0 becomes -1 and gives
// a logged empty text.
std::string LanguageConfig::RaceFolder(int raceId) const { return EntryAt(monsRaceList, raceId - 1); }

int LanguageConfig::GetMonsRaceIdByRace(std::string_view race) const { return Find(monsRaceList, race); }

std::string LanguageConfig::GetMonsRaceNameById(int id, LanguageType language) const {
    return NameAt(id, language, monsRaceNameList_Cn, monsRaceNameList_En);
}

// The enum's number is the list position.
std::string LanguageConfig::GetMonsGiftName(Mgift gift, LanguageType language) const {
    return NameAt(static_cast<int>(gift), language, monsGiftList_Cn, monsGiftList_En);
}

int LanguageConfig::GetMonsSpIdByMsp(std::string_view msp) const { return Find(monsSpList, msp); }

std::string LanguageConfig::GetMonsSpNameById(int id, LanguageType language) const {
    return NameAt(id, language, monsSpNameList_Cn, monsSpNameList_En);
}

int LanguageConfig::GetMonsTarIdByTar(std::string_view tar) const {
    return Find(monsTarConfigList, tar, &MonsTarConfig::monsTar);
}

// Picks the member to search, not a text. For a language without names the pointer is null, and
// the answer is -1 without a search.
int LanguageConfig::GetMonsTarIdByTarName(std::string_view tarName, LanguageType language) const {
    const auto name = InLanguage(language, &MonsTarConfig::monsTarName_Cn, &MonsTarConfig::monsTarName_En);
    return name ? Find(monsTarConfigList, tarName, name) : -1;
}

std::string LanguageConfig::GetMonsTarById(int id) const { return EntryAt(monsTarConfigList, id).monsTar; }

std::string LanguageConfig::GetMonsTarNameById(int id, LanguageType language) const {
    // A bad id yields a blank zone here, so the line below needs no check of its own.
    const MonsTarConfig zone = EntryAt(monsTarConfigList, id);
    return InLanguage(language, zone.monsTarName_Cn, zone.monsTarName_En);
}

std::string LanguageConfig::GetMonsTarDefNameById(int id, LanguageType language) const {
    const MonsTarConfig zone = EntryAt(monsTarConfigList, id);
    return InLanguage(language, zone.monsTarDefName_Cn, zone.monsTarDefName_En);
}

std::vector<std::string> LanguageConfig::GetMonsTarDefVisById(int id, LanguageType language) const {
    const MonsTarConfig zone = EntryAt(monsTarConfigList, id);
    return InLanguage(language, zone.monsTarDefVis_Cn, zone.monsTarDefVis_En);
}

}  // namespace fc

/*
 * Finds stories by walking each config's list, and passes saved picture unlocks on to the host.
 * Ids are stored as text and parsed at each comparison, whereas races are compared as whole
 * strings.
 */
#include "tables/lore/story_configs.h"

#include <algorithm>

#include "engine/base/strings.h"
#include "platform/storage/stored_settings.h"
#include "tables/table_host.h"
#include "tables/table_store.h"

namespace fc {
namespace {

/// The demon lords' art numbers lie above this.
constexpr int kLastOrdinaryArtNumber = 100;

// Gives the first match or null. The pointer leads into the caller's list and holds only while
// that list is unchanged.
template <class Entry>
const Entry* FindById(const std::vector<Entry>& entries, int id) {
    // An id that does not parse is an empty optional, which equals no number.
    const auto found = std::ranges::find_if(entries, [&](const Entry& entry) { return ParseInt(entry.id) == id; });
    return found == entries.end() ? nullptr : &*found;
}

// The member pointer lets one function serve both texts. Without an entry, id 101 gets the stock
// line and id 100 the empty text; if the list itself is empty, as after a failed load, both get
// the empty text.
std::string SummonerText(const std::vector<SomeCustomClass>& entries, int id, std::string SomeCustomClass::*text) {
    if (const SomeCustomClass* entry = FindById(entries, id)) return entry->*text;
    return id > kLastOrdinaryArtNumber && !entries.empty() ? Tr("我是大魔王！") : std::string();
}

}  // namespace

void SummStoryConfig::SummArtLoad() const {
    for (const SomeCustomClass& entry : MinMaxScrollViewTable) {
        const std::optional<int> artNumber = ParseInt(entry.id);
        // The setting's presence alone counts, not its value: number 7 looks for "SummArt7".
        if (artNumber && platform::StoredSettings::HasKey("SummArt" + std::to_string(*artNumber))) {
            TableStore::Host().UnlockSummonerPicture(*artNumber);
        }
    }
}

std::string SummStoryConfig::GetDescriptionById(int id) const {
    return SummonerText(MinMaxScrollViewTable, id, &SomeCustomClass::Description);
}

std::string SummStoryConfig::GetDescriptionVocationById(int id) const {
    return SummonerText(MinMaxScrollViewTable, id, &SomeCustomClass::vocation);
}

std::string MonsterRaceConfig::GetDescriptionByRace(std::string_view race) const {
    const auto found = std::ranges::find(MinMaxScrollViewTable, race, &MonsterRaceCustomClass::race);
    // An empty race gives the empty text even if some entry's race is blank.
    return race.empty() || found == MinMaxScrollViewTable.end() ? std::string() : found->Description;
}

std::string MonsterStoryConfig::GetDescriptionById(int id) const {
    const MonsterCustomClass* entry = FindById(MinMaxScrollViewTable, id);
    return entry ? entry->Description : std::string();
}

}  // namespace fc

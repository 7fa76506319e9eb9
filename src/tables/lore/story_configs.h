/// The stories that the galleries and research tips tell of summoners, races and monsters. Each table set has its own
/// copy, so they come in the player's language. An `Icon` is a picture's resource path, and an `id` a number as text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tables/library/fields.h"

namespace fc {

struct SomeCustomClass {
    std::string Icon;
    std::string Description;
    std::string vocation;
    /// The summoner's art number.
    std::string id;

    FC_FIELDS(Icon, Description, vocation, id)
};

struct SummStoryConfig {
    std::vector<SomeCustomClass> MinMaxScrollViewTable;

    FC_FIELDS(MinMaxScrollViewTable)

    /// Tells the host of each summoner whose picture the stored settings mark as unlocked.
    void SummArtLoad() const;

    /// A demon lord without an entry still gets a stock line; anyone else the empty text.
    std::string GetDescriptionById(int id) const;
    std::string GetDescriptionVocationById(int id) const;
};

struct MonsterRaceCustomClass {
    std::string Icon;
    std::string Description;
    std::string race;

    FC_FIELDS(Icon, Description, race)
};

struct MonsterRaceConfig {
    std::vector<MonsterRaceCustomClass> MinMaxScrollViewTable;

    FC_FIELDS(MinMaxScrollViewTable)

    /// A race goes by the name of its picture folder here.
    std::string GetDescriptionByRace(std::string_view race) const;
};

struct MonsterCustomClass {
    std::string Icon;
    std::string Description;
    std::string race;
    std::string id;

    FC_FIELDS(Icon, Description, race, id)
};

struct MonsterStoryConfig {
    std::vector<MonsterCustomClass> MinMaxScrollViewTable;

    FC_FIELDS(MinMaxScrollViewTable)

    std::string GetDescriptionById(int id) const;
};

}  // namespace fc

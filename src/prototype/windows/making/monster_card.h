/// Writes a monster's data into the texts of a panel. The HUD's two panels and the two result windows each have one.
#pragma once

#include "prototype/game/monster_attributes.h"

namespace fc::prototype {

/// Where a panel keeps each thing; a null path is one that it does not show.
struct MonsterCard {
    std::array<const char*, kAttributeCount> values;
    const char* race;
    const char* size;
    const char* disposition;
    const char* target;
    std::array<const char*, 2> skills;
    const char* picture;

    void ShowChoices(const Object& panel, const MonsterAttributes& monster) const;
    void ShowValues(const Object& panel, const AttributeValues& totals) const;
    void ShowPicture(const Object& panel, Sprite sprite) const;
    /// All of it, with the skills that the staff give.
    void Show(const Object& panel, const MonsterAttributes& monster) const;
};

}  // namespace fc::prototype

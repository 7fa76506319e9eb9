/// The six attributes of a monster, and the list in which a finished making is handed around.
#pragma once

#include <array>

#include "engine/graphics/sprite.h"
#include "prototype/core/notifacition_center.h"

namespace fc::prototype {

/// A position in `AttributeValues`.
enum Attribute { kHp, kAtk, kDef, kIq, kSpd, kCharm, kAttributeCount };

using AttributeValues = std::array<int, kAttributeCount>;

/// How contributions are keyed on the hub.
inline constexpr std::array<const char*, kAttributeCount> kAttributeKeys = {"hp", "atk", "def", "iq", "spd", "charm"};

/// The four totals of the older making flow: hit points, attack, defence and skill.
using PhaseTotals = std::array<int, 4>;

struct MonsterAttributes {
    /// Race, size, personality, the six values and the target as texts, then the picture index.
    NotifyList ToList() const;
    static MonsterAttributes FromList(const NotifyList& list);

    /// The race's picture word with the index, such as "龙3". It is also the name that the player is offered.
    std::string PictureName() const;

    std::string race;
    std::string size;
    std::string disposition;
    AttributeValues values{};
    std::string target;
    int imgIdx = 0;
};

}  // namespace fc::prototype

/// The six attributes of a monster and the four abilities of a summoner, for code that treats them all alike.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "engine/base/math.h"

namespace fc {

enum class Attribute { Hp, Atk, Def, Intell, Spd, Chr };
enum class Ability { Mould, SpiritAttach, Initiation, Training };

inline constexpr std::array kAttributes{Attribute::Hp,     Attribute::Atk, Attribute::Def,
                                        Attribute::Intell, Attribute::Spd, Attribute::Chr};
inline constexpr std::array kAbilities{Ability::Mould, Ability::SpiritAttach, Ability::Initiation, Ability::Training};

/// A number for each attribute or ability, in the order of its enumeration.
using PerAttribute = std::array<int, kAttributes.size()>;
using PerAbility = std::array<int, kAbilities.size()>;

constexpr std::size_t IndexOf(Attribute attribute) { return static_cast<std::size_t>(attribute); }
constexpr std::size_t IndexOf(Ability ability) { return static_cast<std::size_t>(ability); }

inline std::string AttributeIconPath(Attribute attribute) {
    constexpr std::array kNames{"hp", "atk", "def", "intell", "spd", "chr"};
    return std::string("Icons/Attribute/") + kNames.at(IndexOf(attribute));
}

/// The matching field of a monster or of a monster's record.
auto& AttributeOf(auto& monster, Attribute attribute) {
    const std::array fields{&monster.hp, &monster.atk, &monster.def, &monster.intell, &monster.spd, &monster.chr};
    return *fields.at(IndexOf(attribute));
}

/// The matching field of a summoner or of a summoner's record.
auto& AbilityOf(auto& summoner, Ability ability) {
    const std::array fields{&summoner.abtMould, &summoner.abtSpiritAttach, &summoner.abtInitiation,
                            &summoner.abtTraining};
    return *fields.at(IndexOf(ability));
}

int AttributeSum(const auto& monster) {
    int sum = 0;
    for (Attribute attribute : kAttributes) sum = SaturatingAdd(sum, AttributeOf(monster, attribute));
    return sum;
}

void CopyAttributes(const auto& from, auto& to) {
    for (Attribute attribute : kAttributes) AttributeOf(to, attribute) = AttributeOf(from, attribute);
}

}  // namespace fc

/// Which attribute or ability an effect's target stands for, if any.
#pragma once

#include <optional>

#include "game/rules/attributes.h"
#include "tables/enums.h"

namespace fc {

/// The targets from `first` to `last` are in the order of the enumeration `Member`.
template <class Member>
constexpr std::optional<Member> MemberAt(EffectTar target, EffectTar first, EffectTar last) {
    if (target < first || target > last) return std::nullopt;
    return static_cast<Member>(static_cast<int>(target) - static_cast<int>(first));
}

constexpr std::optional<Attribute> TargetAttribute(EffectTar target) {
    return MemberAt<Attribute>(target, EffectTar::MonsterHp, EffectTar::MonsterCharm);
}

constexpr std::optional<Ability> TargetAbility(EffectTar target) {
    return MemberAt<Ability>(target, EffectTar::Mould, EffectTar::Training);
}

}  // namespace fc

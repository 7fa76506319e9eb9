/// What the making's result and the damage card both tell of a monster.
#pragma once

namespace fc {

class Component;
class Monstereak;
class Object;

/// Fills the race, size, personality and target of the style MonsterTraits, a child "Traits" of `holder`.
void ShowMonsterTraits(const Object& holder, const Monstereak& monster);
/// Fills the skill plates "SkillA" and "SkillB" of `holder`, which then describe their skills while held.
void ShowMonsterSkills(const Component& owner, const Object& holder, const Monstereak& monster);

}  // namespace fc

/// Sets the staff to work, turns a finished making into a monster, and keeps the entries of the yearly award.
#pragma once

#include "prototype/core/records.h"
#include "prototype/game/monster_attributes.h"
#include "prototype/game/vzr_character.h"

namespace fc::prototype {

class Sorcerer;

class Monster : public VZRCharacter, public MonsterConf {
public:
    static Monster& Create(const std::string& name) { return Spawn<Monster>(name, "Monster"); }

    /// Its award entry.
    MonsterConf Clone() const;
    /// What it destroys in its first week; nothing unless attack, speed and intelligence are all above 0.
    int FirstWeekDamage() const;
    /// What is left, a week later, of a week's destruction.
    int DamageAfter(int lastWeek) const;
    /// Loses up to a fifth of its hit points, and at least one.
    void WearDown();

    std::string skillname1;
    std::string skillname2;
    int rebornCount = 0;
};

class MonsterManager : public OneSceneSingleton<MonsterManager> {
public:
    static void PreCreateMonster();
    static void PhaseDesignMonster(Sorcerer& sorcerer);
    static void SetRace(std::string_view race, Monster& monster);

    /// Empty when the name is in use.
    Handle<Monster> CreateMonster(const std::string& name, const MonsterAttributes& attributes);
    /// The one that fights, or none.
    Handle<Monster> Newest() const { return monsterList.empty() ? nullptr : monsterList.back(); }
    /// Does nothing: the end of a battle clears the monsters.
    void RemoveSomeMonster() {}

    std::vector<Handle<Monster>> monsterList;
    /// By the name of the lord who made it.
    std::map<std::string, MonsterConf> monsterForReword;
};

}  // namespace fc::prototype

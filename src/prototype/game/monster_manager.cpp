/*
 * Holds the rules by which a monster does damage and wears down, and builds monsters from finished
 * makings. CreateMonster refuses a name in use, fills in the attributes, draws two skills and
 * appends the result, which makes it the one that Newest returns. The staff's work is passed on to
 * each sorcerer.
 */
#include "prototype/game/monster_manager.h"

#include "engine/base/random.h"
#include "prototype/core/debug_helper.h"
#include "prototype/game/sorcerer_manager.h"

namespace fc::prototype {

// Copies just the record part of the monster, without its skill names and rebirth count. The
// numeric size and the race id are cleared, while the texts for race and size stay.
MonsterConf Monster::Clone() const {
    MonsterConf entry = *this;
    entry.skl = entry.size = 0;
    entry.race = {};
    entry.zoneToAtk = {};
    return entry;
}

int Monster::FirstWeekDamage() const {
    if (atk <= 0 || spd <= 0 || iq <= 0) return 0;
    // 20 * 10 * 8 / 2 gives 800. The halving follows the saturating products, so the result is at
    // most half the largest int.
    return SaturatingMultiply(SaturatingMultiply(atk, spd), iq) / 2;
}

int Monster::DamageAfter(int lastWeek) const {
    constexpr float kLeastShare = 0.3f;
    if (iq <= 0) return 0;
    // An iq of 100 keeps ln(100) / 10 + 0.3, about 0.76, so 1000 becomes about 760. An iq of 1
    // keeps 0.3, and from about 1097 upwards the share exceeds 1 and the destruction grows. The
    // check above keeps the logarithm away from 0 and negative values.
    return ToInt((std::log(static_cast<float>(iq)) / 10 + kLeastShare) * static_cast<float>(lastWeek));
}

// At 50 hit points the loss is 1 to 10. Below 10 it is exactly 1, so a living monster ends at 0
// and not beneath it.
void Monster::WearDown() { hp -= Random::Range(1, std::max(1, hp / 5) + 1); }

void MonsterManager::PreCreateMonster() {
    const auto staff = SorcererManager::Instance().Staff();
    for (const auto& member : staff) {
        member->LogPowers();
        member->MakeContributions();
    }
}

void MonsterManager::PhaseDesignMonster(Sorcerer& sorcerer) { sorcerer.MakePhaseContributions(); }

// Knows three words; with any other the monster keeps the race it had.
void MonsterManager::SetRace(std::string_view race, Monster& monster) {
    if (race == "娜迦") monster.race = RaceID::Naga;
    if (race == "不死") monster.race = RaceID::Undead;
    if (race == "鸟人") monster.race = RaceID::BirdMan;
}

Handle<Monster> MonsterManager::CreateMonster(const std::string& name, const MonsterAttributes& attributes) {
    if (std::ranges::any_of(monsterList, [&](const auto& known) { return known && known->name == name; })) {
        DebugHelper::LogError("已存在同名怪兽");
        return nullptr;
    }
    Monster& monster = Monster::Create(name);
    const AttributeValues& values = attributes.values;
    // Assigns through the base class, so only the record part is replaced. Record fields that are
    // not listed here return to their defaults.
    static_cast<MonsterConf&>(monster) = {.hp = values[kHp],
                                          .atk = values[kAtk],
                                          .def = values[kDef],
                                          .iq = values[kIq],
                                          .spd = values[kSpd],
                                          .charm = values[kCharm],
                                          .strrace = attributes.race,
                                          .strsize = attributes.size,
                                          .dispositoin = attributes.disposition,
                                          .strtarget = attributes.target,
                                          .imgIdx = attributes.imgIdx};
    monster.skillname1 = SorcererManager::Instance().DrawOneSkill(1);
    monster.skillname2 = SorcererManager::Instance().DrawOneSkill(2);
    monsterList.emplace_back(monster);
    DebugHelper::Log("怪兽创建成功");
    return monster;
}

}  // namespace fc::prototype

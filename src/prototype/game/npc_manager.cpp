/*
 * Gives each of the four rival lords a freshly rolled monster and enters it in three places: the
 * lord's own record here, the award entries of MonsterManager and the name table of DataManager.
 * The two shared tables are emptied first, so whatever they held before is gone.
 */
#include "prototype/game/npc_manager.h"

#include "engine/base/random.h"
#include "prototype/core/data_manager.h"
#include "prototype/game/monster_manager.h"

namespace fc::prototype {
namespace {

/// Each lord with his monster.
constexpr std::pair<const char*, const char*> kLords[] = {
    {"赤须老祖", "天地乒乓"}, {"夜歌公爵", "七夕剑"}, {"铁胃大王", "万佛朝宗"}, {"雾岛先生", "碧海桃花"}};

constexpr int kLeastAttribute = 50;
// Random::Range leaves its upper limit out, so an attribute lies between 50 and 99.
constexpr int kAttributeLimit = 100;
constexpr int kLeastDamage = 100'000;
constexpr int kDamageLimit = 10'000'000;

MonsterConf CreateNPCMonster() {
    MonsterConf monster;
    for (int* value : {&monster.hp, &monster.atk, &monster.def, &monster.iq, &monster.spd, &monster.charm}) {
        *value = Random::Range(kLeastAttribute, kAttributeLimit);
    }
    monster.damage = Random::Range(kLeastDamage, kDamageLimit);
    return monster;
}

}  // namespace

void NPCManager::CreateNPC() {
    auto& entries = MonsterManager::Instance().monsterForReword;
    auto& names = DataManager::Instance().playerAndNPCNameTable;
    entries.clear();
    names.clear();
    for (const auto& [name, monsterName] : kLords) {
        npcMap[name] = {name, monsterName, CreateNPCMonster()};
        entries[name] = npcMap[name].monsterConf;
        names.emplace_back(name);
    }
}

}  // namespace fc::prototype

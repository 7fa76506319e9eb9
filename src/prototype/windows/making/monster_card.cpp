/*
 * Copies a monster's data into the widgets whose paths a card holds. Show calls the three narrower
 * writers and then adds the staff's skills; a caller with only part of the data can use one writer
 * alone.
 */
#include "prototype/windows/making/monster_card.h"

#include "engine/widgets/text.h"
#include "prototype/game/sorcerer_manager.h"

namespace fc::prototype {
namespace {

// Tests the path here so that the writers can pass on any entry of a card unchecked.
void Write(const Object& panel, const char* path, std::string text) {
    if (path) panel.Find<Text>(path).Set(std::move(text));
}

}  // namespace

void MonsterCard::ShowChoices(const Object& panel, const MonsterAttributes& monster) const {
    Write(panel, race, monster.race);
    Write(panel, size, monster.size);
    Write(panel, disposition, monster.disposition);
    Write(panel, target, monster.target);
}

void MonsterCard::ShowValues(const Object& panel, const AttributeValues& totals) const {
    // Paths and totals are matched by index, so a card must list its value paths in the
    // attributes' order.
    for (int i = 0; i < kAttributeCount; ++i) Write(panel, values[i], std::to_string(totals[i]));
}

void MonsterCard::ShowPicture(const Object& panel, Sprite sprite) const {
    if (picture) panel.Find<SpriteGraphic>(picture).sprite = sprite;
}

void MonsterCard::Show(const Object& panel, const MonsterAttributes& monster) const {
    ShowChoices(panel, monster);
    ShowValues(panel, monster.values);
    ShowPicture(panel, ResourcesManager::LoadSprite(monster.PictureName()));
    // Skills count from 1 and the array from 0, so skill 2 goes to skills[1]. The manager is asked
    // anew at every call, and an empty answer is written as "无".
    for (const int num : {1, 2}) {
        // Candidates that were drawn at random know no skills.
        const std::string skill = SorcererManager::Instance().DrawOneSkill(num);
        Write(panel, skills[num - 1], skill.empty() ? "无" : skill);
    }
}

}  // namespace fc::prototype

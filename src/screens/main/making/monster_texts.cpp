/*
 * Puts a monster's values into the named children of a panel that the caller hands in. The traits
 * function turns race, size and `sp` into names through the config tables and shows `tar` as it
 * stands; the skills function runs one helper for both plates.
 */
#include "screens/main/making/monster_texts.h"

#include "engine/graphics/image.h"
#include "engine/widgets/text.h"
#include "game/field/monstereak.h"
#include "screens/common/skill_texts.h"
#include "screens/common/stat_texts.h"
#include "tables/config_controller.h"

namespace fc {
namespace {

void ShowSkill(const Component& owner, Object& plate, const std::optional<SkillInfo>& skill, int fs) {
    ShowSkillName(plate.Find<Text>("Text"), skill);
    // The lambda holds its own copy of the skill, so what it returns does not depend on the
    // monster still being there.
    DescribeWhileHeld(owner, plate, fs, [skill] { return skill; });
}

}  // namespace

void ShowMonsterTraits(const Object& holder, const Monstereak& monster) {
    const Object& traits = holder.Find("Traits");
    traits.Find<Image>("imgRace").sprite = RaceIcon(monster.kind);
    traits.Find<Text>("imgRace/textRace").Set(ConfigController::GetMonsterRaceNameByMkind(monster.kind));
    traits.Find<Text>("imgSize/textSize").Set(ConfigController::GetMsizeNameByMsize(monster.size));
    traits.Find<Text>("imgDisposition/textDisposition").Set(ConfigController::GetMspNameByMsp(monster.sp));
    traits.Find<Text>("imgTar/textTar").Set(monster.tar);
}

void ShowMonsterSkills(const Component& owner, const Object& holder, const Monstereak& monster) {
    ShowSkill(owner, holder.Find("SkillA"), monster.skill_A, 1);
    ShowSkill(owner, holder.Find("SkillB"), monster.skill_B, 2);
}

}  // namespace fc

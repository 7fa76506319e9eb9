/*
 * Holds what the windows about a single monster have in common. A derived window must set
 * monstereak before it calls ShowTraits or ShowSkills, which read through the handle directly.
 * ShowSkillInfo is bound to the layout and may come before that, so it tests the handle itself.
 */
#include "screens/main/making/monster_panel.h"

#include "engine/base/log.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/widgets/text.h"
#include "game/field/monstereak.h"
#include "screens/common/skill_texts.h"
#include "screens/common/stat_texts.h"
#include "tables/config_controller.h"

namespace fc {

void MonsterPanel::DeclareFields(Fields& fields) {
    fields("textSkill_A", textSkill_A);
    fields("textSkill_B", textSkill_B);
    // The layouts reach these operations by their text names, so a renaming has to be made on both
    // sides.
    fields.Operation("ShowSkillInfo", [this](int id) { ShowSkillInfo(id); });
    fields.Operation("HideSkillInfo", Action(HideSkillInfo));
}

void MonsterPanel::ShowSkillInfo(int id) const {
    LogInfo("-- ShowSkillInfo --");
    if (!monstereak) return;
    // Any id other than 1 or 2 opens nothing.
    if (id == 1) ShowSkillPopup(monstereak->skill_A, id);
    if (id == 2) ShowSkillPopup(monstereak->skill_B, id);
}

void MonsterPanel::HideSkillInfo() { HideSkillPopup(); }

void MonsterPanel::ShowTraits(const Object& traits) const {
    const Monstereak& monster = *monstereak;
    traits.Find<Image>("imgRace").sprite = RaceIcon(monster.kind);
    // Race, size and personality are stored as keys and looked up for their display names, while
    // the target is shown as stored.
    traits.Find<Text>("imgRace/textRace").Set(ConfigController::GetMonsterRaceNameByMkind(monster.kind));
    traits.Find<Text>("imgSize/textSize").Set(ConfigController::GetMsizeNameByMsize(monster.size));
    traits.Find<Text>("imgDisposition/textDisposition").Set(ConfigController::GetMspNameByMsp(monster.sp));
    traits.Find<Text>("imgTar/textTar").Set(monster.tar);
}

void MonsterPanel::ShowSkills() const {
    ShowSkillName(*textSkill_A, monstereak->skill_A);
    ShowSkillName(*textSkill_B, monstereak->skill_B);
}

}  // namespace fc

/*
 * Puts a skill on screen as a coloured name or as a description in a popup. The popup is a single
 * panel owned by the game controller, so a new description replaces the previous one, and
 * GameController::instance must be set before it is shown or hidden.
 */
#include "screens/common/skill_texts.h"

#include <fmt/core.h>

#include "engine/widgets/text.h"
#include "framework/tr.h"
#include "game/game_controller.h"
#include "game/staff/sorcerer_controller.h"

namespace fc {
namespace {

constexpr float kLightNameOutline = 3;

}  // namespace

void ShowSkillName(Text& text, const std::optional<SkillInfo>& skill) {
    text.Set(skill ? skill->skillName : Tr("无"));
    // The colour must be set before the outline, which is chosen from its green part.
    SorcererController::SetSkillTextColor(skill, text);
    // White, green and yellow are faint on the plate by themselves; black and blue would drown in an outline.
    text.outline = text.color.g > 0.5f ? kLightNameOutline : 0;
}

std::string DescribeSkill(const SkillInfo& skill, int fs) {
    std::string text = fmt::format("{} {}{} \n{}\n", skill.skillName, NameOf(skill.skillLevel), Tr("级"),
                                   fs == 1 ? Tr("主位技能：") : Tr("逆位技能："));
    // A negative table id marks a skill whose description comes whole from SorcererController; its
    // effect lists are not read.
    if (skill.skillTableId < 0) return text + SorcererController::DescOfDiabloSkill(skill.skillTableId);

    // Targets and values are paired by position, and the shorter list sets the count: three
    // targets with two values give two lines.
    for (size_t i = 0; i < std::min(skill.effectTars.size(), skill.effectPrecValue.size()); ++i) {
        text += fmt::format("{}{}%{}\n", Tr("增加"), ToInt(skill.effectPrecValue[i]), TextOf(skill.effectTars[i]));
    }
    return text;
}

void ShowSkillPopup(const std::optional<SkillInfo>& skill, int fs) {
    if (skill) ShowSkillPopup(DescribeSkill(*skill, fs));
}

void ShowSkillPopup(const std::string& description) {
    Object& popup = *GameController::instance->SkillInfoPanel;
    popup.Find<Text>("Text").Set(description);
    popup.Show();
    popup.SetAsLastSibling();
}

void HideSkillPopup() { GameController::instance->SkillInfoPanel->Hide(); }

}  // namespace fc

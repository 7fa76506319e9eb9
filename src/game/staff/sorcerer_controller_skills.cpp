/*
 * Gives skill texts their colour by grade and looks up the descriptions of the demon lords'
 * skills, which have negative ids.
 */
#include "engine/base/log.h"
#include "engine/widgets/text.h"
#include "framework/tr.h"
#include "game/staff/sorcerer_controller.h"

namespace fc {
namespace {

/// Those of the skills -1, -2 and so on.
constexpr const char* kLordSkillDescriptions[] = {
    TrSource("前1周不会遭受攻击（不扣血），1周后有10 % 的几率不会遭受攻击"),
    TrSource("前3周血量不会低于30%"),
    TrSource("若入侵时地区进度已达到80%，则直接完成入侵（100%），但此次入侵不获得除入侵进度奖励之外的任何收益"),
    TrSource("无视入侵地区的克制和弱点效果"),
    TrSource("金币产出2倍"),
    TrSource("有20%的几率回复15%生命值（限三次）"),
    TrSource("怪物入侵所需时间1.5倍速"),
};

Color ColorOfGrade(SkillLevel grade, Color ungraded) {
    switch (grade) {
        case SkillLevel::S: return colors::kYellow;
        case SkillLevel::A: return colors::kBlack;
        case SkillLevel::B: return colors::kBlue;
        case SkillLevel::C: return colors::kGreen;
        case SkillLevel::D: return colors::kWhite;
        default: return ungraded;
    }
}

}  // namespace

// No skill gives white; a grade outside S to D keeps the colour that the text already has.
void SorcererController::SetSkillTextColor(const std::optional<SkillInfo>& skill, Text& text) {
    if (skill) LogInfo("--- ---{}", NameOf(skill->skillLevel));
    text.color = skill ? ColorOfGrade(skill->skillLevel, text.color) : colors::kWhite;
}

std::string SorcererController::DescOfDiabloSkill(int skillTabId) {
    // With seven descriptions, ids -1 to -7 pass; 0, positive ids and -8 give an empty string.
    // std::ssize is signed, which the negation needs.
    if (skillTabId >= 0 || skillTabId < -std::ssize(kLordSkillDescriptions)) return {};
    // Id -3 reads index 2, so the order of the array is fixed by the ids.
    return Tr(kLordSkillDescriptions[-skillTabId - 1]);
}

}  // namespace fc

/// How the staff and monster tables keep two skills: as a grade and a table id each, both 0 for no skill.
#pragma once

#include <optional>

#include "engine/base/math.h"
#include "tables/families/skill_tables.h"

namespace fc {

void StoreSkills(auto& row, const std::optional<SkillInfo>& first, const std::optional<SkillInfo>& second) {
    row.skillLevel_A = first ? first->skillLevel : SkillLevel::Default;
    row.skillTableId_A = first ? first->skillTableId : 0;
    row.skillLevel_B = second ? second->skillLevel : SkillLevel::Default;
    row.skillTableId_B = second ? second->skillTableId : 0;
}

/// The percentages are not stored, so they are drawn anew.
inline std::optional<SkillInfo> RestoreSkill(SkillLevel grade, int tableId) {
    if (tableId < 0) return SkillTables::GetDiabloSkillInfo(SaturatingSubtract(0, tableId));
    return SkillTables::GetOneSkillInfo(grade, tableId, true);
}

}  // namespace fc

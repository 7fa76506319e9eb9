/// A skill on screen: its coloured name, and the popup that describes it while the name is held.
#pragma once

#include <optional>
#include <string>

#include "tables/records.h"

namespace fc {

class Text;

/// The skill's name in the colour of its grade, or "无".
void ShowSkillName(Text& text, const std::optional<SkillInfo>& skill);

/// Name, grade and effects. `fs` is 1 for a first skill and 2 for a second.
std::string DescribeSkill(const SkillInfo& skill, int fs);

/// Shows the shared popup in front of everything. Without a skill it does nothing.
void ShowSkillPopup(const std::optional<SkillInfo>& skill, int fs);
void ShowSkillPopup(const std::string& description);
void HideSkillPopup();

}  // namespace fc

/// The skills of the five grades and of the demon lords. A skill position is 1 for a summoner's first skill and 2 for
/// the second.
#pragma once

#include <optional>
#include <vector>

#include "tables/records.h"

namespace fc {

class SkillTables {
public:
    static int GetAskillCount();
    static int GetBskillCount();
    static int GetCskillCount();
    static int GetDskillCount();
    static int GetSskillCount();

    /// The IDs, and the weights, of a grade's skills that are allowed at a position.
    static std::vector<int> GetSkillIDListInPos(SkillLevel skillLevel, int pos);
    static std::vector<float> GetSkillRateList(SkillLevel skillLevel, int pos);
    /// Draws one of them; -1 when there is none.
    static int GetOneSkillID(SkillLevel skillLevel, int pos);

    /// With `setid`, `id` is the skill's row; without, it is the position that a skill is drawn for.
    static std::optional<SkillInfo> GetOneSkillInfo(SkillLevel skillLevel, int id, bool setid);
    static std::optional<SkillInfo> GetDiabloSkillInfo(int idx);
};

}  // namespace fc

/// What making a candidate and making a demon lord have in common.
#pragma once

#include "tables/records.h"
#include "tables/rows/staff_rows.h"

namespace fc {

/// Makes the summoner a level 1 member of the row's vocation, with all that takes no draw.
void TakeVocation(SummonerInfo& summoner, const VocationConfig& row);

/// Sets the monthly wage and the deposit that goes with it.
void SetWage(SummonerInfo& summoner, int wage);

/// The wage range of level 1; logs and gives none if the row has no range.
std::optional<FloatPair> FirstWageRange(const VocationConfig& row);

/// Draws the grade of the first skill for position 1, and that of the second for any other.
SkillLevel DrawSkillGrade(const VocationConfig& row, int pos);

}  // namespace fc

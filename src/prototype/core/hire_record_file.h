/// The one file that the prototype writes: every hire of every game, in order. A file that is damaged or cannot be
/// written is logged and left as it is.
#pragma once

#include <string_view>
#include <vector>

#include "prototype/core/records.h"

namespace fc::prototype {

inline constexpr std::string_view kRecordFileName = "VRZRec";

/// A record with nothing in it but the date that the top panel shows.
HireRec HireOfToday();

void WriteHireRec(const HireRec& record, std::string_view fileName = kRecordFileName);
std::vector<HireRec> ReadHireRec(std::string_view fileName = kRecordFileName);
/// Does nothing: fires are not recorded, only hires.
inline void SetHireAndFireRec() {}

/// A developer's check: logs how a hire of today would be written.
void JsonTest();

}  // namespace fc::prototype

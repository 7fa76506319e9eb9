/*
 * Steps the date week by week and derives the special days from month and week alone, whatever the
 * year. The warning and pay days share the month constants below, so the warning follows when a
 * pay month moves.
 */
#include "game/rules/calendar.h"

#include <fmt/core.h>

#include "engine/base/math.h"
#include "framework/tr.h"

namespace fc {
namespace {

constexpr int kMysteryStoreMonth = 10;
constexpr int kMidYearPayMonth = 6;
constexpr int kLastMonth = GameDate::kMonthsPerYear;
/// The first week of the last month belongs to the award ceremony.
constexpr int kYearEndPayWeek = 2;

}  // namespace

std::string GameDate::Text() const {
    return fmt::format("{}{}{}{}{}{}", year, Tr("年"), month, Tr("月"), week, Tr("周"));
}

// Carries a full week into the month and a full month into the year: 86/12/3 becomes 87/1/1.
GameDate GameDate::NextWeek() const {
    if (week < kWeeksPerMonth) return {year, month, week + 1};
    if (month < kMonthsPerYear) return {year, month + 1, 1};
    return {SaturatingAdd(year, 1), 1, 1};
}

GameDate GameDate::Clamped() const {
    return {year, std::clamp(month, 1, kMonthsPerYear), std::clamp(week, 1, kWeeksPerMonth)};
}

bool GameDate::HasMysteryStore() const { return month == kMysteryStoreMonth; }

// True in the first week of months 5 and 11, one month ahead of each pay month.
bool GameDate::IsWageWarningDay() const {
    return OpensMonth() && (month == kMidYearPayMonth - 1 || month == kLastMonth - 1);
}

bool GameDate::IsMidYearPayDay() const { return OpensMonth() && month == kMidYearPayMonth; }

bool GameDate::IsYearEndPayDay() const { return month == kLastMonth && week == kYearEndPayWeek; }

// Any week of month 6 counts, but of month 12 only the second.
bool GameDate::CanOweWages() const { return month == kMidYearPayMonth || IsYearEndPayDay(); }

bool GameDate::IsAwardDay() const { return OpensMonth() && month == kLastMonth; }

}  // namespace fc

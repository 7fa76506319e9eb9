/// The game's date, and what falls due on which day of it.
#pragma once

#include <string>

namespace fc {

/// Three weeks make a month and twelve months a year.
struct GameDate {
    static constexpr int kFirstYear = 86;
    static constexpr int kWeeksPerMonth = 3;
    static constexpr int kMonthsPerYear = 12;

    int year = kFirstYear;
    int month = 1;
    int week = 1;

    /// As in "86年1月1周".
    std::string Text() const;
    GameDate NextWeek() const;
    /// The nearest date that exists, for one that was read from a file.
    GameDate Clamped() const;

    bool OpensMonth() const { return week == 1; }
    bool OpensYear() const { return OpensMonth() && month == 1; }

    bool HasMysteryStore() const;
    bool IsWageWarningDay() const;
    bool IsMidYearPayDay() const;
    bool IsYearEndPayDay() const;
    /// Whether a game that is loaded on this date is asked again for wages that it has not paid.
    bool CanOweWages() const;
    bool IsAwardDay() const;

    bool operator==(const GameDate&) const = default;
};

/// Wages are paid twice a year.
inline constexpr int kMonthsPerPayDay = 6;

}  // namespace fc

/*
 * Converts between a point in time and its calendar parts, and fetches the time from a network
 * service. `Get` waits frame by frame for the transfer, has the body parsed strictly, and falls
 * back to the local clock when parsing fails.
 */
#include "framework/utility/date_time.h"

#include <charconv>

#include "common/log.h"
#include "engine/base/strings.h"
#include "platform/net/http.h"
#include "platform/storage/build_settings.h"

namespace fc::framework::Utility {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;

bool IsBetween(int value, int min, int max) { return value >= min && value <= max; }

/// The service answers with two characters and then the milliseconds since 1970.
std::optional<SystemDate> ParseAnswer(std::string_view answer) {
    constexpr size_t kLead = 2;
    if (answer.size() <= kLead) return std::nullopt;
    // For example, "ab1000" leaves "1000", which is one second after the start of 1970.
    const std::string_view digits = Trim(answer.substr(kLead));
    int64_t count = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
    // The number must fill the whole text: "12x" stops before the "x" and is refused, as are an
    // overflowing and a negative count.
    if (error != std::errc() || end != digits.data() + digits.size() || count < 0) return std::nullopt;
    const SystemDate date{chrono::milliseconds(count)};
    // The bound is the first moment of the year 10000, itself excluded, so an accepted date has a
    // year that `ToSystemDate` takes too.
    return date < chrono::sys_days(chrono::year(kLastYear + 1) / 1 / 1) ? std::optional(date) : std::nullopt;
}

}  // namespace

DateTime DateTime::From(SystemDate date) {
    // Rounds down rather than towards zero, so the time of day is never negative: one millisecond
    // before 1970 gives 23:59:59.999 on 31 December 1969.
    const auto midnight = chrono::floor<chrono::days>(date);
    const chrono::year_month_day calendar(midnight);
    const chrono::hh_mm_ss clock(date - midnight);
    return {
        .year = static_cast<int>(calendar.year()),
        .month = static_cast<int>(static_cast<unsigned>(calendar.month())),
        .day = static_cast<int>(static_cast<unsigned>(calendar.day())),
        .hour = static_cast<int>(clock.hours().count()),
        .minute = static_cast<int>(clock.minutes().count()),
        .second = static_cast<int>(clock.seconds().count()),
        .millisecond = static_cast<int>(clock.subseconds().count()),
    };
}

SystemDate DateTime::ToSystemDate() const {
    if (*this == DateTime{}) return chrono::sys_days(chrono::year(1) / 1 / 1);
    // 30 February 2023 becomes 2 March here, and the comparison below then fails because the parts
    // read back differ.
    const SystemDate date = chrono::sys_days(chrono::year(year) / month / day) + chrono::hours(hour) +
                            chrono::minutes(minute) + chrono::seconds(second) + chrono::milliseconds(millisecond);
    // A part out of range spills into its neighbours, so the date does not read back the same.
    if (!IsBetween(year, 1, kLastYear) || From(date) != *this) throw std::out_of_range("These parts make no date.");
    return date;
}

Routine NetworkDateTime::Get(std::function<void(bool, SystemDate)> callback) {
    const platform::PendingTransfer request = platform::Http::Get(platform::BuildSettings::GetString("NetworkTimeUrl"));
    while (!request->isDone) co_await NextFrame();

    const std::optional<SystemDate> told = ParseAnswer(request->body);
    if (!told) Log::Error("{}", request->Failed() ? request->error : "The time service's answer is not a time.");
    // The local clock is cut to whole milliseconds, the finest step that `SystemDate` holds.
    callback(told.has_value(), told.value_or(chrono::floor<chrono::milliseconds>(chrono::system_clock::now())));
}

}  // namespace fc::framework::Utility

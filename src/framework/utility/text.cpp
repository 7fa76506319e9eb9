/*
 * Formats names, lines, numbers and ranks for display. The functions keep no state and return
 * strings of their own.
 */
#include "framework/utility/text.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/base/strings.h"

namespace fc::framework {
namespace Utility {

std::string Text::GetFullName(const std::type_info* type, std::string_view name) {
    if (!type) throw std::invalid_argument("Type is invalid.");
    return name.empty() ? FullTypeName(*type) : Format("{0}.{1}", FullTypeName(*type), name);
}

std::vector<std::string> Text::SplitToLines(std::string_view text) {
    // CR LF must go first; otherwise its CR would become a second break and add an empty line.
    const std::string unified = ReplaceAll(ReplaceAll(text, "\r\n", "\n"), "\r", "\n");
    std::vector<std::string_view> lines = Split(unified, '\n');
    if (lines.back().empty()) lines.pop_back();
    // Copies the lines, because the views point into `unified`, which ends with this call.
    return {lines.begin(), lines.end()};
}

std::string Text::FieldNameForDisplay(std::string_view fieldName) {
    if (fieldName.starts_with("m_")) fieldName.remove_prefix(2);
    const auto isLowerAt = [&](size_t i) { return i < fieldName.size() && fieldName[i] >= 'a' && fieldName[i] <= 'z'; };
    std::string shown;
    for (size_t i = 0; i < fieldName.size(); ++i) {
        const bool isCapital = fieldName[i] >= 'A' && fieldName[i] <= 'Z';
        // A capital gets a space when a small letter stands on either side, so a run of capitals
        // stays together: "HTTPServer" gives "HTTP Server".
        if (isCapital && i > 0 && (isLowerAt(i - 1) || isLowerAt(i + 1))) shown += ' ';
        shown += fieldName[i];
    }
    return shown.erase(0, shown.find_first_not_of(' '));
}

std::optional<std::string> Text::FormatNumber(std::optional<int64_t> number) {
    if (!number) return std::nullopt;
    constexpr int kGroup = 3;
    std::string digits = std::to_string(*number);
    // This is 1 for a negative number, which keeps a comma from following the sign: "-123456" gets
    // one at 4 and stops at 1, giving "-123,456".
    const int firstDigit = *number < 0;
    for (int at = static_cast<int>(digits.size()) - kGroup; at > firstDigit; at -= kGroup) digits.insert(at, ",");
    return digits;
}

}  // namespace Utility

std::string Constant::Ranking::Get(int rank) {
    if (rank == 0) return {};
    constexpr std::string_view kEndings[] = {"th", "st", "nd", "rd"};
    const int lastDigit = rank % 10;
    const bool isTeen = rank % 100 / 10 == 1;
    // 112 has the tens digit 1 and gives "112th", while 22 gives "22nd"; a negative rank takes
    // "th".
    return fmt::format("{}{}", rank, kEndings[isTeen || lastDigit < 0 || lastDigit > 3 ? 0 : lastDigit]);
}

}  // namespace fc::framework

/// The framework's operations on texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "common/format.h"
#include "common/json.h"
#include "engine/base/math.h"
#include "platform/codec/codec.h"

namespace fc::framework {
namespace Utility {

struct Text : TextFormat {
    /// The type's full name, then "." and the name unless that is empty. Throws for a null type.
    static std::string GetFullName(const std::type_info* type, std::string_view name);
    template <class T>
    static std::string GetFullName(std::string_view name) {
        return GetFullName(&typeid(T), name);
    }

    /// Splits at CR, LF and CR LF; a break at the very end starts no further line.
    static std::vector<std::string> SplitToLines(std::string_view text);
    /// "m_GameSpeed" gives "Game Speed".
    static std::string FieldNameForDisplay(std::string_view fieldName);

    /// 1234567 gives "1,234,567".
    static std::optional<std::string> FormatNumber(std::optional<int64_t> number);
    static std::string FormatNumber(const char* format, std::optional<int64_t> number) {
        return Format(format, FormatNumber(number).value_or(""));
    }
};

struct MD5 {
    static std::string Encrypt(std::string_view text) { return platform::Md5Hex(text); }
};

using Json = JsonText;

}  // namespace Utility

namespace Constant::Ranking {

/// "1st", "12th", "22nd"; 0 gives the empty text.
std::string Get(int rank);

}  // namespace Constant::Ranking
}  // namespace fc::framework

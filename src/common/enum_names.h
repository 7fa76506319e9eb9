/// Names for the members of an enumeration whose values run from 0 up.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace fc {

using EnumNames = std::initializer_list<std::string_view>;

/// A value that is no member reads as its number.
template <class Enum>
std::string MemberName(Enum value, EnumNames names) {
    const auto index = static_cast<size_t>(value);
    return index < names.size() ? std::string(names.begin()[index]) : std::to_string(static_cast<int>(value));
}

template <class Enum>
std::optional<Enum> ParseMember(std::string_view name, EnumNames names) {
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? std::nullopt : std::optional(static_cast<Enum>(found - names.begin()));
}

}  // namespace fc

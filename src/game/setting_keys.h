/// The keys of the stored settings that the rules and the screens share.
#pragma once

#include <string_view>

namespace fc::setting_keys {

inline constexpr std::string_view kNickName = "NickName";
/// The number of new cycles started; absent in the first game.
inline constexpr std::string_view kNewCycles = "NGPS";
/// The number of makings started.
inline constexpr std::string_view kHatchNumb = "HatchNumb";
/// Present while wages are due.
inline constexpr std::string_view kSalary = "Salary";
/// The weeks left of a running totem research.
inline constexpr std::string_view kTotemTime = "TotemTime";

}  // namespace fc::setting_keys

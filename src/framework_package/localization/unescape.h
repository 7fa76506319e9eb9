/// Backslash escapes as regular expressions know them: \n and its like, \101, \x41, \u4e2d, \cJ, and a sign for itself.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fc::package {

/// Nothing when an escape is unknown or cut short.
std::optional<std::string> Unescape(std::string_view text);

}  // namespace fc::package

/// Reads the tags <b>, <color=...> and <size=...>. They may nest; one that is unknown, has a bad value or lacks its
/// partner is no tag, and stays in the text as it stands.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace fc {

struct StyledCharacter {
    char32_t code = 0;
    bool bold = false;
    /// Where these are empty the text's own hold.
    std::optional<Color> color;
    std::optional<float> size;
};

std::vector<StyledCharacter> ParseRichText(std::string_view text);
std::vector<StyledCharacter> ParsePlainText(std::string_view text);
std::string RemoveTags(std::string_view text);

}  // namespace fc

/// Small operations on UTF-8 texts. Lengths that the player sees are counted in UTF-16 units.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace fc {

/// A malformed sequence reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
int Utf16Length(std::string_view text);
/// The longest start of `text` that is at most `units` long; it never splits a character.
std::string Utf16Prefix(std::string_view text, int units);
bool IsAscii(std::string_view text);

std::string_view Trim(std::string_view text);
/// Whether the text shows nothing: it holds only spaces of any script, tabs, line breaks and the characters of no
/// width.
bool IsBlank(std::string_view text);
bool Contains(std::string_view text, std::string_view piece);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Keeps empty pieces: "a,,b" gives three.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// The pieces between runs of white space.
std::vector<std::string_view> Words(std::string_view text);
/// A library's error text without the code in brackets that opens it: "[json.exception.parse_error.101] parse error at
/// line 2 ..." gives "parse error at line 2 ...".
std::string_view WithoutErrorCode(std::string_view message);
/// The text with each byte that is not part of valid UTF-8, and each control character, written as "\xFF", so that it
/// can stand in a line of a log or a terminal. All else, a backslash too, stays as it is.
std::string Escaped(std::string_view text);
/// Whether the text holds a control character, of either set, as `Escaped` would show it.
bool HasControlCharacter(std::string_view text);

/// The whole text, give or take surrounding space and a "+", must be the number; the decimal mark is always ".".
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
/// The number that the digits of a name such as "zone12" form; 0 when it has none.
int NumberIn(std::string name);
/// "#rgb", "#rrggbb", "#rrggbbaa" or a plain name such as "red".
std::optional<Color> ParseColor(std::string_view text);

}  // namespace fc

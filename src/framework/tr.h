/// Player-facing texts are written in Simplified Chinese and translated on their way to the screen. The build collects
/// the literals inside `Tr(...)` and `TrSource(...)`, and all texts of the scenes and tables, into the dictionaries.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace fc {

/// The text in the current language. Before the boot, or when no dictionary has it, this gives `MissingText`.
std::string Tr(std::string_view source);

/// "<NoKey>" followed by the text, which is also listed as a fault.
std::string MissingText(std::string_view source);

/// Marks a literal that is kept as it is for now and goes through `Tr` later.
constexpr const char* TrSource(const char* source) { return source; }

/// Decides what `Tr` answers. The localization component sets it when its dictionaries load; an empty one restores
/// the state before the boot.
void SetTranslator(std::function<std::string(std::string_view)> translator);

/// Makes `Tr` answer with the source text, for running the rules with no scene.
void UseSourceTexts();

}  // namespace fc

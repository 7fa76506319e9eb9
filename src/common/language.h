/// The languages that dictionaries can be written in, and the choice among them at the start.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/enum_names.h"

namespace fc {

class Fields;
class FieldSource;

// clang-format off
enum class Language {
    Unspecified, Afrikaans, Albanian, Arabic, Basque, Belarusian, Bulgarian, Catalan, ChineseSimplified,
    ChineseTraditional, ClassicalChinese, Cantonese, Croatian, Czech, Danish, Dutch, English, Estonian, Faroese,
    Finnish, French, Georgian, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian, Japanese, Korean,
    Latvian, Lithuanian, Macedonian, Malayalam, Norwegian, Persian, Polish, PortugueseBrazil, PortuguesePortugal,
    Romanian, Russian, SerboCroatian, SerbianCyrillic, SerbianLatin, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish,
    Ukrainian, Vietnamese,
};
// clang-format on

/// The member's name, as resource paths and dictionary files spell it.
std::string NameOf(Language language);
std::optional<Language> ParseLanguage(std::string_view name);
/// The choices of a layout field that holds one language.
EnumNames LanguageNames();
/// Lets a layout list languages by name.
void Read(Language& language, const FieldSource& source);

/// The device's language; `Unspecified` when it is none that we know.
Language SystemLanguage();
/// Makes the device count as set to that language, which is how the command line chooses one.
void OverrideSystemLanguage(std::optional<Language> language);

/// What a scene says about the languages that it has dictionaries for.
struct LanguageOptions {
    bool useSystemLanguageForFirstLaunch = true;
    Language defaultSupportLanguage = Language::ChineseSimplified;
    std::vector<Language> supportLanguages;

    bool Supports(Language language) const;
    /// The device's language if it is supported and wanted, else the default.
    Language FirstLanguage() const;

    void DeclareFields(Fields& fields);
};

}  // namespace fc

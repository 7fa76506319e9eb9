/*
 * Maps languages to names and back, and decides which language the game starts in. All the name
 * functions rest on one table in which a name's position is the number of its language:
 * ChineseTraditional stands at 9. An entry added or moved there must match the enumeration, or
 * names and values drift apart. The system language comes from the override if one is set, and
 * from the device otherwise.
 */
#include "common/language.h"

#include "engine/scene/fields.h"
#include "platform/device.h"

namespace fc {
namespace {

// clang-format off
const EnumNames kNames = {
    "Unspecified", "Afrikaans", "Albanian", "Arabic", "Basque", "Belarusian", "Bulgarian", "Catalan",
    "ChineseSimplified", "ChineseTraditional", "ClassicalChinese", "Cantonese", "Croatian", "Czech", "Danish", "Dutch",
    "English", "Estonian", "Faroese", "Finnish", "French", "Georgian", "German", "Greek", "Hebrew", "Hungarian",
    "Icelandic", "Indonesian", "Italian", "Japanese", "Korean", "Latvian", "Lithuanian", "Macedonian", "Malayalam",
    "Norwegian", "Persian", "Polish", "PortugueseBrazil", "PortuguesePortugal", "Romanian", "Russian", "SerboCroatian",
    "SerbianCyrillic", "SerbianLatin", "Slovak", "Slovenian", "Spanish", "Swedish", "Thai", "Turkish", "Ukrainian",
    "Vietnamese",
};
// clang-format on

std::optional<Language> systemOverride;

}  // namespace

std::string NameOf(Language language) { return MemberName(language, kNames); }

std::optional<Language> ParseLanguage(std::string_view name) { return ParseMember<Language>(name, kNames); }

EnumNames LanguageNames() { return kNames; }

// The choice read is a position in the table, so the cast holds only while both orders agree.
void Read(Language& language, const FieldSource& source) {
    language = static_cast<Language>(field_detail::ReadChoice(kNames, source));
}

Language SystemLanguage() {
    if (systemOverride) return *systemOverride;
    const std::string_view name = platform::DeviceLanguage();
    // The table has no plain "Chinese" or "Portuguese", only their variants, so without these two
    // lines both would end as Unspecified.
    if (name == "Chinese") return Language::ChineseSimplified;
    if (name == "Portuguese") return Language::PortuguesePortugal;
    return ParseLanguage(name).value_or(Language::Unspecified);
}

// Passing nothing brings back the device's own language.
void OverrideSystemLanguage(std::optional<Language> language) { systemOverride = language; }

bool LanguageOptions::Supports(Language language) const { return std::ranges::count(supportLanguages, language) > 0; }

Language LanguageOptions::FirstLanguage() const {
    const Language system = SystemLanguage();
    // With an empty support list no system language passes, and the default is used. The default
    // itself is not looked up in the list.
    return useSystemLanguageForFirstLaunch && Supports(system) ? system : defaultSupportLanguage;
}

void LanguageOptions::DeclareFields(Fields& fields) {
    fields("useSystemLanguageForFirstLaunch", useSystemLanguageForFirstLaunch);
    fields("defaultSupportLanguage", defaultSupportLanguage, kNames);
    fields("supportLanguages", supportLanguages);
}

}  // namespace fc

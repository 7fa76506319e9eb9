#include "platform/device.h"

#include <fmt/core.h>

#include <cstdlib>
#include <random>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "platform/storage/files.h"

namespace fc::platform {
namespace {

/// Locales with a region come first, so that they win over their bare language.
constexpr std::pair<std::string_view, std::string_view> kLocaleLanguages[] = {
    {"zh_TW", "ChineseTraditional"},
    {"zh_HK", "ChineseTraditional"},
    {"zh_MO", "ChineseTraditional"},
    {"zh_CN", "ChineseSimplified"},
    {"zh_SG", "ChineseSimplified"},
    {"af", "Afrikaans"},
    {"ar", "Arabic"},
    {"eu", "Basque"},
    {"be", "Belarusian"},
    {"bg", "Bulgarian"},
    {"ca", "Catalan"},
    {"zh", "Chinese"},
    {"cs", "Czech"},
    {"da", "Danish"},
    {"nl", "Dutch"},
    {"en", "English"},
    {"et", "Estonian"},
    {"fo", "Faroese"},
    {"fi", "Finnish"},
    {"fr", "French"},
    {"de", "German"},
    {"el", "Greek"},
    {"he", "Hebrew"},
    {"hu", "Hungarian"},
    {"is", "Icelandic"},
    {"id", "Indonesian"},
    {"it", "Italian"},
    {"ja", "Japanese"},
    {"ko", "Korean"},
    {"lv", "Latvian"},
    {"lt", "Lithuanian"},
    {"nb", "Norwegian"},
    {"nn", "Norwegian"},
    {"pl", "Polish"},
    {"pt", "Portuguese"},
    {"ro", "Romanian"},
    {"ru", "Russian"},
    {"sr", "SerboCroatian"},
    {"hr", "SerboCroatian"},
    {"sk", "Slovak"},
    {"sl", "Slovenian"},
    {"es", "Spanish"},
    {"sv", "Swedish"},
    {"th", "Thai"},
    {"tr", "Turkish"},
    {"uk", "Ukrainian"},
    {"vi", "Vietnamese"},
};

}  // namespace

std::string NewGuid() {
    std::random_device entropy;
    const auto bits = [&](int count) { return entropy() >> (32 - count); };
    // The 4 and the two leading bits of the fourth group mark a GUID as a random one.
    constexpr unsigned kVariant = 0x8000;
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", bits(32), bits(16), bits(12), kVariant | bits(14),
                       bits(16), bits(32));
}

std::string DeviceId() {
    // It has a file of its own because a restart of the game wipes the stored settings.
    const Path file = Files::WritableFolder() / "device-id";
    std::error_code error;
    std::string id(Trim(Files::Read(file, error).value_or("")));
    // What stands there in place of the file holds no id that could be read, and a new one takes its place.
    if (error && Files::Exists(file)) {
        LogWarning("{} cannot be read ({}), so the device has a new id", Escaped(file.native()), error.message());
    }
    if (id.empty()) {
        id = ReplaceAll(NewGuid(), "-", "");
        Files::BeginBatch();
        Files::Replace(file, id);
    }
    return id;
}

std::string SystemLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) return value;
    }
    return {};
}

std::string_view DeviceLanguage() {
    const std::string locale = SystemLocale();
    const std::string withRegion = locale.substr(0, locale.find_first_of(".@"));
    const std::string bare = withRegion.substr(0, withRegion.find('_'));
    for (const auto& [code, language] : kLocaleLanguages) {
        if (code == withRegion || code == bare) return language;
    }
    return "Unknown";
}

}  // namespace fc::platform

/*
 * Turns source texts and plain keys into texts of the current language. Loading empties the table
 * and refills it from the XML dictionaries through ParseDictionary and AddRawString, then puts one
 * lookup function behind both `Tr` and the Text widgets. ChangeLanguage runs that load and then
 * tells its listeners. DoLocalize is a step of its own, which ChangeLanguage does not call itself.
 */
#include "framework/localization/localization_component.h"

#include <unordered_map>

#include "common/dictionary_xml.h"
#include "common/log.h"
#include "engine/resources.h"
#include "engine/widgets/text.h"
#include "framework/localization/static_localizer.h"
#include "framework/tr.h"
#include "platform/codec/codec.h"

namespace fc::framework {
namespace {

// Together with std::equal_to<> this lets the map be searched by a string_view without first
// building a std::string.
struct TextHash : std::hash<std::string_view> {
    using is_transparent = void;
};

using TextMap = std::unordered_map<std::string, std::string, TextHash, std::equal_to<>>;

}  // namespace

struct LocalizationComponent::Table {
    TextMap values;
    /// The translations found so far, by source text: the screens ask for the same ones many times a second.
    TextMap known;

    std::string Translate(std::string_view text) {
        if (const auto found = known.find(text); found != known.end()) return found->second;
        // Only a hit is remembered. A miss is hashed again at the next request, so an entry that
        // is added later is still found.
        const auto found = values.find(platform::Md5Hex(text));
        if (found == values.end()) return MissingText(text);
        known.emplace(text, found->second);
        return found->second;
    }
};

LocalizationComponent::LocalizationComponent() : table(std::make_shared<Table>()) {}

std::string LocalizationComponent::GetScriptString(std::string_view text) const { return table->Translate(text); }

std::string LocalizationComponent::GetString(const std::string& key) const {
    const auto found = table->values.find(key);
    return found == table->values.end() ? MissingText(key) : found->second;
}

void LocalizationComponent::SetLanguage(Language value) {
    if (value == Language::Unspecified) Log::Error("Language is invalid.");
    language = value;
}

bool LocalizationComponent::ChangeLanguage(Language value) {
    if (value == language) {
        Log::Error("当前已是该语言");
        return false;
    }
    if (!options.Supports(value)) {
        Log::Error("当前并不支持该语言，若要支持，将语言加入SupportLanguages List中");
        return false;
    }
    // The language has to be stored first, because loading builds the file names from it. The
    // listeners come last, so that they already find the new texts.
    SetLanguage(value);
    LoadLanguageDictionary();
    onLanguageChanged(value);
    return true;
}

void LocalizationComponent::RegisterOnLanguageChangedCallback(const Tracked& owner,
                                                              std::function<void(Language)> listener) {
    onLanguageChanged.Add(owner, std::move(listener));
}

// The shared table is emptied in place and not exchanged, so lookup functions handed out earlier
// follow the new language too. The remembered translations go with the old values.
void LocalizationComponent::LoadLanguageDictionary() {
    *table = {};
    for (const std::string_view kind : {"Static", "Script", "Data"}) {
        if (const auto xml =
                Resources::TryText(fmt::format("Localization/{}/{}Dictionary.xml", NameOf(language), kind))) {
            // The result is not used: a file that a repeated key stops keeps the entries added
            // before it, and the next file is still read.
            ParseDictionary(*xml);
        } else {
            Log::Error("没有找到{}{}本地化文本", NameOf(language), kind);
        }
    }
    // Captures the shared pointer and not `this`, so the function keeps the table alive and stays
    // valid after the component is gone.
    const auto translate = [table = table](std::string_view text) { return table->Translate(text); };
    SetTranslator(translate);
    Text::SetTranslator(translate);
}

bool LocalizationComponent::ParseDictionary(std::string_view xml) {
    return FeedDictionaryXml(xml, language, std::bind_front(&LocalizationComponent::AddRawString, this));
}

bool LocalizationComponent::AddRawString(const std::string& key, const std::string& value) {
    // The first value of a key stays. As no value is ever overwritten, a remembered translation
    // cannot become outdated between two loads.
    return !HasRawString(key) && table->values.emplace(key, value).second;
}

bool LocalizationComponent::HasRawString(const std::string& key) const {
    if (key.empty()) Log::Error("Key is invalid.");
    return key.empty() || table->values.contains(key);
}

void LocalizationComponent::AppendToLocalizationCollection(StaticLocalizer& localizer) {
    if (std::ranges::count(localizers, Handle(localizer)) == 0) localizers.emplace_back(localizer);
}

void LocalizationComponent::DoLocalize() {
    // Drops the handles that have become empty, since the loop below uses each one without a test.
    std::erase(localizers, Handle<StaticLocalizer>());
    for (auto localizer = localizers.rbegin(); localizer != localizers.rend(); ++localizer) (*localizer)->DoLocalize();
}

}  // namespace fc::framework

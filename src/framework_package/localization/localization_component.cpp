/*
 * Holds the texts of one language by key, answers lookups from them and carries out the switch to
 * another language. A switch sets the language, refills the dictionary from text assets, refreshes
 * the registered widgets, awaits the flow tasks and then tells the listeners, so the later steps
 * already see the new texts. Parsed entries arrive through AddRawString, which resolves escapes
 * and refuses keys that are taken.
 */
#include "framework_package/localization/localization_component.h"

#include "common/dictionary_xml.h"
#include "common/format.h"
#include "engine/addressed_assets.h"
#include "engine/base/log.h"
#include "engine/scene/fields.h"
#include "framework_package/core/core_main.h"
#include "framework_package/localization/unescape.h"
#include "platform/storage/stored_settings.h"

namespace fc::package {
namespace {

// Other assets that carry the same labels are passed over.
constexpr std::string_view kDictionaryNames[] = {"LocalizationSceneDictionary", "LocalizationScriptDictionary"};

/// Ends when `task` does, but never fails.
Task Settled(Task task) {
    // A failed load must not break off the caller, which asks the task for its failure and goes on
    // with the texts it has.
    try {
        co_await task;
    } catch (const std::exception&) {
    }
}

}  // namespace

std::string LocalizationComponent::GetLanguageLabel(Language language) {
    switch (language) {
        case Language::Unspecified: return "Unspecified";
        case Language::ChineseSimplified: return "简体中文";
        case Language::ChineseTraditional: return "繁體中文";
        case Language::English: return "English";
        default: throw std::out_of_range("The parameter language is out of range: " + NameOf(language));
    }
}

std::string LocalizationComponent::GS(const std::string& key) const {
    if (const auto found = dictionary.find(key); found != dictionary.end()) return found->second;
    const std::string missing = TextFormat::Format("<NoKey>{0}", key);
    LogWarning("{}", missing);
    // While a dictionary is on its way, every key is missing and nothing is wrong.
    if (!dictionary.empty()) Faults::Report("missing dictionary entry \"" + key + "\"");
    return missing;
}

std::string LocalizationComponent::GS(const std::string& key, const std::vector<std::string>& arguments) const {
    // A missing key skips the formatting, so braces in the key itself are not read as
    // placeholders. A present "{0} of {1}" with "3" and "5" gives "3 of 5".
    return dictionary.contains(key) ? TextFormat::FormatList(GS(key).c_str(), &arguments) : GS(key);
}

bool LocalizationComponent::AddRawString(const std::string& key, const std::string& value) {
    // Covers the empty key too, which counts as taken. For a repeated key the first text stays.
    if (HasRawString(key)) return false;
    const std::optional<std::string> unescaped = Unescape(value);
    if (!unescaped) LogWarning("The value of '{}' has a bad escape, and is kept as written.", key);
    // A text with a bad escape still counts as added, so it does not stop the dictionary being
    // read.
    dictionary.emplace(key, unescaped.value_or(value));
    return true;
}

bool LocalizationComponent::HasRawString(const std::string& key) const {
    if (!key.empty()) return dictionary.contains(key);
    LogError("Key is invalid.");
    return true;
}

bool LocalizationComponent::ParseDictionary(std::string_view xml) {
    // Goes by way of the registry, so the entries land in the registered component.
    return XmlLocalizationHelper::ParseDictionary(xml);
}

void LocalizationComponent::SetLanguage(Language value) {
    if (value == Language::Unspecified) LogError("Language is invalid.");
    language = value;
}

Task LocalizationComponent::LoadLanguageDictionary() {
    co_await EndsWith(*this);
    // Must precede the parsing: AddRawString refuses known keys, so the old language's texts would
    // otherwise win. The empty dictionary also keeps GS from reporting faults during the load.
    dictionary.clear();
    const AssetLoad load = AddressedAssets::LoadTexts({NameOf(language), "LocalizationXml"});
    co_await Settled(load.Done());
    if (load.Done().Failure()) LogError("标记");
    for (const TextAsset& asset : load.Texts()) {
        if (std::ranges::count(kDictionaryNames, asset.name) > 0) ParseDictionary(asset.text);
    }
}

void LocalizationComponent::DeclareFields(Fields& fields) {
    options.DeclareFields(fields);
    fields("development", development);
}

Task LocalizationComponent::Switch(Language value, Action complete) {
    co_await EndsWith(*this);
    if (value == language) {
        LogWarning("当前已是该语言");
    } else if (!options.Supports(value)) {
        LogError("当前并不支持该语言，若要支持，将语言加入SupportLanguages List中");
    } else {
        // Set before the load, which uses the language's name as an asset label and hands the
        // language to the parser.
        language = value;
        platform::StoredSettings::SetString(Definition::Constant::Setting::kLanguage, NameOf(value));
        co_await LoadLanguageDictionary();
        RefreshLocalizedComs();
        // Works on a copy, because a task may register another one while it is awaited. The
        // newcomer has its turn at the next switch.
        const std::vector<Task> flow = changeLanguageTasks;
        for (const Task& task : flow) co_await task;
        onLanguageChanged(value);
    }
    if (complete) complete();
}

void LocalizationComponent::RefreshLocalizedComs() {
    std::erase(localizedComs, Handle<ILocalizedCom>());
    // Refreshes the latest registered first. The copy is needed because widgets created or
    // destroyed by a refresh change the list itself.
    const std::vector snapshot(localizedComs.rbegin(), localizedComs.rend());
    for (const Handle<ILocalizedCom>& localized : snapshot) {
        // Tested again here, as an earlier refresh may have destroyed this widget.
        if (localized) localized->DoLocalize();
    }
}

bool XmlLocalizationHelper::ParseDictionary(std::string_view xml) {
    const auto component = BrennicFrameworkComponent::GetFrameworkComponent<LocalizationComponent>();
    // Without a registered component nothing is parsed and the answer is false.
    return component && FeedDictionaryXml(xml, component->CurrentLanguage(),
                                          std::bind_front(&LocalizationComponent::AddRawString, component.Get()));
}

}  // namespace fc::package

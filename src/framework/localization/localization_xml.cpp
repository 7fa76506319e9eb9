/*
 * Passes a dictionary text to the registered localization component, and edits a list of entries
 * held in memory. That list is searched from the front, and its additions go through the Append
 * for a single pair, which keeps every key unique.
 */
#include "framework/localization/localization_xml.h"

#include <algorithm>

#include "framework/localization/localization_component.h"

namespace fc::framework {
namespace {

constexpr auto kKey = &DictionaryEntries::value_type::first;

}  // namespace

bool XmlLocalizationHelper::ParseDictionary(std::string_view xml) {
    const auto localization = Game::GetComponent<LocalizationComponent>();
    return localization && localization->ParseDictionary(xml);
}

std::optional<std::string> LocalizationXml::TryGetValue(const std::string& key) const {
    const auto entry = std::ranges::find(keyValue, key, kKey);
    return entry == keyValue.end() ? std::nullopt : std::optional(entry->second);
}

void LocalizationXml::Append(const std::string& key, const std::string& value) {
    if (!ContainsKey(key)) keyValue.emplace_back(key, value);
}

void LocalizationXml::Append(const DictionaryEntries& entries) {
    for (const auto& [key, value] : entries) Append(key, value);
}

void LocalizationXml::Replace(const std::string& key, const std::string& value) {
    Append(key, value);
    // Append has made sure that the key exists, so the result of the search can be used without a
    // test.
    std::ranges::find(keyValue, key, kKey)->second = value;
}

}  // namespace fc::framework

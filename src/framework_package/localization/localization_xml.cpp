/*
 * Keeps entries in the order they were added and marks what editing has done to them. Add refuses
 * a key that is present, so keys stay unique and a search may stop at the first match. Writing the
 * XML uses the contents and leaves the marks out.
 */
#include "framework_package/localization/localization_xml.h"

#include <algorithm>

namespace fc::package {

std::string LocalizationXml::GenerateLocalizationXml() const {
    DictionaryEntries entries;
    for (const auto& [key, value] : keyValue) entries.emplace_back(key, value.content);
    return WriteDictionaryXml(entries, dictionaryLanguage);
}

std::optional<LocalizationXml::Value> LocalizationXml::TryGetValue(const std::string& key) const {
    const auto entry = std::ranges::find(keyValue, key, &Entry::key);
    // Hands out a copy; changing it does not change the dictionary.
    return entry == keyValue.end() ? std::nullopt : std::optional(entry->value);
}

std::optional<std::string> LocalizationXml::TryGetString(const std::string& key) const {
    const std::optional<Value> value = TryGetValue(key);
    return value ? std::optional(value->content) : std::nullopt;
}

std::optional<LocalizationXml::Value> LocalizationXml::Add(const std::string& key, const std::string& content) {
    if (ContainsKey(key)) return std::nullopt;
    keyValue.push_back({key, {content, Status::NewAdd}});
    return keyValue.back().value;
}

void LocalizationXml::Replace(const std::string& key, const std::string& content) {
    const auto entry = std::ranges::find(keyValue, key, &Entry::key);
    // Equal content leaves the entry and its status untouched. Different content sets Modify, even
    // on an entry that was NewAdd.
    if (entry != keyValue.end() && entry->value.content != content) entry->value = {content, Status::Modify};
}

void LocalizationXml::Append(const std::string& key, const std::string& content) {
    // Add gives nothing for a key that is present, and just then Replace runs.
    if (!Add(key, content)) Replace(key, content);
}

void LocalizationXml::Append(const DictionaryEntries& entries) {
    for (const auto& [key, content] : entries) Add(key, content);
}

}  // namespace fc::package

/// One language's dictionary for the tools that edit it: it remembers which entries are new and which have changed.
#pragma once

#include "common/dictionary_xml.h"

namespace fc::package {

class LocalizationXml {
public:
    enum class Status { None, NewAdd, Modify };

    struct Value {
        std::string content;
        Status status = Status::None;
    };

    explicit LocalizationXml(Language dictionaryLanguage) : dictionaryLanguage(dictionaryLanguage) {}

    /// Throws when the text is no dictionary.
    void ParseLocalizationXml(std::string_view xml) { Append(ReadDictionaryXml(xml, dictionaryLanguage)); }
    std::string GenerateLocalizationXml() const;

    bool ContainsKey(const std::string& key) const { return TryGetValue(key).has_value(); }
    std::optional<Value> TryGetValue(const std::string& key) const;
    std::optional<std::string> TryGetString(const std::string& key) const;

    /// Nothing when the key is there already.
    std::optional<Value> Add(const std::string& key, const std::string& content);
    /// Does nothing when the key is absent.
    void Replace(const std::string& key, const std::string& content);
    /// Adds or replaces.
    void Append(const std::string& key, const std::string& content);
    /// Adds the absent keys and leaves the others as they are.
    void Append(const DictionaryEntries& entries);

private:
    struct Entry {
        std::string key;
        Value value;
    };

    Language dictionaryLanguage;
    std::vector<Entry> keyValue;
};

}  // namespace fc::package

/// Dictionary files: feeding one to the game, and holding one in memory for tools that edit them.
#pragma once

#include "common/dictionary_xml.h"

namespace fc::framework {

struct XmlLocalizationHelper {
    /// Adds the file's entries for its current language to the registered localization component. False when there
    /// is no such component, when the text is no dictionary, and when a key stops the file.
    static bool ParseDictionary(std::string_view xml);
};

class LocalizationXml {
public:
    explicit LocalizationXml(Language dictionaryLanguage) : dictionaryLanguage(dictionaryLanguage) {}

    /// Adds the file's entries for our language. Throws when the text is no dictionary.
    void ParseLocalizationXml(std::string_view xml) { Append(ReadDictionaryXml(xml, dictionaryLanguage)); }
    std::string GenerateLocalizationXml() const { return WriteDictionaryXml(keyValue, dictionaryLanguage); }

    bool ContainsKey(const std::string& key) const { return TryGetValue(key).has_value(); }
    std::optional<std::string> TryGetValue(const std::string& key) const;

    /// A key that is there already keeps its value.
    void Append(const std::string& key, const std::string& value);
    void Append(const DictionaryEntries& entries);
    /// Sets or adds.
    void Replace(const std::string& key, const std::string& value);

private:
    Language dictionaryLanguage;
    DictionaryEntries keyValue;
};

}  // namespace fc::framework

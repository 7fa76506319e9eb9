/*
 * Reads and writes dictionary documents with pugixml. FeedDictionaryXml reads the whole text
 * through ReadDictionaryXml before it hands over the first entry, so a malformed text adds
 * nothing. The reader reports faults by throwing, and the feeder turns them into a warning and
 * false.
 */
#include "common/dictionary_xml.h"

#include <pugixml.hpp>
#include <sstream>
#include <unordered_set>

#include "common/log.h"

namespace fc {
namespace {

// Tells a missing attribute from an empty one: Value="" passes and gives an empty string.
const char* Required(pugi::xml_node element, const char* name) {
    const pugi::xml_attribute attribute = element.attribute(name);
    if (!attribute) throw std::runtime_error(fmt::format("<{}> has no {}", element.name(), name));
    return attribute.value();
}

}  // namespace

DictionaryEntries ReadDictionaryXml(std::string_view xml, Language language) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    if (!parsed) throw std::runtime_error(parsed.description());
    const pugi::xml_node root = document.child("Dictionaries");
    if (!root) throw std::runtime_error("The root is not <Dictionaries>");

    DictionaryEntries entries;
    // The views point into `document`, which must outlive them; the entries hold copies of their
    // own.
    std::unordered_set<std::string_view> keys;
    for (const pugi::xml_node dictionary : root.children("Dictionary")) {
        // Every dictionary must name its language, but the strings of other languages are skipped
        // unchecked. If none matches, the result is empty and nothing is thrown.
        if (Required(dictionary, "Language") != NameOf(language)) continue;
        for (const pugi::xml_node entry : dictionary.children("String")) {
            const char* key = Required(entry, "Key");
            const char* value = Required(entry, "Value");
            // The set spans all dictionaries of the language: with A=1 in one and A=2 in a later
            // one, A stays 1.
            if (keys.insert(key).second) entries.emplace_back(key, value);
        }
    }
    return entries;
}

std::string WriteDictionaryXml(const DictionaryEntries& entries, Language language) {
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    pugi::xml_node dictionary = document.append_child("Dictionaries").append_child("Dictionary");
    dictionary.append_attribute("Language") = NameOf(language).c_str();
    for (const auto& [key, value] : entries) {
        pugi::xml_node entry = dictionary.append_child("String");
        entry.append_attribute("Key") = key.c_str();
        entry.append_attribute("Value") = value.c_str();
    }
    std::ostringstream text;
    // Saves as UTF-8 by default, which agrees with the declaration above, and indents by two
    // spaces.
    document.save(text, "  ");
    return text.str();
}

bool FeedDictionaryXml(std::string_view xml, Language language,
                       const std::function<bool(const std::string&, const std::string&)>& add) {
    try {
        for (const auto& [key, value] : ReadDictionaryXml(xml, language)) {
            if (add(key, value)) continue;
            // Entries added before the refused one stay added: if the second of three is refused,
            // the first remains and the third is never offered.
            Log::Warning("Can not add raw string with key '{0}' which may be invalid or duplicate.", key);
            return false;
        }
        return true;
    } catch (const std::exception& error) {
        Log::Warning("Can not parse dictionary '{0}' with exception '{1}'.", xml, error.what());
        return false;
    }
}

}  // namespace fc

/// The file format of the dictionaries:
///
///     <Dictionaries><Dictionary Language="English"><String Key="..." Value="..."/></Dictionary></Dictionaries>
#pragma once

#include <functional>
#include <utility>

#include "common/language.h"

namespace fc {

/// Keys and values in the order of the file.
using DictionaryEntries = std::vector<std::pair<std::string, std::string>>;

/// The entries for one language; a repeated key keeps its first value. Throws when the text is no such document.
DictionaryEntries ReadDictionaryXml(std::string_view xml, Language language);
std::string WriteDictionaryXml(const DictionaryEntries& entries, Language language);

/// Hands the entries to `add` and stops at the first that it refuses. That, and a text that cannot be read, is logged
/// and gives false.
bool FeedDictionaryXml(std::string_view xml, Language language,
                       const std::function<bool(const std::string& key, const std::string& value)>& add);

}  // namespace fc

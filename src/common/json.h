/// Objects to compact JSON text and back. A type takes part through `to_json` and `from_json` overloads. The full JSON
/// library is costly to compile, so only the source files that call these include it.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace fc {

class JsonText {
public:
    template <class T, class Document = nlohmann::json>
    static std::string ToJson(const T& object) {
        return Document(object).dump();
    }

    /// Throws when the text is not JSON or does not fit the type.
    template <class T, class Document = nlohmann::json>
    static T ToObject(std::string_view json) {
        return Document::parse(json).template get<T>();
    }
};

}  // namespace fc

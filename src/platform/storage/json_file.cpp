#include "platform/storage/json_file.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/base/strings.h"

namespace fc::platform {

nlohmann::json ReadJsonObject(const Path& file, Files::FileKind kind) {
    std::error_code error;
    const auto text = Files::ReadOf(file, error, kind);
    if (!text) throw std::runtime_error(Files::CannotRead(file, error));
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception& broken) {
        // The reader's own words say where the text breaks, "parse error at line 2, column 1: syntax error ...", or
        // what it cannot hold, "number overflow parsing '1e999'". They quote the bytes that it last read, which may
        // be any.
        throw std::runtime_error(Escaped(file.native()) +
                                 " is not valid JSON: " + Escaped(WithoutErrorCode(broken.what())));
    } catch (const std::bad_alloc&) {
        throw std::runtime_error("There is not memory enough to read " + Escaped(file.native()));
    }
    if (!document.is_object()) throw std::runtime_error(Escaped(file.native()) + " is not a JSON object");
    return document;
}

}  // namespace fc::platform

/*
 * Writes a table as indented JSON text and reads it back through a parsed document. On saving, the
 * whole text is built in memory before it goes to `SaveText`; on loading, `LoadText` gives the
 * text, and nested readers follow the record's fields down the document. Errors of the JSON
 * library are turned into `TableFormatError`, so callers meet one kind of exception for a damaged
 * file.
 */
#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/base/math.h"
#include "engine/base/strings.h"
#include "tables/library/config_container.h"

namespace fc {
namespace {

using Json = nlohmann::json;

/// Appends straight to one text, with no document in between: some tables are written many times a second.
class JsonWriter : public FieldWriter {
public:
    const std::string& Text() const { return text; }

    void Write(int value) override { BeginValue() += fmt::format_int(value).c_str(); }
    void Write(bool value) override { BeginValue() += value ? "true" : "false"; }

    void Write(float value) override {
        // JSON has no form for a value that is not finite, and one would make the whole file unreadable.
        fmt::format_to(std::back_inserter(BeginValue()), "{}", std::isfinite(value) ? value : 0);
    }

    void Write(const std::string& value) override {
        // The library's dump adds the quotes and escapes. With `replace`, bytes that are not valid
        // UTF-8 become U+FFFD, where the default handler would throw and stop the save.
        BeginValue() += Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
    }

    void BeginRecord() override { Open('{'); }
    void EndRecord() override { Close('}'); }
    void BeginList() override { Open('['); }
    void EndList() override { Close(']'); }

    void BeginField(FieldId field) override {
        BeginValue().append("\"").append(field.name).append("\": ");
        place = Place::AfterName;
    }

private:
    static constexpr size_t kIndent = 2;

    enum class Place { AfterName, AfterOpening, AfterValue };

    void BeginLine() { text.append("\n").append(depth * kIndent, ' '); }

    // Puts the comma and line break that the next value or name needs, judged by what was written
    // last. A second list element gets a comma and a new line, a first one only the line, and a
    // value after its name neither. The initial `AfterName` keeps the outermost bracket at the
    // very start of the text.
    std::string& BeginValue() {
        if (place == Place::AfterValue) text += ',';
        if (place != Place::AfterName) BeginLine();
        place = Place::AfterValue;
        return text;
    }

    void Open(char bracket) {
        BeginValue() += bracket;
        ++depth;
        place = Place::AfterOpening;
    }

    void Close(char bracket) {
        // The depth drops before the line begins, so the bracket lines up with the line that
        // opened it; an empty list stays "[]" on one line.
        --depth;
        if (place != Place::AfterOpening) BeginLine();
        text += bracket;
        place = Place::AfterValue;
    }

    std::string text;
    size_t depth = 0;
    Place place = Place::AfterName;
};

class JsonReader : public FieldReader {
public:
    explicit JsonReader(const Json& stored) : stored(stored) {}

    // Read as a double, so a number stored as 3.0 is accepted like 3, while a string throws.
    void Read(int& value) override { value = ToInt(stored.get<double>()); }
    void Read(bool& value) override { stored.get_to(value); }
    void Read(std::string& value) override { stored.get_to(value); }

    void Read(float& value) override {
        using Limits = std::numeric_limits<float>;
        // Clamped while still a double, because casting one beyond the range of float is
        // undefined: 1e300 becomes the largest float, about 3.4e38.
        value = static_cast<float>(std::clamp<double>(stored.get<double>(), Limits::lowest(), Limits::max()));
    }

    void ReadField(FieldId field, const Step& read) override {
        const auto& members = stored.get_ref<const Json::object_t&>();
        const auto member = members.find(field.name);
        // A null counts as absent, so the member keeps the value that it has and the null does not
        // mark the record as read.
        if (member == members.end() || member->second.is_null()) return;
        hasReadField = true;
        JsonReader reader(member->second);
        read(reader);
    }

    void ReadElements(const Step& read) override {
        for (const Json& element : stored.get_ref<const Json::array_t&>()) {
            JsonReader reader(element);
            read(reader);
        }
    }

    bool HasReadField() const { return hasReadField; }

private:
    const Json& stored;
    bool hasReadField = false;
};

/// Why the text does not parse, in words fit for the log.
std::string WhyNotJson(const Json::parse_error& error) {
    // "parse error at line 2, column 1: syntax error while parsing ..." names the place before the colon.
    const std::string_view explanation = WithoutErrorCode(error.what());
    const size_t place = explanation.find("line ");
    if (place == std::string_view::npos) return "it is not JSON";
    return fmt::format("it is not JSON (it breaks at {})",
                       explanation.substr(place, explanation.find(':', place) - place));
}

}  // namespace

bool EngineJsonContainer::LoadConfig(const std::string& path, const ReadTable& read) {
    std::string text;
    if (!LoadText(path, text)) return false;
    try {
        const Json document = Json::parse(text);
        // The reader keeps only a reference, so `document` must outlive it and every reader made
        // from it.
        JsonReader reader(document);
        read(reader);
        // Some other object would otherwise pass for an empty table, and be written over.
        if (!reader.HasReadField()) throw TableFormatError("it holds no table");
    } catch (const Json::parse_error& error) {
        // `parse_error` derives from `Json::exception`, so its handler has to stand first. The
        // `TableFormatError` thrown above derives from neither and passes through unchanged.
        throw TableFormatError(WhyNotJson(error));
    } catch (const Json::exception& error) {
        throw TableFormatError(fmt::format("it does not hold this table ({})", WithoutErrorCode(error.what())));
    }
    return true;
}

bool EngineJsonContainer::SaveToDisk(const std::string& path, const WriteTable& write) {
    JsonWriter writer;
    write(writer);
    return SaveText(path, writer.Text());
}

}  // namespace fc

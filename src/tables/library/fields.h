/// Lets a record name its stored members once, for every file format: `FC_FIELDS` lists them, a format implements
/// `FieldWriter` and `FieldReader`, and `WriteValue` and `ReadValue` walk the one with the other.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Lists a record's stored members in file order. Their names and places are file format: append, never rename.
#define FC_FIELDS(...)                                                                         \
    void VisitFields(auto&& visit) { ::fc::VisitEachField(visit, #__VA_ARGS__, __VA_ARGS__); } \
    void VisitFields(auto&& visit) const { ::fc::VisitEachField(visit, #__VA_ARGS__, __VA_ARGS__); }

namespace fc {

/// Thrown for a file that cannot be read, does not decipher or is not in its format. Its text is the reason, as a
/// clause of its own: "it is a folder, not a file".
class TableFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// How the formats tell a record's members apart: JSON by name, Protocol Buffers by number, counted from 1.
struct FieldId {
    std::string_view name;
    unsigned number = 0;
};

/// Receives a value piece by piece, in file order.
class FieldWriter {
public:
    virtual ~FieldWriter() = default;

    virtual void Write(int value) = 0;
    virtual void Write(float value) = 0;
    virtual void Write(bool value) = 0;
    virtual void Write(const std::string& value) = 0;

    virtual void BeginRecord() = 0;
    /// Says which member of the open record the next value is.
    virtual void BeginField(FieldId field) = 0;
    virtual void EndRecord() = 0;

    virtual void BeginList() = 0;
    virtual void EndList() = 0;
};

/// One stored value. Asking it for what it is not throws `TableFormatError`.
class FieldReader {
public:
    using Step = std::function<void(FieldReader&)>;

    virtual ~FieldReader() = default;

    virtual void Read(int& value) = 0;
    virtual void Read(float& value) = 0;
    virtual void Read(bool& value) = 0;
    virtual void Read(std::string& value) = 0;

    /// Hands `read` a member of this record, unless the record lacks it.
    virtual void ReadField(FieldId field, const Step& read) = 0;
    /// Hands `read` each element of this list.
    virtual void ReadElements(const Step& read) = 0;
};

/// Takes the first name off a list such as "x, y".
constexpr std::string_view TakeFieldName(std::string_view& names) {
    names.remove_prefix(names.find_first_not_of(", "));
    const std::string_view name = names.substr(0, names.find(','));
    names.remove_prefix(name.size());
    return name;
}

void VisitEachField(auto& visit, std::string_view names, auto&... members) {
    unsigned number = 0;
    (visit(FieldId{TakeFieldName(names), ++number}, members), ...);
}

template <class T>
concept StoredAsIs = requires(FieldReader& reader, T& value) {
    reader.Read(value);
};

template <class T>
concept StoredAsList = std::is_same_v<T, std::vector<typename T::value_type>>;

template <class T>
void WriteValue(FieldWriter& writer, const T& value) {
    if constexpr (std::is_enum_v<T>) {
        writer.Write(static_cast<int>(value));
    } else if constexpr (StoredAsIs<T>) {
        writer.Write(value);
    } else if constexpr (StoredAsList<T>) {
        writer.BeginList();
        for (const auto& element : value) WriteValue<typename T::value_type>(writer, element);
        writer.EndList();
    } else {
        writer.BeginRecord();
        value.VisitFields([&](FieldId field, const auto& member) {
            writer.BeginField(field);
            WriteValue(writer, member);
        });
        writer.EndRecord();
    }
}

/// A member that the file lacks keeps the value that it has.
template <class T>
void ReadValue(FieldReader& reader, T& value) {
    if constexpr (std::is_enum_v<T>) {
        int number = static_cast<int>(value);
        reader.Read(number);
        value = static_cast<T>(number);
    } else if constexpr (StoredAsIs<T>) {
        reader.Read(value);
    } else if constexpr (StoredAsList<T>) {
        value.clear();
        reader.ReadElements([&](FieldReader& stored) {
            typename T::value_type element{};
            ReadValue(stored, element);
            value.push_back(std::move(element));
        });
    } else {
        value.VisitFields([&](FieldId field, auto& member) {
            reader.ReadField(field, [&](FieldReader& stored) { ReadValue(stored, member); });
        });
    }
}

}  // namespace fc

/// How a component names the members that a layout may set and that a copy takes over:
///
///     void TipsWin::DeclareFields(Fields& fields) {
///         fields("btnClose", btnClose);
///         fields("side", side, {"left", "right"});
///         fields.Operation("Close", [this] { Close(); });
///     }
///
/// A member may be a number, truth value, text, vector, colour, edges, enumeration, sprite, sound, handle, Binding, a
/// record with a DeclareFields of its own, or a vector of any of these.
#pragma once

#include <unordered_map>

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"
#include "engine/sound/audio_clip.h"

namespace fc {

/// A call that a layout sets up, written "reference:Operation" or "reference:Operation(number)".
struct Binding {
    Handle<Object> target;
    std::string operation;
    int argument = 0;

    /// Does nothing when unset or when the target is gone.
    void operator()() const;
};

/// A field's value as a layout wrote it. Its operations throw when the value will not do.
class FieldSource {
public:
    virtual ~FieldSource() = default;
    virtual std::string Text() const = 0;
    virtual Object& Resolve(std::string_view reference) const = 0;
    virtual void ForEachItem(const std::function<void(const FieldSource&)>& read) const = 0;
    virtual void ReadRecord(const Fields& fields) const = 0;
};

/// Leads from the objects and components of a subtree to those of its copy.
using CopyMap = std::unordered_map<const Tracked*, Tracked*>;

class Fields {
public:
    struct Field {
        std::string_view name;
        void* value;
        void (*read)(const Field& field, const FieldSource& source);
        void (*copy)(void* to, void* from, const CopyMap& copies);
        std::vector<std::string_view> choices;
    };

    /// An enumeration is written as its number, or as one of `choices`, which name its values from 0 up.
    template <class T>
    void operator()(std::string_view name, T& value, std::initializer_list<std::string_view> choices = {});

    /// Offers an operation to the layout's bindings.
    void Operation(std::string_view name, Action action);
    void Operation(std::string_view name, std::function<void(int)> action);

    const Field* Find(std::string_view name) const;
    std::function<void(int)> FindOperation(std::string_view name) const;
    /// Takes over the values of another instance of the same class.
    void CopyFrom(const Fields& other, const CopyMap& copies) const;

private:
    std::vector<Field> fields;
    std::vector<std::pair<std::string_view, std::function<void(int)>>> operations;
};

template <class T>
concept HasFields = requires(T& record, Fields& fields) {
    record.DeclareFields(fields);
};

template <HasFields T>
Fields FieldsOf(T& record) {
    Fields fields;
    record.DeclareFields(fields);
    return fields;
}

namespace field_detail {

void Read(bool& value, const FieldSource& source);
void Read(int& value, const FieldSource& source);
void Read(float& value, const FieldSource& source);
void Read(std::string& value, const FieldSource& source);
void Read(Vec2& value, const FieldSource& source);
void Read(Vec3& value, const FieldSource& source);
void Read(Color& value, const FieldSource& source);
void Read(Edges& value, const FieldSource& source);
void Read(Sprite& value, const FieldSource& source);
void Read(const ClipSet*& value, const FieldSource& source);
void Read(AudioClip& value, const FieldSource& source);
void Read(Binding& value, const FieldSource& source);
void Read(Handle<Object>& value, const FieldSource& source);
int ReadChoice(const std::vector<std::string_view>& choices, const FieldSource& source);

template <class T>
void Read(Handle<T>& value, const FieldSource& source) {
    Handle<Object> object;
    Read(object, source);
    value = nullptr;
    if (!object) return;
    object->Get<T>();  // names what is missing
    value = object->TryGet<T>();
}

template <class T>
requires std::is_enum_v<T>
void Read(T& value, const FieldSource& source) { value = static_cast<T>(ReadChoice({}, source)); }

template <HasFields T>
void Read(T& value, const FieldSource& source) {
    source.ReadRecord(FieldsOf(value));
}

template <class T>
void Read(std::vector<T>& values, const FieldSource& source) {
    values.clear();
    source.ForEachItem([&](const FieldSource& item) { Read(values.emplace_back(), item); });
}

template <class T>
void Copy(T& to, T& from, const CopyMap& copies) {
    if constexpr (HasFields<T>) {
        FieldsOf(to).CopyFrom(FieldsOf(from), copies);
    } else {
        to = from;
    }
}

template <class T>
void Copy(Handle<T>& to, Handle<T>& from, const CopyMap& copies) {
    const auto copy = copies.find(dynamic_cast<const Tracked*>(from.Get()));
    to = copy == copies.end() ? from : Handle<T>(dynamic_cast<T*>(copy->second), copy->second->Lifetime());
}

void Copy(Binding& to, Binding& from, const CopyMap& copies);

template <class T>
void Copy(std::vector<T>& to, std::vector<T>& from, const CopyMap& copies) {
    to.resize(from.size());
    for (size_t i = 0; i < from.size(); ++i) Copy(to[i], from[i], copies);
}

}  // namespace field_detail

template <class T>
void Fields::operator()(std::string_view name, T& value, std::initializer_list<std::string_view> choices) {
    const auto read = [](const Field& field, const FieldSource& source) {
        if constexpr (std::is_enum_v<T>) {
            *static_cast<T*>(field.value) = static_cast<T>(field_detail::ReadChoice(field.choices, source));
        } else {
            field_detail::Read(*static_cast<T*>(field.value), source);
        }
    };
    const auto copy = [](void* to, void* from, const CopyMap& copies) {
        field_detail::Copy(*static_cast<T*>(to), *static_cast<T*>(from), copies);
    };
    fields.push_back({name, &value, read, copy, choices});
}

}  // namespace fc

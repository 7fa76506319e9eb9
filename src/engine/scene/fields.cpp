/*
 * Parses the text of a layout into the members that components declare, and carries those members
 * over to a copy. Each declared field pairs a pointer to the member with read and copy functions
 * chosen by its type, so callers find a field by name and need not know what it holds. Text that
 * will not do ends in an exception that quotes it but names no place; the layout builder adds
 * that. A Binding keeps its operation as a name, which is looked up again at every call.
 */
#include "engine/scene/fields.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/base/faults.h"
#include "engine/base/strings.h"
#include "engine/resources.h"

namespace fc {
namespace {

[[noreturn]] void Refuse(const FieldSource& source, std::string_view wanted) {
    throw std::runtime_error(fmt::format("\"{}\" is not {}", source.Text(), wanted));
}

template <class T>
T Require(const std::optional<T>& value, const FieldSource& source, std::string_view wanted) {
    if (!value) Refuse(source, wanted);
    return *value;
}

/// A shorter list is repeated to fill the count: "8" is "8 8 8 8", and "8 4" is "8 4 8 4".
std::vector<float> ReadNumbers(const FieldSource& source, size_t count) {
    const std::string wanted = fmt::format("{} numbers", count);
    const std::string text = source.Text();
    const auto words = Words(text);
    // The word count must divide the number wanted: for 4 numbers, 1, 2 or 4 words pass, while 3
    // leave a remainder of 1 and are refused. Testing for no words first keeps the remainder from
    // dividing by zero.
    if (words.empty() || count % words.size() != 0) Refuse(source, wanted);
    std::vector<float> numbers;
    for (size_t i = 0; i < count; ++i) numbers.push_back(Require(ParseFloat(words[i % words.size()]), source, wanted));
    return numbers;
}

/// An empty path is no resource.
template <class Resource>
Resource ReadResource(const FieldSource& source, Resource (*find)(std::string_view), std::string_view wanted) {
    const Resource resource = find(source.Text());
    if (!resource && !source.Text().empty()) Refuse(source, wanted);
    return resource;
}

// Asks the components in their order on the object, so the first one that offers the name wins.
std::function<void(int)> OperationOf(const Binding& binding) {
    for (const auto& component : binding.target->Components()) {
        if (auto operation = FieldsOf(*component).FindOperation(binding.operation)) return operation;
    }
    throw std::runtime_error(fmt::format("{} has no operation {}", binding.target->Path(), binding.operation));
}

}  // namespace

void Binding::operator()() const {
    // The lookup runs inside the contained step too, since it throws if no component of the target
    // offers the operation any more.
    if (target) Faults::Contain([this] { OperationOf (*this)(argument); });
}

void Fields::Operation(std::string_view name, Action action) {
    // Wrapped to fit the one list of operations; a number given in the binding is dropped.
    operations.emplace_back(name, [action = std::move(action)](int) { action(); });
}

void Fields::Operation(std::string_view name, std::function<void(int)> action) {
    operations.emplace_back(name, std::move(action));
}

// The pointer leads into the vector, so it is good only while this Fields lives and gains no
// further field.
const Fields::Field* Fields::Find(std::string_view name) const {
    const auto found = std::ranges::find(fields, name, &Field::name);
    return found == fields.end() ? nullptr : &*found;
}

std::function<void(int)> Fields::FindOperation(std::string_view name) const {
    const auto found = std::ranges::find_if(operations, [&](const auto& entry) { return entry.first == name; });
    // Returns a copy, which OperationOf relies on: the Fields it asks is gone before the operation
    // is called.
    return found == operations.end() ? nullptr : found->second;
}

void Fields::CopyFrom(const Fields& other, const CopyMap& copies) const {
    // Fields are paired by position, so both sides must have declared the same ones in the same
    // order.
    for (size_t i = 0; i < fields.size(); ++i) fields[i].copy(fields[i].value, other.fields.at(i).value, copies);
}

namespace field_detail {

void Read(bool& value, const FieldSource& source) {
    value = source.Text() == "true";
    if (!value && source.Text() != "false") Refuse(source, "true or false");
}

void Read(int& value, const FieldSource& source) { value = Require(ParseInt(source.Text()), source, "a whole number"); }

void Read(float& value, const FieldSource& source) { value = Require(ParseFloat(source.Text()), source, "a number"); }

void Read(std::string& value, const FieldSource& source) { value = ReplaceAll(source.Text(), "\\n", "\n"); }

void Read(Vec2& value, const FieldSource& source) {
    const auto n = ReadNumbers(source, 2);
    value = {n[0], n[1]};
}

void Read(Vec3& value, const FieldSource& source) {
    const auto n = ReadNumbers(source, 3);
    value = {n[0], n[1], n[2]};
}

void Read(Edges& value, const FieldSource& source) {
    const auto n = ReadNumbers(source, 4);
    value = {n[0], n[1], n[2], n[3]};
}

void Read(Color& value, const FieldSource& source) { value = Require(ParseColor(source.Text()), source, "a colour"); }

void Read(Sprite& value, const FieldSource& source) { value = ReadResource(source, Resources::TrySprite, "a picture"); }

void Read(const ClipSet*& value, const FieldSource& source) {
    value = ReadResource(source, Resources::TryClips, "a set of clips");
}

void Read(AudioClip& value, const FieldSource& source) { value = ReadResource(source, Resources::TrySound, "a sound"); }

void Read(Handle<Object>& value, const FieldSource& source) {
    value = source.Text().empty() ? nullptr : &source.Resolve(source.Text());
}

void Read(Binding& value, const FieldSource& source) {
    value = {};
    // Has to stay a named local, because the parts below are views into it.
    const std::string text = source.Text();
    if (text.empty()) return;

    constexpr std::string_view kWanted = "of the form reference:Operation or reference:Operation(number)";
    const auto parts = Split(text, ':');
    if (parts.size() != 2) Refuse(source, kWanted);
    // "shop:Open(3)" has been split into "shop" and "Open(3)"; this gives "Open" and "3)", and the
    // split at the closing bracket leaves "3" as the argument.
    const auto call = Split(parts[1], '(');
    value = {source.Resolve(parts[0]), std::string(call[0])};
    if (call.size() > 1) value.argument = Require(ParseInt(Split(call[1], ')')[0]), source, kWanted);
    OperationOf(value);  // a wrong name is an error of the layout, not of a later tap
}

int ReadChoice(const std::vector<std::string_view>& choices, const FieldSource& source) {
    // Names are tried before numbers: with the choices left and right, both "right" and "1" give
    // 1, and "2" is refused. Without choices there is no range to check, so whatever parses as a
    // whole number is taken.
    const auto chosen = std::ranges::find(choices, source.Text());
    if (chosen != choices.end()) return static_cast<int>(chosen - choices.begin());
    const auto number = ParseInt(source.Text());
    if (choices.empty()) return Require(number, source, "a whole number");
    if (number && *number >= 0 && *number < std::ssize(choices)) return *number;
    Refuse(source, fmt::format("one of {}", fmt::join(choices, ", ")));
}

void Copy(Binding& to, Binding& from, const CopyMap& copies) {
    // Takes over the operation and argument; the next line then turns the target to its
    // counterpart, or keeps it if it lies outside the copied subtree.
    to = from;
    Copy(to.target, from.target, copies);
}

}  // namespace field_detail
}  // namespace fc

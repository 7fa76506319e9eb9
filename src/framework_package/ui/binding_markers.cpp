/*
 * Lists what can be bound on a marker's object, namely the object and its components, and gives
 * each a label to choose it by. UIField gathers from its own object, UIInChildrenField from the
 * objects that a visit reaches, inactive ones included. The placeholders take a new identifier
 * when constructed.
 */
#include "framework_package/ui/binding_markers.h"

#include <fmt/core.h>

#include "engine/scene/fields.h"
#include "framework_package/ui/object_path.h"
#include "platform/device.h"

namespace fc::package {
namespace {

void AppendBindables(Object& object, std::vector<Handle<Tracked>>& list) {
    list.emplace_back(object);
    for (const auto& component : object.Components()) list.emplace_back(*component);
}

}  // namespace

std::vector<Handle<Tracked>> UIField::GetList() const {
    std::vector<Handle<Tracked>> list;
    AppendBindables(Self(), list);
    return list;
}

std::vector<UIField::Item> UIField::GetComponentsList() const {
    // If the object's name occurs once in its path, removing it leaves the part above the object.
    // Cutting that from a candidate's path makes the label start at this object.
    const std::string prefix = ReplaceAll(Utility::Path::GetPath(&Self()), Self().name, "");
    std::vector<Item> items;
    for (const Handle<Tracked>& candidate : GetList()) {
        const std::type_info& type = typeid(*candidate);
        const auto* object = dynamic_cast<const Object*>(candidate.Get());
        // Leaves out the markers themselves and, with ignoreRectLayout, the objects, so that
        // components remain.
        if (type == typeid(UIField) || type == typeid(UIInChildrenField) || (object && ignoreRectLayout)) continue;

        // The cast relies on AppendBindables listing nothing but objects and components.
        const Object& place = object ? *object : static_cast<const Component&>(*candidate).Self();
        const std::string path = ReplaceAll(Utility::Path::GetPath(&place), prefix, "");
        // The address tells apart two components of one type on the same object. It means nothing
        // in another run.
        const auto instanceId = reinterpret_cast<uintptr_t>(candidate.Get());
        items.push_back({fmt::format("{0} {1} ID:{2}", path, TypeName(type), instanceId), candidate});
    }
    return items;
}

void UIField::DeclareFields(Fields& fields) {
    fields("ignoreRectLayout", ignoreRectLayout);
    fields("components", components);
}

std::vector<Handle<Tracked>> UIInChildrenField::GetList() const {
    std::vector<Handle<Tracked>> list;
    Self().Visit(/*inactiveToo=*/true, [&](Object& object) { AppendBindables(object, list); });
    return list;
}

UIPlaceholder::UIPlaceholder() : guid(platform::NewGuid()) {}

// The identifier is no field, so that a copy gets one of its own.
void UIPlaceholder::DeclareFields(Fields& fields) { fields("runtimeUIGroupType", runtimeUIGroupType); }

void UIGroupPlaceholder::DeclareFields(Fields& fields) {
    // Without this call runtimeUIGroupType would not be declared for groups.
    UIPlaceholder::DeclareFields(fields);
    fields("template", isTemplate);
}

}  // namespace fc::package

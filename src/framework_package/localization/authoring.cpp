/*
 * Exchanges text and image widgets for their localized counterparts and back, and builds chains of
 * scene objects from paths. The converters' methods are one Swap with different type arguments,
 * and the converter goes away together with the old widget. LocString looks its key up in the
 * global localization component.
 */
#include "framework_package/localization/authoring.h"

#include "engine/base/strings.h"
#include "framework_package/core/core_main.h"
#include "framework_package/localization/localized_widgets.h"

namespace fc::package {
namespace {

/// Replaces the converter and the widget of exactly the class `From` by a `To` with the fields of their base `Shared`.
template <class From, class To, class Shared>
void Swap(Component& converter) {
    Object& object = converter.Self();
    From* old = object.TryGet<From>().Get();
    // LocalizedText is a Text too, so a lookup by the base may find it. The exact comparison
    // leaves a widget that is already localized alone, and the converter stays as well.
    if (!old || typeid(*old) != typeid(From)) return;

    // Hidden meanwhile, so that the new widget comes to life with its fields in place.
    const bool wasActive = object.IsActive();
    object.Hide();
    To& widget = object.Add<To>();
    Fields from, to;
    // The qualified call bypasses the override, so both lists hold just the fields that the two
    // classes share.
    old->Shared::DeclareFields(from);
    widget.Shared::DeclareFields(to);
    to.CopyFrom(from, {});
    if constexpr (std::derived_from<To, ILocalizedCom>) widget.GenerateLocalizationKey();
    // Comes after the copy, since the native size depends on the sprite. LocalizedImage is an
    // Image as well, so this runs in both directions.
    if constexpr (std::derived_from<To, Image>) widget.SetNativeSize();
    old->DestroyComponent();
    converter.DestroyComponent();
    object.SetActive(wasActive);
}

// Looks at direct children only; of several with one name the first is taken.
Handle<Object> ChildNamed(const Object& parent, std::string_view name) {
    for (const Handle<Object>& child : parent.Children()) {
        if (child->name == name) return child;
    }
    return nullptr;
}

}  // namespace

// Only entryKey counts here; the stored value is not consulted.
std::string LocString::GetValue() const { return CoreMain::Loc->GS(entryKey); }

void LocString::DeclareFields(Fields& fields) {
    fields("tableGuid", tableGuid);
    fields("entryKey", entryKey);
    fields("value", value);
}

void ConvertToLocalizedText::Convert() { Swap<Text, LocalizedText, Text>(*this); }

void ConvertToLocalizedText::AntiConvert() { Swap<LocalizedText, Text, Text>(*this); }

void ConvertToLocalizedImage::Convert() { Swap<Image, LocalizedImage, Image>(*this); }

void ConvertToLocalizedImage::AntiConvert() { Swap<LocalizedImage, Image, SpriteGraphic>(*this); }

void CreateTemplateFromFolder::CreateTransform(Object* parent, std::string_view path) const {
    for (const std::string_view name : Split(path, '\\')) {
        const Handle<Object> found = ChildNamed(parent ? *parent : Self(), name);
        // Found or made, this object is where the next name is looked for. Given a parent, a
        // second call with the same path creates nothing.
        parent = found ? found.Get() : &Object::Create(std::string(name), parent);
    }
}

void CreateTemplateFromFolder::DeclareFields(Fields& fields) {
    fields("prefix", prefix);
    fields("folder", folder);
}

}  // namespace fc::package

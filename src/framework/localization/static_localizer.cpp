/*
 * Writes the value of a key into a text or an image. On the first frame it joins the localization
 * component's collection and localizes itself, and the component can have it do so again later.
 */
#include "framework/localization/static_localizer.h"

#include "common/log.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/widgets/text.h"
#include "framework/localization/localization_component.h"
#include "framework/tr.h"

namespace fc::framework {

void StaticLocalizer::DoLocalize() {
    Graphic* graphic = target.Get();
    if (!graphic) return Log::Error("{0} has a null Target Localization.", Self().name);

    const auto localization = Game::GetComponent<LocalizationComponent>();
    const std::string value = localization ? localization->GetString(key) : MissingText(key);
    // Compares exact types, so a graphic of a class derived from Text or Image is left as it is.
    if (typeid(*graphic) == typeid(Text)) static_cast<Text*>(graphic)->Set(value);
    if (typeid(*graphic) == typeid(Image)) static_cast<Image*>(graphic)->SetSprite(value);
}

void StaticLocalizer::SetKey() {
    constexpr int kNamesInKey = 3;
    key.clear();
    Handle<Object> object = Self();
    // Climbs from the object and puts each name in front. "Title" in "Panel" in "Menu" grows from
    // "Title" to "PanelTitle" to "MenuPanelTitle"; with fewer ancestors the key is shorter.
    for (int i = 0; i < kNamesInKey && object; ++i, object = object->Parent()) key.insert(0, object->name);
}

void StaticLocalizer::DeclareFields(Fields& fields) {
    fields("target", target);
    fields("key", key);
}

void StaticLocalizer::OnLoaded() {
    if (!target) target = Self().TryGet<Graphic>();
}

void StaticLocalizer::OnFirstFrame() {
    if (const auto localization = Game::GetComponent<LocalizationComponent>()) {
        localization->AppendToLocalizationCollection(*this);
    }
    DoLocalize();
}

}  // namespace fc::framework

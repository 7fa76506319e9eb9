/*
 * Applies the current language to a widget: words and font size for a text, the picture for an
 * image. The shared base runs DoLocalize at creation and registers the widget for later refreshes,
 * so each OnCreate here saves the original look before calling the base.
 */
#include "framework_package/localization/localized_widgets.h"

namespace fc::package {

void LocalizedText::TextData::DeclareFields(Fields& fields) {
    fields("language", language, LanguageNames());
    fields("enableFontSize", enableFontSize);
    fields("fontSize", fontSize);
}

void LocalizedText::DoLocalize() {
    const auto localization = Localization();
    if (!localization) return;
    if (enableText) Set(localization->GS(localizationKey));

    const Language language = localization->CurrentLanguage();
    const auto entry = std::ranges::find(localizationData, language, &TextData::language);
    if (entry == localizationData.end()) {
        // With the language still unspecified the size is left alone.
        if (language != Language::Unspecified) fontSize = originalFontSize;
    } else if (entry->enableFontSize) {
        fontSize = static_cast<float>(entry->fontSize);
    }
}

void LocalizedText::DeclareFields(Fields& fields) {
    Localized::DeclareFields(fields);
    fields("enableText", enableText);
    fields("localizationData", localizationData);
}

void LocalizedText::OnCreate() {
    // With a size of 20 and an entry of 28 for the current language, 20 is saved and 28 shown. A
    // later language without an entry brings 20 back.
    originalFontSize = fontSize;
    Localized::OnCreate();
}

void LocalizedImage::ImageData::DeclareFields(Fields& fields) {
    fields("language", language, LanguageNames());
    fields("color", color);
}

void LocalizedImage::DoLocalize() {
    const auto localization = Localization();
    if (!localization || !enableImage) return;
    // A picture that is still on its way belongs to an earlier language or key.
    load.Release();
    load = AddressedAssets::LoadSprite(localization->GS(localizationKey));
    // The callback uses members of this widget, hence the guard on its lifetime.
    load.Done().Then(WhileAlive([this](const Task&) { sprite = load.LoadedSprite(); }));
}

void LocalizedImage::DeclareFields(Fields& fields) {
    Localized::DeclareFields(fields);
    fields("enableImage", enableImage);
    fields("localizationData", localizationData);
}

void LocalizedImage::OnCreate() {
    originalImageData.color = color;
    Localized::OnCreate();
}

}  // namespace fc::package

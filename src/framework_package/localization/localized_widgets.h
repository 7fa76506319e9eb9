/// A text and an image that fill themselves from a dictionary key when they are created and after every language
/// switch. Without a localization component they stay as they are.
#pragma once

#include "engine/addressed_assets.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/widgets/text.h"
#include "framework_package/localization/localization_component.h"
#include "framework_package/ui/object_path.h"

namespace fc::package {

template <class Widget>
class Localized : public Widget, public ILocalizedCom {
public:
    static std::string GetPath(const Object* object) { return Utility::Path::GetPath(object); }

    std::string GetLocalizationKey() const override { return localizationKey; }
    /// Makes the key from the widget's place in the scene.
    void GenerateLocalizationKey() { localizationKey = Utility::Path::GetPathWithoutCanvasEnvironment(&this->Self()); }

    void DeclareFields(Fields& fields) override {
        Widget::DeclareFields(fields);
        fields("localizationKey", localizationKey);
        fields("selectDisplayLanguage", selectDisplayLanguage, LanguageNames());
    }

    std::string localizationKey;
    /// For tools that preview a language.
    Language selectDisplayLanguage = Language::Unspecified;

protected:
    static Handle<LocalizationComponent> Localization() {
        return BrennicFrameworkComponent::GetFrameworkComponent<LocalizationComponent>();
    }

    void OnCreate() override {
        if (const auto localization = Localization()) localization->RegisterLocalizedCom({this, this->Lifetime()});
        DoLocalize();
    }
    void OnDestroy() override {
        if (const auto localization = Localization()) localization->RemoveLocalizedCom(*this);
    }
};

class LocalizedText : public Localized<Text> {
public:
    struct TextData {
        Language language = Language::Unspecified;
        bool enableFontSize = false;
        int fontSize = 0;

        void DeclareFields(Fields& fields);
    };

    bool EnableLocalization() const override { return enableText; }
    std::string GetContent() const override { return Value(); }
    void DoLocalize() override;
    void DeclareFields(Fields& fields) override;

    /// When off, only the font size follows the language.
    bool enableText = true;
    /// A language with no entry gets the size that the widget was created with.
    std::vector<TextData> localizationData;

private:
    void OnCreate() override;

    float originalFontSize = 0;
};

/// The key's text is the address of the picture.
class LocalizedImage : public Localized<Image> {
public:
    struct ImageData {
        Language language = Language::Unspecified;
        Color color;

        void DeclareFields(Fields& fields);
    };

    bool EnableLocalization() const override { return enableImage; }
    std::string GetContent() const override { return {}; }
    void DoLocalize() override;
    void DeclareFields(Fields& fields) override;

    bool enableImage = true;
    // The colours are kept for tools; localizing does not apply them.
    ImageData originalImageData;
    std::vector<ImageData> localizationData;

private:
    void OnCreate() override;

    AssetLoad load;
};

}  // namespace fc::package

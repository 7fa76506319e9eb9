/// Holds the dictionaries of the current language. A text is looked up by the MD5 digest of its Chinese source; the
/// game reaches this through `Tr`.
#pragma once

#include "common/language.h"
#include "engine/base/event.h"
#include "framework/registry.h"

namespace fc::framework {

class StaticLocalizer;

class LocalizationComponent : public BrennicFrameworkComponent {
public:
    LocalizationComponent();

    /// The translation of a source text, or "<NoKey>" and the text.
    std::string GetScriptString(std::string_view text) const;
    /// The value stored under the key itself, or "<NoKey>" and the key.
    std::string GetString(const std::string& key) const;

    Language CurrentLanguage() const { return language; }
    /// Only stores it; `Unspecified` is logged as well.
    void SetLanguage(Language value);
    /// Sets, loads and tells the listeners. False for the current language and for one that is not supported.
    bool ChangeLanguage(Language value);
    void RegisterOnLanguageChangedCallback(const Tracked& owner, std::function<void(Language)> listener);

    /// Replaces the table by the static, script and data dictionaries, and puts it behind `Tr` and the layouts' texts.
    void LoadLanguageDictionary();
    /// Adds one file's entries. A key that the table has already stops the file there and gives false.
    bool ParseDictionary(std::string_view xml);
    bool AddRawString(const std::string& key, const std::string& value);
    /// An empty key is logged and counts as present.
    bool HasRawString(const std::string& key) const;

    void AppendToLocalizationCollection(StaticLocalizer& localizer);
    /// Has every localizer of the scene look its key up again.
    void DoLocalize();

    void DeclareFields(Fields& fields) override { options.DeclareFields(fields); }

    LanguageOptions options;

private:
    struct Table;

    /// Shared with `Tr`, so that texts still translate while the scene is being replaced.
    std::shared_ptr<Table> table;
    Language language = Language::Unspecified;
    std::vector<Handle<StaticLocalizer>> localizers;
    Event<Language> onLanguageChanged;
};

}  // namespace fc::framework

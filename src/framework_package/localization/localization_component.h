/// Turns keys into texts of the current language, and switches the language while the program runs. The dictionaries
/// are the assets that carry the language's name and "LocalizationXml" as labels.
#pragma once

#include <unordered_map>

#include "common/language.h"
#include "engine/base/event.h"
#include "engine/time/task.h"
#include "framework_package/core/registries.h"

namespace fc::package {

/// Something that shows a key's text or picture, and is refreshed after every switch.
class ILocalizedCom {
public:
    virtual ~ILocalizedCom() = default;
    virtual bool EnableLocalization() const = 0;
    virtual std::string GetLocalizationKey() const = 0;
    virtual std::string GetContent() const = 0;
    virtual void DoLocalize() = 0;
};

class LocalizationComponent : public BrennicFrameworkComponent {
public:
    /// The language's name for itself. Throws for one that has none.
    static std::string GetLanguageLabel(Language language);
    static Language SystemLanguage() { return fc::SystemLanguage(); }

    /// The key's text, or "<NoKey>" and the key.
    std::string GS(const std::string& key) const;
    /// The key's text with "{0}", "{1}" ... filled in.
    std::string GS(const std::string& key, const std::vector<std::string>& arguments) const;

    /// Resolves the value's backslash escapes. False when the key is taken.
    bool AddRawString(const std::string& key, const std::string& value);
    /// An empty key is logged and counts as taken.
    bool HasRawString(const std::string& key) const;
    bool ParseDictionary(std::string_view xml);

    Language CurrentLanguage() const { return language; }
    /// Only stores it; `Unspecified` is logged as well.
    void SetLanguage(Language value);
    /// Empties the dictionary at once and fills it for the current language.
    Task LoadLanguageDictionary();
    /// Stores the choice, loads, refreshes the widgets, awaits the flow tasks and tells the listeners. For the current
    /// language and for one that is not supported it only logs. Either way `complete` runs last.
    void ChangeLanguage(Language value, Action complete = {}) { Switch(value, std::move(complete)).Detach(); }

    void RegisterOnLanguageChangedCallback(const Tracked& owner, std::function<void(Language)> listener) {
        onLanguageChanged.Add(owner, std::move(listener));
    }
    void RegisterChangeLanguageFlowTask(Task task) { changeLanguageTasks.push_back(std::move(task)); }
    void RegisterLocalizedCom(Handle<ILocalizedCom> localized) { localizedComs.push_back(std::move(localized)); }
    void RemoveLocalizedCom(const ILocalizedCom& localized) { std::erase(localizedComs, &localized); }

    void DeclareFields(Fields& fields) override;

    LanguageOptions options;
    /// For the host's own use.
    bool development = false;

private:
    Task Switch(Language value, Action complete);
    void RefreshLocalizedComs();

    std::unordered_map<std::string, std::string> dictionary;
    Language language = Language::Unspecified;
    std::vector<Task> changeLanguageTasks;
    Event<Language> onLanguageChanged;
    std::vector<Handle<ILocalizedCom>> localizedComs;
};

struct XmlLocalizationHelper {
    /// Feeds one dictionary into the registered component. A key that is taken stops it there and gives false.
    static bool ParseDictionary(std::string_view xml);
};

}  // namespace fc::package

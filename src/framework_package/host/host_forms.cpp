/*
 * Home form and the note forms it opens, all wired to the package's services by paths into the
 * scene. A purse is loaded when the home form starts, grows in memory with each rewarded video and
 * reaches the disk only when the save button is clicked. What happened last is kept as a text key
 * with arguments, so that the note can be shown again in another language. The forms reach the
 * services through `CoreMain` and `CoreHotFix::UI`, which must be set up before a form is opened.
 */
#include "framework_package/host/host_forms.h"

#include "engine/widgets/button.h"
#include "framework_package/core/brennic_framework.h"
#include "framework_package/core/save_component.h"
#include "framework_package/host/network_adapter.h"
#include "framework_package/hotfix/core_hotfix.h"
#include "framework_package/localization/localized_widgets.h"
#include "platform/storage/build_settings.h"
#include "platform/storage/files.h"

namespace fc::package {
namespace {

const std::string kPurseFile = "purse";
constexpr int kVideoDiamonds = 5;

void WhenClicked(const UIBase& form, std::string_view path, Action action) {
    form.SceneObject().Find<Button>(path).onClick.Add(form, std::move(action));
}

void ShowKey(const UIBase& form, std::string_view path, const std::string& key) {
    LocalizedText& text = form.SceneObject().Find<LocalizedText>(path);
    text.localizationKey = key;
    text.DoLocalize();
}

std::string PursePath() { return CoreMain::Save->DirPath() + kPurseFile; }

// The scene must hold one object for each supported language, named just as `NameOf` spells it.
Object& LanguageButton(const UIBase& home, Language language) {
    return home.SceneObject().Find("Frame/Languages/" + NameOf(language));
}

/// Explains the mode in which it was opened.
class NoteForm : public UIFormBase {
protected:
    NoteForm() { needMask = true; }

    virtual void Leave() { CoreHotFix::UI->Close(*this); }

private:
    void InstallField() override {
        // The call is virtual and decided at the click, so a subclass changes where the button
        // leads by overriding `Leave` alone.
        WhenClicked(*this, "Frame/btnBack", [this] { Leave(); });
    }
};

class CoverForm : public NoteForm {};
class TopSwitchForm : public NoteForm {};

/// Nothing comes back by itself after this one.
class CloseOtherForm : public NoteForm {
    void Leave() override { CoreHotFix::UI->Open<HomeForm>(OpenMode::CloseOther); }
};

}  // namespace

void HomeForm::InstallField() {
    WhenClicked(*this, "Frame/Modes/btnCover", [] { CoreHotFix::UI->Open<CoverForm>(OpenMode::Cover); });
    WhenClicked(*this, "Frame/Modes/btnTopSwitch", [] { CoreHotFix::UI->Open<TopSwitchForm>(OpenMode::TopSwitch); });
    WhenClicked(*this, "Frame/Modes/btnCloseOther", [] { CoreHotFix::UI->Open<CloseOtherForm>(OpenMode::CloseOther); });
    WhenClicked(*this, "Frame/Services/btnVideo", [this] { WatchVideo(); });
    WhenClicked(*this, "Frame/Services/btnSave", [this] { SavePurse(); });
    WhenClicked(*this, "Frame/Services/btnOracle", [] { CoreMain::SendUIMessage("Oracle.Consult"); });
    for (const Language language : CoreMain::Loc->options.supportLanguages) {
        Object& button = LanguageButton(*this, language);
        button.Find<Text>("Text").Set(LocalizationComponent::GetLanguageLabel(language));
        // The object's name is the last part of its path, so this path leads back to the same
        // button. The language is captured by value because the loop variable is gone when the
        // click comes.
        WhenClicked(*this, "Frame/Languages/" + button.name, [language] { CoreMain::Loc->ChangeLanguage(language); });
    }
}

void HomeForm::OnInit(const UserData& userData) {
    UIFormBase::OnInit(userData);
    // Throws `std::bad_any_cast` unless the user data holds exactly a `LauncherMode`, so whoever
    // causes this call has to pass one.
    const auto mode = std::any_cast<LauncherMode>(userData);
    ShowKey(*this, "Frame/Mode", "Home.Mode." + MemberName(mode, kLauncherModeNames));
    SceneObject().Find<Button>("Frame/Services/btnOracle").interactable = mode == LauncherMode::HotFix;

    ShowLanguage();
    CoreMain::Loc->RegisterOnLanguageChangedCallback(*this, [this](Language) {
        ShowLanguage();
        ShowNote();
    });

    // `BinaryLoad` gives the same nothing for a missing file and for an unreadable one, so the
    // file's existence is asked for afterwards to tell them apart. In both cases the purse starts
    // with 0 diamonds.
    const std::optional<Purse> saved = CoreMain::Save->BinaryLoad<Purse>(kPurseFile);
    purse = saved.value_or(Purse());
    // A purse that is there but cannot be read is no new one, and it is kept until a save would take its place.
    isUnreadablePurseThere = !saved && platform::Files::Exists(PursePath());
    ShowPurse(saved ? "Purse.Loaded" : isUnreadablePurseThere ? "Purse.Unreadable" : "Purse.New");
}

void HomeForm::ShowLanguage() const {
    for (const Language language : CoreMain::Loc->options.supportLanguages) {
        LanguageButton(*this, language).Find("Selected").SetActive(language == CoreMain::Loc->CurrentLanguage());
    }
}

// Keeps the key and the arguments, because `ShowNote` needs them again when the language changes.
void HomeForm::ShowPurse(std::string key, std::vector<std::string> arguments) {
    SceneObject().Find<Text>("Frame/Purse/Diamonds").Set(purse.diamonds);
    noteKey = std::move(key);
    noteArguments = std::move(arguments);
    ShowNote();
}

void HomeForm::ShowNote() const {
    ShowKey(*this, "Frame/Purse/Note", noteKey);
    // The bare text is set first and then replaced by the one with its arguments filled in. A note
    // without arguments is finished after the first step.
    if (!noteArguments.empty()) {
        SceneObject().Find<Text>("Frame/Purse/Note").Set(CoreMain::Loc->GS(noteKey, noteArguments));
    }
}

// Moves an unreadable purse aside, writes the new one and moves the old one back if the writing
// fails. Either failure leaves the flag set, so the next click goes through all the steps again.
void HomeForm::SavePurse() {
    std::optional<std::string> setAside;
    // The file may have gone since the start, and then there is nothing to move aside.
    if (isUnreadablePurseThere && platform::Files::Exists(PursePath())) {
        setAside = CoreMain::Save->SetAside(kPurseFile);
        // Saving now would overwrite the only copy of the unreadable purse, so nothing is written.
        if (!setAside) return ShowPurse("Purse.NotSaved");
    }
    if (!CoreMain::Save->BinarySave(kPurseFile, purse)) {
        // Back where the start found it, so that the next start tells of it again rather than of a new purse.
        if (setAside) platform::Files::Rename(CoreMain::Save->DirPath() + *setAside, PursePath());
        return ShowPurse("Purse.NotSaved");
    }
    // Cleared only after a successful write. From then on the file is this form's own, and later
    // saves replace it directly.
    isUnreadablePurseThere = false;
    // The new name is shown to the player: when "purse" was moved to "purse.damaged", that is the
    // note's one argument.
    if (setAside) return ShowPurse("Purse.SavedAside", {*setAside});
    ShowPurse("Purse.Saved");
}

void HomeForm::WatchVideo() {
    const auto pay = [this] {
        // A sum beyond the range of `int` stays at the limit instead of overflowing.
        purse.diamonds = SaturatingAdd(purse.diamonds, kVideoDiamonds);
        ShowPurse("Purse.Rewarded");
    };
    // The reward is reported later, perhaps when the form has gone, and `pay` holds a plain
    // `this`, hence `WhileAlive`. The event has to be a `RewardEvent`, because the adapter pays
    // out for no other kind.
    CoreMain::Ads->ShowRewardVideo(platform::BuildSettings::GetString("AdNetwork.DefaultPlacementId"),
                                   std::make_shared<RewardEvent>(WhileAlive(pay)));
}

// Enters the forms under their names with `UIFormBase` as the base, also for the three that derive
// from it through `NoteForm`, which is itself not listed.
void ListHostForms() {
    constexpr std::string_view kAssembly = "Showroom";
    TypeTable::Add<HomeForm, UIFormBase>(kAssembly, "Showroom.HomeForm");
    TypeTable::Add<CoverForm, UIFormBase>(kAssembly, "Showroom.CoverForm");
    TypeTable::Add<TopSwitchForm, UIFormBase>(kAssembly, "Showroom.TopSwitchForm");
    TypeTable::Add<CloseOtherForm, UIFormBase>(kAssembly, "Showroom.CloseOtherForm");
}

}  // namespace fc::package

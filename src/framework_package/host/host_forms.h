/// The native forms of "PackageScene".
#pragma once

#include "framework_package/ui/ui_component.h"

namespace fc::package {

/// Has a button for each thing that the package does. Its first user data is the `LauncherMode`.
class HomeForm : public UIFormBase {
public:
    HomeForm() { fitSafeArea = true; }

private:
    /// What the scene saves.
    struct Purse {
        int diamonds = 0;

        template <class Archive>
        void serialize(Archive& archive) {
            archive(diamonds);
        }
    };

    void InstallField() override;
    void OnInit(const UserData& userData) override;

    void ShowLanguage() const;
    void ShowPurse(std::string key, std::vector<std::string> arguments = {});
    /// Also after a language switch, which gives the note the bare text of its key.
    void ShowNote() const;
    void SavePurse();
    void WatchVideo();

    Purse purse;
    /// The start found a purse that it could not read, and no save has taken its place yet.
    bool isUnreadablePurseThere = false;
    std::string noteKey;
    std::vector<std::string> noteArguments;
};

void ListHostForms();

}  // namespace fc::package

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
    void ShowPurse(const std::string& noteKey) const;
    void SavePurse() const;
    void WatchVideo();

    Purse purse;
};

void ListHostForms();

}  // namespace fc::package

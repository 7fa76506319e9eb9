/// The selection window, a simpler form of the production plan: four buttons, each with a list to choose from. Nothing
/// in the game opens it, and it starts no making.
#pragma once

#include <string>

#include "screens/main/plan/option_panel.h"
#include "tables/records.h"

namespace fc {

enum class HatchSubWin { Default, Kind, Sp, Size, Tar };

class HatchWin : public Component {
public:
    /// Shows `txt` on the button of that kind, and takes the value of that kind into the plan.
    void SetBtnText(HatchSubWin kind, const std::string& txt, const BtnAttri& value);
    void SetBtnText(const std::string& tarkingdomName, const std::string& txt);
    void ShowSubWindow(HatchSubWin kind);
    void HideSubWindow(HatchSubWin kind);

    MonstereakInfo monstereakInfo;

private:
    void OnCreate() override;
};

/// The list of the unlocked races, personalities or sizes.
class SubKindWin : public OptionPanel {
public:
    void DeclareFields(Fields& fields) override;

private:
    int RowCount() const override;
    std::vector<int> UnlockedRows() const override;
    void InitBtnText(Object& button, int row) const override;
    void OnClick(const Object& button) override;

    HatchSubWin subWin = HatchSubWin::Default;
};

}  // namespace fc

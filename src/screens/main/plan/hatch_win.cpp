/*
 * Collects the choices for a hatching. A button on HatchWin opens a list, whose rows SubKindWin
 * fills with names and values from the config tables; a click on a row sends its value back to
 * HatchWin, which stores it in `monstereakInfo`, shows the name on the button and hides the list.
 * The target is chosen on a map instead and has its own SetBtnText.
 */
#include "screens/main/plan/hatch_win.h"

#include <map>

#include "engine/base/log.h"
#include "engine/scene/fields.h"
#include "engine/widgets/text.h"
#include "screens/main/windows/ui_controller.h"
#include "tables/config_controller.h"

namespace fc {
namespace {

const std::map<HatchSubWin, std::string> kButtons{
    {HatchSubWin::Default, "btnConfirm"},
    {HatchSubWin::Kind, "Selection1/btnMonsterKinds"},
    {HatchSubWin::Sp, "Selection2/btnMonsterSp"},
    {HatchSubWin::Size, "Selection1/btnMonsterSize"},
    {HatchSubWin::Tar, "Selection2/btnAttackTarget"},
};

// Default and Tar have no list here, so `at` would throw for them; ShowSubWindow deals with both
// before its lookup, and HideSubWindow asks `contains` first.
const std::map<HatchSubWin, std::string> kLists{
    {HatchSubWin::Kind, "z_SubWindows/SubWindowKinds"},
    {HatchSubWin::Sp, "z_SubWindows/SubWindowSp"},
    {HatchSubWin::Size, "z_SubWindows/SubWindowSize"},
};

}  // namespace

void HatchWin::OnCreate() {
    for (const auto& [kind, path] : kButtons) WhenClicked(path, [this, kind = kind] { ShowSubWindow(kind); });
    WhenClicked("btnClose", [] { Ui().CloseWindow(WindowType::HatchWindow); });
}

void HatchWin::SetBtnText(HatchSubWin kind, const std::string& txt, const BtnAttri& value) {
    // Just the field that belongs to `kind` is read from `value`; the others may be left at their
    // defaults, as the target's overload does.
    switch (kind) {
        case HatchSubWin::Default: return;
        case HatchSubWin::Kind: monstereakInfo.kind = value.mkind; break;
        case HatchSubWin::Sp: monstereakInfo.sp = value.msp; break;
        case HatchSubWin::Size: monstereakInfo.size = value.msize; break;
        case HatchSubWin::Tar: monstereakInfo.tar = value.mtar; break;
    }
    Find<Text>(kButtons.at(kind) + "/Text").Set(txt);
}

void HatchWin::SetBtnText(const std::string& tarkingdomName, const std::string& txt) {
    LogInfo("set btn text tar : {}", tarkingdomName);
    SetBtnText(HatchSubWin::Tar, txt, {.mtar = tarkingdomName});
}

void HatchWin::ShowSubWindow(HatchSubWin kind) {
    switch (kind) {
        case HatchSubWin::Default: return LogInfo("Hatch may start !");
        case HatchSubWin::Tar: return Ui().ShowTarMap();
        default: Find(kLists.at(kind)).Show();
    }
}

void HatchWin::HideSubWindow(HatchSubWin kind) {
    if (kind == HatchSubWin::Default) LogInfo("Wrong window may be Selected !");
    if (kLists.contains(kind)) Find(kLists.at(kind)).Hide();
}

void SubKindWin::DeclareFields(Fields& fields) {
    OptionPanel::DeclareFields(fields);
    fields("btnOption", btnTemplate);
    fields("subWin", subWin, {"Default", "Kind", "Sp", "Size", "Tar"});
}

int SubKindWin::RowCount() const {
    switch (subWin) {
        case HatchSubWin::Kind: return ConfigController::GetMonsterRaceCount();
        case HatchSubWin::Size: return ConfigController::GetMsizeCount();
        // A `subWin` other than Kind or Size is treated as Sp, here and in the two methods below.
        default: return ConfigController::GetMspCount();
    }
}

std::vector<int> SubKindWin::UnlockedRows() const {
    switch (subWin) {
        case HatchSubWin::Kind: return ConfigController::GetMRaceUnlockedIdList();
        // Unlocked sizes come as a count, which FirstRows turns into rows; the other two supply
        // lists of ids.
        case HatchSubWin::Size: return FirstRows(ConfigController::GetMsizeUnlockedCount());
        default: return ConfigController::GetMspUnlockedIdList();
    }
}

void SubKindWin::InitBtnText(Object& button, int row) const {
    // The value travels with the button, so OnClick can read it back without knowing the row.
    BtnAttri& value = button.Add<BtnAttributes>().btnAttri;
    Text& text = button.Find<Text>("Text");
    if (subWin == HatchSubWin::Kind) {
        value.mkind = ConfigController::GetMRaceUnlockedByIdx(row);
        text.Set(ConfigController::GetMonsterRaceNameByMkind(value.mkind));
    } else if (subWin == HatchSubWin::Size) {
        value.msize = ConfigController::GetMsizeUnlockedByIdx(row);
        text.Set(ConfigController::GetMsizeNameByMsize(value.msize));
    } else {
        value.msp = ConfigController::GetMspUnlockedByIdx(row);
        text.Set(ConfigController::GetMspNameByMsp(value.msp));
    }
}

void SubKindWin::OnClick(const Object& button) {
    const std::string& txt = button.Find<Text>("Text").Value();
    LogInfo("{}", txt);
    // This panel must lie beneath a HatchWin, which receives the choice.
    const auto hatchWin = Self().TryGetInParents<HatchWin>();
    hatchWin->SetBtnText(subWin, txt, button.Get<BtnAttributes>().btnAttri);
    hatchWin->HideSubWindow(subWin);
}

}  // namespace fc

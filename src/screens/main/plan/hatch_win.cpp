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
    BtnAttri value;
    value.mtar = tarkingdomName;
    SetBtnText(HatchSubWin::Tar, txt, value);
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
    fields("subWin", subWin, {"Default", "Kind", "Sp", "Size", "Tar"});
}

int SubKindWin::RowCount() const {
    switch (subWin) {
        case HatchSubWin::Kind: return ConfigController::GetMonsterRaceCount();
        case HatchSubWin::Size: return ConfigController::GetMsizeCount();
        default: return ConfigController::GetMspCount();
    }
}

BtnAttri SubKindWin::ValueOf(int row) const {
    BtnAttri value;
    switch (subWin) {
        case HatchSubWin::Kind: value.mkind = ConfigController::GetMRaceUnlockedByIdx(row); break;
        case HatchSubWin::Size: value.msize = ConfigController::GetMsizeUnlockedByIdx(row); break;
        default: value.msp = ConfigController::GetMspUnlockedByIdx(row);
    }
    return value;
}

/// Empty for a row that is locked.
std::string SubKindWin::NameOfRow(int row) const {
    const BtnAttri value = ValueOf(row);
    if (!value.mkind.empty()) return ConfigController::GetMonsterRaceNameByMkind(value.mkind);
    if (!value.msp.empty()) return ConfigController::GetMspNameByMsp(value.msp);
    return value.msize == Msize::Default ? "" : ConfigController::GetMsizeNameByMsize(value.msize);
}

bool SubKindWin::IsOffered(int row) const { return !NameOfRow(row).empty(); }

void SubKindWin::Describe(int row, Object& button) const { button.Find<Text>("Text").Set(NameOfRow(row)); }

void SubKindWin::Choose(int row) {
    const auto hatchWin = Self().TryGetInParents<HatchWin>();
    hatchWin->SetBtnText(subWin, NameOfRow(row), ValueOf(row));
    hatchWin->HideSubWindow(subWin);
}

}  // namespace fc

/*
 * Lets the player pick how many of a bag stack to use and keeps the number, the toggle and the
 * training window in step. The buttons move userNum by one between 0 and ItemNum, and the toggle
 * sets it outright. Skill books go through a details window instead of adding directly.
 */
#include "screens/management/staff/selectable_items.h"

#include <fmt/core.h>

#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "screens/management/staff/train_win.h"
#include "screens/management/staff/use_goods_details_win.h"

namespace fc {

void SelectableItem::DeclareFields(Fields& fields) {
    BagRow::DeclareFields(fields);
    fields("textEffect", textEffect);
    fields("textNumber", textNumber);
}

void SelectableItem::OnFirstFrame() {
    WhenClicked("Bar/btnAdd", [this] { OnAddButton(); });
    WhenClicked("Bar/btnCancel", [this] { OnReduce(); });
    toggleSelected = Find<Toggle>("Book/Toggle");
    toggleSelected->onValueChanged.Add(*this, [this](bool isOn) { OnToggle(isOn); });
    ShowGoods();
    InitOrUpdateInfo();
}

void SelectableItem::OnAdd() {
    // At the limit the count and the window's counter both stay put; they must change together.
    if (userNum < ItemNum()) {
        ++userNum;
        TrainWin::Window().AddLevelUpNum();
    }
    InitOrUpdateInfo();
    if (toggleSelected->IsOn()) return;
    toggleSelected->SetOn(true);
    TrainWin::Window().SetAttriTextColor(materialInfo, true);
}

void SelectableItem::OnReduce() {
    if (userNum > 0) {
        --userNum;
        TrainWin::Window().ReduceLevelUpNum();
    }
    InitOrUpdateInfo();
    // The toggle stays on while any are picked, so going from 2 to 1 leaves the colour alone and
    // going from 1 to 0 clears it.
    if (userNum > 0) return;
    toggleSelected->SetOn(false);
    TrainWin::Window().SetAttriTextColor(materialInfo, false);
}

void SelectableItem::OnToggle(bool isOn) {
    // Switching on picks at least one but keeps a higher count: 0 becomes 1, 3 stays 3. Switching
    // off drops them all, which can be more than one step, so the window's counter is set anew.
    userNum = isOn ? std::max(userNum, 1) : 0;
    TrainWin::Window().SetLevelUpNum();
    InitOrUpdateInfo();
}

void SelectableItem::InitOrUpdateInfo() const { textNumber->Set(fmt::format("{}/{}", userNum, ItemNum())); }

std::string SelectableItem::EffectText() const { return textEffect->Value(); }

void SkillBookItems::OnAddButton() { UseGoodsDetailsWin::Open().InitSkillBookItem(*this); }

}  // namespace fc

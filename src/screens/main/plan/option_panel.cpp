/*
 * Fills a panel with one button for each unlocked row and keeps the vacant slots behind them.
 * OnCreate lays out a slot for every row of the table, and AddButton then trades one slot for a
 * button, both then and for rows unlocked later. A click marks the button and passes it to the
 * derived panel's OnClick.
 */
#include "screens/main/plan/option_panel.h"

#include <numeric>

#include "engine/base/log.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/widgets/button.h"
#include "game/field/monstereak_controller.h"
#include "screens/common/stat_texts.h"
#include "tables/config_controller.h"

namespace fc {

void BtnAttributes::InitImg() const {
    LogInfo("-- BtnAttributes ID--{}", ConfigController::GetMRaceIDByMrace(btnAttri.mkind));
    Find<Image>("Icon").sprite = RaceIcon(btnAttri.mkind);
}

void BtnAttributes::InitLevel() const {
    MonstereakController::SetMspTextColor(Find<Text>("Text"), btnAttri.msp);
    Find<Image>("imgLevel").SetSprite("Icons/Msp/Level/" + ConfigController::GetMspLevelByName(btnAttri.msp));
}

void OptionPanel::DeclareFields(Fields& fields) {
    fields("vacancy", vacancy);
    fields("btnContent", btnContent);
}

void OptionPanel::OnCreate() {
    // Set before the loop below, as AddButton does nothing without it.
    inited = true;
    for (int slot = 0; vacancy && slot < RowCount(); ++slot) vacancy->Clone(*btnContent);
    const std::vector<int> rows = UnlockedRows();
    LogInfo("实例化Button : {}", rows.size());
    for (int row : rows) AddButton(row);
}

void OptionPanel::AddButton(int row) {
    // A row already on offer is not added twice.
    if (!inited || std::ranges::count(tmList, row) > 0) return;
    // The vacant slots stand behind the buttons.
    if (btnContent->Children().size() > btnArray.size()) btnContent->Children().back()->Destroy();

    Object& button = btnTemplate->Clone(*btnContent);
    button.name = btnTemplate->name + std::to_string(row);
    // Placed after the earlier buttons and before the remaining slots.
    button.SetSiblingIndex(static_cast<int>(btnArray.size()));
    LogInfo("{} i : {}", button.name, btnArray.size());
    tmList.push_back(row);
    btnArray.emplace_back(button);
    InitBtnText(button, row);
    // Holds its own handle, since `btnArray` may move its elements as it grows.
    WhenClicked(button.Get<Button>(), [this, clicked = btnArray.back()] {
        MarkChosen(*clicked);
        OnClick(*clicked);
    });
}

void OptionPanel::MarkChosen(const Object& chosen) const {
    for (const Handle<Object>& button : btnArray) button->Find("Chosen").SetActive(button == &chosen);
}

std::vector<int> FirstRows(int count) {
    // A negative count gives an empty list; 3 gives 1, 2, 3.
    std::vector<int> rows(std::max(count, 0));
    std::iota(rows.begin(), rows.end(), 1);
    return rows;
}

}  // namespace fc

/*
 * Lets the player choose an amount of one stack and use it. InitMsummItem binds the row, and the
 * buttons and slider all change the amount through SetCount, which keeps the slider, the text and
 * the row's `userNum` equal. Confirm passes to TrainWin::LevelUp, which reads `userNum` from the
 * row; Close then clears the choice.
 */
#include "screens/management/staff/use_goods_details_win.h"

#include <fmt/core.h>

#include "engine/graphics/image.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "framework/tr.h"
#include "screens/main/windows/ui_controller.h"
#include "screens/management/staff/selectable_items.h"
#include "screens/management/staff/summ_items.h"
#include "screens/management/staff/train_win.h"

namespace fc {

UseGoodsDetailsWin& UseGoodsDetailsWin::Open() {
    return Ui().OpenWindow(WindowType::UseGoodsDetailsWindow)->Get<UseGoodsDetailsWin>();
}

void UseGoodsDetailsWin::OnCreate() {
    WhenClicked("Frame/btnAdd", [this] { OnAdd(); });
    WhenClicked("Frame/btnReduce", [this] { OnReduce(); });
    NumSlider().onValueChanged.Add(*this, [this](float value) { OnSlider(value); });
    WhenClicked("Frame/btnConfirm", [this] {
        // Must precede Close, which resets the amount that LevelUp spends.
        TrainWin::Window().LevelUp();
        Close();
    });
    WhenClicked("Frame/btnClose", [this] { Close(); });
}

void UseGoodsDetailsWin::InitMsummItem(SummItem& row) {
    item = row;
    material = row.Material();
    TrainWin::Window().SetAttriTextColor(material, true);
    Describe(row, row.EffectText());
    SetCount(1);
    // Comes after SetCount, which has just set the range to the whole stack. A book thus opens
    // with 0 to 1, and the next change widens it to the number held.
    NumSlider().SetRange(0, static_cast<float>(row.FirstSliderRange()));
}

void UseGoodsDetailsWin::InitSkillBookItem(SkillBookItems& row) {
    // `item` is not set here, and the amount handlers do nothing while it is null.
    Describe(row, row.EffectText());
    Find<Text>("Frame/textNum").Set(1);
    row.OnAdd();
}

void UseGoodsDetailsWin::Describe(const BagRow& row, const std::string& effect) const {
    Find<Image>("Frame/Item/img").sprite = row.Icon();
    Find<Text>("Frame/itemName").Set(row.ItemName());
    Find<Text>("Frame/textItemNum").Set(Tr("拥有：") + std::to_string(row.ItemNum()));
    Find<Text>("Frame/itemEffect").Set(effect);
}

void UseGoodsDetailsWin::OnAdd() const {
    if (item) SetCount(item->userNum + 1);
}

void UseGoodsDetailsWin::OnReduce() const {
    if (item) SetCount(item->userNum - 1);
}

void UseGoodsDetailsWin::OnSlider(float value) const {
    if (item) SetCount(ToInt(value));
}

void UseGoodsDetailsWin::SetCount(int count) const {
    const int held = std::max(item->ItemNum(), 0);
    // Holding 5, a request for 6 becomes 5 and one for -1 becomes 0.
    count = std::clamp(count, 0, held);
    // A shorter range may move the slider, which calls back; so the count is set after it.
    NumSlider().SetRange(0, static_cast<float>(held));
    // Silent, or OnSlider would call back into SetCount.
    NumSlider().SetValueSilently(static_cast<float>(count));
    item->userNum = count;
    Find<Text>("Frame/textNum").Set(fmt::format("{}/{}", count, held));
}

void UseGoodsDetailsWin::Close() {
    TrainWin::Window().SetAttriTextColor(std::exchange(material, {}), false);
    // A row that survives must not be spent by a later LevelUp.
    if (item) item->userNum = 0;
    item = nullptr;
    Ui().CloseWindow(WindowType::UseGoodsDetailsWindow);
}

Slider& UseGoodsDetailsWin::NumSlider() const { return Find<Slider>("Frame/numSlider"); }

}  // namespace fc

/*
 * Lists the bought materials as rows and spends the ticked ones on a member. Whenever the window
 * is enabled, InitItems makes rows for purchases that have none yet, while SetSocerer supplies the
 * member and picture separately. The button applies the selected rows, removes them and redraws
 * the member's numbers. TakeUnlisted hands out the materials for both kinds of row, so they share
 * one counter.
 */
#include "prototype/windows/staff/train_window.h"

#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "prototype/core/data_manager.h"
#include "prototype/core/debug_helper.h"
#include "prototype/core/event_trigger_listener.h"
#include "prototype/game/player_item_manager.h"
#include "prototype/windows/staff/sorcerers_window.h"

namespace fc::prototype {

void TrainWindow::OnCreate() {
    BecomeInstance();
    CloseOnClick("Top/btnClose", "培训 关闭");
    OnClick(Find("Goods/Button"), "确定 使用", [this] {
        UseMaterial();
        // The panel does not refresh by itself, so it is redrawn after the materials have changed
        // the member.
        InitSorcererPanel();
    });
}

void TrainWindow::SetSocerer(Handle<Sorcerer> member, Sprite picture) {
    sorcerer = std::move(member);
    Find<SpriteGraphic>("UserItems/Frame/sorcererImg").sprite = picture;
    InitSorcererPanel();
}

const MaterialConf* TrainWindow::TakeUnlisted() {
    // The count doubles as the index of the next material: with 3 bought and 2 listed it reads
    // index 2 and becomes 3. At the end it stays put, so later purchases are still found. This
    // relies on the list only growing at its end; removing an earlier entry would make the count
    // skip one.
    const MaterialConf* material = EntryAt(PlayerItemManager::Instance().materItemList, itemContentNum);
    if (material) ++itemContentNum;
    return material;
}

void TrainWindow::InitItems() {
    // Rows from earlier openings stay, and only the new purchases are added to them.
    while (const MaterialConf* material = TakeUnlisted()) {
        ResourcesManager::Instantiate("UI/Prefebs/Others/Goods", Rows()).Get<GoodsItem>().InitGoods(*material);
    }
}

void TrainWindow::InitSorcererPanel() const {
    if (!sorcerer) return;
    const Object& panel = Find("UserItems");
    panel.Find<Text>("Frame/sorcererName").Set(sorcerer->name);
    panel.Find<Text>("Frame/Image/Text").Set(sorcerer->strVocation);
    SetStars(panel.Find("Content/Aptitude"), sorcerer->level);

    const Object& numbers = panel.Find("Content/Attribute");
    numbers.Find<Text>("SX/Number").Set(sorcerer->moulding);
    numbers.Find<Text>("FL/Number").Set(sorcerer->spiritattach);
    numbers.Find<Text>("QM/Number").Set(sorcerer->initiation);
    numbers.Find<Text>("XL/Number").Set(sorcerer->training);
    numbers.Find<Text>("Money/Number").Set(sorcerer->wage);
}

void TrainWindow::UseMaterial() const {
    constexpr int kMouldingPerMaterial = 2;
    // Without a member no row is used up.
    if (!sorcerer) return;
    for (const auto& row : Rows().AllInChildren<GoodsItem>()) {
        if (!row->IsSelected()) continue;
        DebugHelper::Log("use material");
        // Two selected rows of this kind raise a moulding of 5 to 9. Rows of other kinds are used
        // up as well, but change no number.
        if (row->Effect() == ItemEffect::E_Shape) {
            sorcerer->moulding = SaturatingAdd(sorcerer->moulding, kMouldingPerMaterial);
        }
        // Only the row goes; the player's list keeps its entry, which leaves the count in
        // TakeUnlisted valid.
        row->Self().Destroy();
    }
}

void GoodsItem::InitGoods(const MaterialConf& material) {
    effect = material.effectId;
    Find<Text>("Bar/Name").Set(material.name);
    Find<Text>("Bar/Effect").Set(material.effectName);
    // The handler only logs; whether the row is selected is read from the toggle itself when the
    // materials are used.
    Find<Toggle>("Book/Toggle").onValueChanged.Set(*this, [](bool) { DebugHelper::Log("选中"); });
}

bool GoodsItem::IsSelected() const { return Find<Toggle>("Book/Toggle").IsOn(); }

void UseItem::OnFirstFrame() {
    const auto window = TrainWindow::Instance();
    // Taking the material also marks it as listed, so InitItems will not make a second row for it.
    // With no window or nothing left, the labels keep the texts of the layout.
    const MaterialConf* material = window ? window->TakeUnlisted() : nullptr;
    if (!material) return;
    Find<Text>("itemName").Set(material->name);
    Find<Text>("itemEffect").Set(material->effectName);
}

}  // namespace fc::prototype

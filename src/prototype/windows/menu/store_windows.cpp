/*
 * Fills the store rows from the material table and sells what they show. A row finds its material
 * through the number in its own name, keeps a copy of it, and writes name, effect and price into
 * its labels. A click on its button charges the wallet, then appends the copy to the player's
 * materials and opens the success window.
 */
#include "prototype/windows/menu/store_windows.h"

#include "engine/widgets/text.h"
#include "prototype/core/data_manager.h"
#include "prototype/core/debug_helper.h"
#include "prototype/core/event_trigger_listener.h"
#include "prototype/game/player_item_manager.h"
#include "prototype/windows/tips.h"
#include "prototype/windows/window_manager.h"

namespace fc::prototype {
namespace {

constexpr int kStoreRows = 16;

std::optional<std::string> PriceText(const MaterialConf& material) {
    switch (material.costType) {
        case CostType::Coin: return fmt::format("花费{}金币", material.cost);
        case CostType::Diamond: return fmt::format("花费{}血钻", material.cost);
        case CostType::Prestige: return fmt::format("花费{}威望", material.cost);
        case CostType::RealMoney: return "只要九毛九哦~";
    }
    return std::nullopt;
}

}  // namespace

void MaterialItem::OnCreate() {
    OnClick(Find("btnBuy"), [this] { Buy(); });
    Init();
}

int MaterialItem::GetItemIndex() const {
    DebugHelper::Log("btnName: {}", Self().name);
    return NumberInName(Self());
}

void MaterialItem::Init() {
    auto& itemName = Find<Text>("itemName");
    auto& itemEffect = Find<Text>("itemEffect/Text");
    const int index = GetItemIndex();
    // Row numbers start at 1 and table positions at 0: "item_3" reads entry 2. A row without a
    // number gives -1 and so gets no entry, as does any number above 16.
    const auto* entry =
        index >= 1 && index <= kStoreRows ? EntryAt(DataManager::Instance().materialData, index - 1) : nullptr;
    // A row without an entry takes its name and effect from the layout, so that the two Set calls
    // below write back what was already there.
    material = entry ? *entry : MaterialConf{.name = itemName.Value(), .effectName = itemEffect.Value()};

    itemName.Set(material.name);
    itemEffect.Set(material.effectName);
    // Without an entry the price label also stays as the layout has it.
    if (const auto price = PriceText(material); entry && price) Find<Text>("itemCost").Set(*price);
}

bool MaterialItem::Pay() const {
    PlayerItemManager& wallet = PlayerItemManager::Instance();
    // Prestige and real money are refused here without touching the wallet; coins fall under the
    // default.
    switch (material.costType) {
        case CostType::Diamond: return wallet.MoneyReduce(0, material.cost);
        case CostType::Prestige:
        case CostType::RealMoney: return false;
        default: return wallet.MoneyReduce(material.cost, 0);
    }
}

void MaterialItem::Buy() const {
    DebugHelper::Log("购买 {} {} {}", Find<Text>("itemCost").Value(), material.name, material.effectName);
    // Payment must succeed before the material is handed over; a refusal ends the purchase with
    // nothing added.
    if (!Pay()) return CommTip::Refuse("金币或血钻不足！");
    PlayerItemManager::Instance().materItemList.push_back(material);
    WindowManager::Instance().OpenWindow(WindowID::BuySuccessWindow);
}

}  // namespace fc::prototype

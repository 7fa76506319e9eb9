/// The window through which a training material is bought: what it does, how many, and for how much.
#pragma once

#include "engine/scene/component.h"
#include "tables/records.h"

namespace fc {

class MaterialGoods;

class GoodsDetailsWin : public Component {
public:
    /// `entry` is told when the material has been bought.
    void InitMaterialInfo(const MaterialInfo& material, int row, MaterialGoods& entry);
    /// Shows the picture of material row `idx`; a row that has none leaves the picture as it is.
    void UpdateInfoIcons(int idx) const;

private:
    void OnCreate() override;
    void OnAdd() { SetCount(buyNum + 1); }
    void OnReduce() { SetCount(buyNum - 1); }
    /// Keeps it within what can be bought at once.
    void SetCount(int count);
    int TotalPrice() const;
    void OnConfirm();
    /// Takes the coin and the stock; false when the coin is short.
    bool Pay() const;
    void BuyMaterials() const;
    void BuyBag() const;

    MaterialInfo materialInfo;
    Handle<MaterialGoods> materialGood;
    int tableIdx = -1;
    int buyNum = 0;
    /// The stock.
    int buyLimt = 0;
};

}  // namespace fc

/*
 * Keeps a copy of one material and a count, and turns them into a purchase. MaterialGoods fills
 * the window through InitMaterialInfo; from then on a change of count goes through SetCount, which
 * also redraws count and cost. Confirming leads to BuyMaterials or BuyBag, and both take coin and
 * stock in Pay before anything reaches the player.
 */
#include "screens/management/stores/goods_details_win.h"

#include <fmt/core.h>

#include "engine/graphics/image.h"
#include "engine/widgets/text.h"
#include "framework/tr.h"
#include "screens/main/windows/ui_controller.h"
#include "screens/management/goods.h"
#include "screens/management/stores/big_pakcage_win.h"
#include "screens/management/stores/normal_store_win.h"
#include "tables/config_controller.h"
#include "tables/random_draws.h"

namespace fc {
namespace {

// The text in InitMaterialInfo names this number too, so the two must change together.
constexpr size_t kItemsInBag = 5;

}  // namespace

void GoodsDetailsWin::OnCreate() {
    WhenClicked("btnAdd", [this] { OnAdd(); });
    WhenClicked("btnReduce", [this] { OnReduce(); });
    WhenClicked("btnConfirm", [this] { OnConfirm(); });
    WhenClicked("btnClose", [this] { Self().Hide(); });
}

void GoodsDetailsWin::InitMaterialInfo(const MaterialInfo& material, int row, MaterialGoods& entry) {
    // Effects are rolled anew whenever the row is read, so this copy makes what is shown the same
    // as what is bought.
    materialInfo = material;
    tableIdx = row;
    materialGood = entry;
    buyLimt = std::max(ConfigController::GetMaterialRemainingNumByName(material.materialName), 0);

    UpdateInfoIcons(row);
    Find<Text>("itemName").Set(material.materialName);
    const std::string bagText = Tr("随机5份") + TextOf(MainTarget(material)) + Tr("材料");
    Find<Text>("itemDesc").Set(material.isBag ? bagText : BenefitText(material));
    SetCount(1);
}

void GoodsDetailsWin::UpdateInfoIcons(int idx) const { ShowMaterialIcon(Find<Image>("Emblem/Image"), idx); }

void GoodsDetailsWin::SetCount(int count) {
    // With 5 in stock, 7 becomes 5 and 0 becomes 1. With none, both bounds are 0, and the zero
    // count makes OnConfirm do nothing.
    const int least = std::min(buyLimt, 1);
    // Bags are opened as they are bought, so they go one at a time.
    buyNum = std::clamp(count, least, materialInfo.isBag ? least : buyLimt);
    Find<Text>("itemCount").Set(buyLimt > 0 ? fmt::format("{}/{}", buyNum, buyLimt) : Tr("魔神大人！库存不够啦！"));
    Find<Text>("itemCost").Set(TotalPrice());
}

/// With nothing in stock it is the price of one.
int GoodsDetailsWin::TotalPrice() const {
    return SaturatingMultiply(PriceAtCurrentTotem(materialInfo.price), std::max(buyNum, 1));
}

void GoodsDetailsWin::OnConfirm() {
    if (buyNum == 0) return;
    Self().Hide();
    materialInfo.isBag ? BuyBag() : BuyMaterials();
}

bool GoodsDetailsWin::Pay() const {
    // The coin goes first: a refusal returns with the stock untouched.
    if (!Spend(Currency::Coin, TotalPrice())) return false;
    ConfigController::ReduceSetMaterialRemainingNumByIdx(tableIdx, buyNum);
    materialGood->UpdateRemainingInfo();
    return true;
}

void GoodsDetailsWin::BuyMaterials() const {
    if (!Pay()) return;
    ConfigController::PlayerMaterialInsert(tableIdx, materialInfo, buyNum);
    Ui().ShowTips(Tr("购买成功"));
}

/// A bag holds one of each material of its kind, and is filled up at random.
void GoodsDetailsWin::BuyBag() const {
    const std::vector<int> kind = ConfigController::GetMaterialNotBagIdxListSameEffect(materialInfo);
    // Checked before Pay, so an empty kind costs nothing.
    if (kind.empty()) {
        Ui().ShowTips(Tr("魔神大人！库存不够啦！"));
        return;
    }
    if (!Pay()) return;
    std::vector<int> rows;
    for (size_t i = 0; i < kItemsInBag; ++i) {
        // Of 3 materials, i = 0 to 2 takes one of each, and i = 3 and 4 are drawn. DrawPosition
        // counts from 1, hence the - 1.
        const int row = rows.emplace_back(kind[i < kind.size() ? i : DrawPosition(kind.size()) - 1]);
        ConfigController::PlayerMaterialInsert(row, ConfigController::GetMaterialInfoByIdx(row).value(), 1);
    }
    Ui().OpenWindow(WindowType::BigPackageWindow)->Get<BigPakcageWin>().InitOrUpdateInfo(rows, MaterialIcon(tableIdx));
}

}  // namespace fc

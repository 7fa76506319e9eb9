/*
 * Looks up and shows one stack of the player's goods, choosing between the material and the skill
 * book tables by the row's kind. The stack's idx has to be set before ShowGoods, which goes from
 * it to the store's table row for the picture and the effects.
 */
#include "screens/management/staff/bag_row.h"

#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/widgets/text.h"
#include "screens/management/goods.h"
#include "tables/config_controller.h"

namespace fc {

void BagRow::DeclareFields(Fields& fields) {
    fields("idx", idx);
    fields("img", img);
    fields("textName", textName);
}

std::string BagRow::ItemName() const {
    return kind == GoodsKind::Material ? ConfigController::GetPlayerMaterialNameByIdx(idx)
                                       : ConfigController::GetPlayerSkillBookNameByIdx(idx);
}

int BagRow::ItemNum() const {
    return kind == GoodsKind::Material ? ConfigController::GetPlayerMaterialGoodsNumByIdx(idx)
                                       : ConfigController::GetPlayerSkillBookGoodsNumByIdx(idx);
}

int BagRow::TableRow() const {
    return kind == GoodsKind::Material ? ConfigController::GetPlayerMaterialTableIdxByIdx(idx)
                                       : ConfigController::GetPlayerSkillBookTableIdxByIdx(idx);
}

Sprite BagRow::Icon() const { return img->sprite; }

void BagRow::ShowGoods() {
    const bool isMaterial = kind == GoodsKind::Material;
    textName->Set(ItemName());
    // If no icon is found, the image keeps the sprite it had.
    if (const Sprite icon = isMaterial ? MaterialIcon(TableRow()) : SkillBookIcon(TableRow())) img->sprite = icon;
    // A material without a record gets default effects, so nothing remains from an earlier one.
    if (isMaterial) materialInfo = ConfigController::GetMaterialInfoByIdx(TableRow()).value_or(MaterialInfo());
}

}  // namespace fc

/// The base of the training window's rows. Each stands for one stack of a material or a skill book in the bag, and
/// counts how many of it the player has picked.
#pragma once

#include <string>

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"
#include "tables/records.h"

namespace fc {

class Image;
class Text;

enum class GoodsKind { Material, SkillBook };

class BagRow : public Component {
public:
    std::string ItemName() const;
    /// How many the bag holds.
    int ItemNum() const;
    Sprite Icon() const;

    void DeclareFields(Fields& fields) override;

    /// The stack's ID in the player's table.
    int idx = 0;
    int userNum = 0;

protected:
    explicit BagRow(GoodsKind kind) : kind(kind) {}

    /// Shows the name and the picture, and rolls a material's effects.
    void ShowGoods();
    /// The row of the goods in the store's table.
    int TableRow() const;

    /// Stays empty for a skill book.
    MaterialInfo materialInfo;
    Handle<Text> textName;

private:
    const GoodsKind kind;
    Handle<Image> img;
};

}  // namespace fc

/// Shows what a random bag held: the bag swells and bursts, and its five books fly to their places.
#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace fc {

class BigPakcageWin : public Component {
public:
    /// `idxList` has the material row of each book.
    void InitOrUpdateInfo(const std::vector<int>& idxList, Sprite bag) const;
    /// The picture of material row `idx`; empty for a row that has none.
    static Sprite UpdateInfoIcons(int idx);

    void DeclareFields(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override { ShowUpAnim(); }
    void OnDisable() override;
    void ShowUpAnim();
    void ShowBooksAnim();
    void ShakeBox();

    std::vector<Handle<Object>> books;
    Tween showing;
    Tween shake;
};

}  // namespace fc

/// Shows what a random bag held: the bag swells and bursts, and its five books fly to their places.
#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace fc {

class BigPakcageWin : public Component {
public:
    /// `idxList` has the material row of each book.
    void InitOrUpdateInfo(const std::vector<int>& idxList, Sprite bag) const;
    /// Gives `book` the picture of material row `idx`, or none for a row that has none.
    static void UpdateInfoIcons(Object& book, int idx);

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

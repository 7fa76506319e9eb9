/// Uses bought materials on one staff member. Only those of the shaping kind do anything.
#pragma once

#include "prototype/core/singleton.h"
#include "prototype/game/sorcerer.h"
#include "prototype/windows/window.h"

namespace fc::prototype {

class TrainWindow : public Window, public SceneInstance<TrainWindow> {
public:
    void SetSocerer(Handle<Sorcerer> member, Sprite picture);
    /// The first bought material that has no row yet, which now counts as having one; or null.
    const MaterialConf* TakeUnlisted();

private:
    void OnCreate() override;
    void OnEnable() override { InitItems(); }

    Object& Rows() const { return Find("Goods/Scroll View/Viewport/Content"); }
    void InitItems();
    void InitSorcererPanel() const;
    void UseMaterial() const;

    Handle<Sorcerer> sorcerer;
    /// How many of the bought materials have been given a row.
    int itemContentNum = 0;
};

/// The row of one bought material, until that is used.
class GoodsItem : public Component {
public:
    void InitGoods(const MaterialConf& material);
    bool IsSelected() const;
    ItemEffect Effect() const { return effect; }

private:
    ItemEffect effect = ItemEffect::Default;
};

/// A plainer row, which claims the next unlisted material by itself.
class UseItem : public Component {
    void OnFirstFrame() override;
};

}  // namespace fc::prototype

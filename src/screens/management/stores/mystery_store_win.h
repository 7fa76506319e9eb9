/// The mystery store, which sells one copy of each skill book on its shelves a month: all the books of a random grade,
/// and a draw of those of a fixed grade. The draw and what was bought outlast a restart.
#pragma once

#include "screens/management/stores/store_win.h"

namespace fc {

class SkillGoods : public Component {
public:
    /// A refresh puts a book that was bought on offer again.
    void InitOrUpdateInfo(int idx, bool isRefresh);

private:
    void OnCreate() override;
    /// The icon of skill-book row `idx`.
    void UpdateImg(int idx) const;
    std::string BoughtKey() const;
    void ShowStock() const;
    void Purchase();

    int tableIdx = 0;
};

class MysteryStoreWin : public StoreWin {
public:
    MysteryStoreWin() : StoreWin("MA_adsWatched") {}

private:
    void OnCreate() override;
    void InitOrUpdateMaterialItems(bool isRefresh) override;
};

}  // namespace fc

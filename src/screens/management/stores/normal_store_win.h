/// The store of training materials. Each month it offers two of the four kinds, in three grades and as a random bag; it
/// also changes diamonds into coin or prestige.
#pragma once

#include "screens/management/stores/store_win.h"

namespace fc {

struct MaterialInfo;

/// What one piece costs: materials get dearer with every totem.
int PriceAtCurrentTotem(int basePrice);

class MaterialGoods : public Component {
public:
    void InitOrUpdateInfo(const MaterialInfo& materialInfo, int idx);
    /// Shows whether the material is sold out.
    void UpdateRemainingInfo() const;
    /// Rolls its effects anew at each call.
    MaterialInfo GetMaterialInfo() const;

private:
    void OnCreate() override;
    void OnEnable() override { ShowPrice(); }
    void ShowPrice() const;
    void ShowDetail();

    int tableIdx = 0;
    int mPrice = 0;
};

class NormalStoreWin : public StoreWin {
public:
    NormalStoreWin() : StoreWin("NA_adsWatched") {}

private:
    void OnCreate() override;
    void InitOrUpdateMaterialItems(bool isRefresh) override;
};

}  // namespace fc

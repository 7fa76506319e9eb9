/// The two stores. Their layouts hold the rows, and so decide what each sells.
#pragma once

#include "prototype/core/records.h"
#include "prototype/windows/window.h"

namespace fc::prototype {

class NormalStoreWindow : public Window {
    void OnCreate() override { CloseOnClick("CurrencyStore/btnClose", "关闭"); }
};

class MysteryStoreWindow : public Window {
    void OnCreate() override { CloseOnClick("btnClose", "关闭"); }
};

class BuySuccessWindow : public Window {
    void OnCreate() override { CloseOnClick("btnSure", "确定 购买成功"); }
};

/// A store row. One named "item_3" sells the third material of the table.
class MaterialItem : public Component {
    void OnCreate() override;

    /// The number in the row's name, or -1.
    int GetItemIndex() const;
    void Init();
    bool Pay() const;
    void Buy() const;

    MaterialConf material;
};

}  // namespace fc::prototype

/// The list of diamond packs. There is no payment service, so the packs read as not for sale, and a pack's button only
/// logs its price and points to the notice that says so.
#pragma once

#include "engine/scene/component.h"

namespace fc {

class Button;

class IAPWin : public Component {
public:
    /// Credits pack `num`, counted from 1. It is for a payment service to call, never for a button.
    void OnIAPClick(int num) const;

    void DeclareFields(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void LogPrice(size_t pack) const;
    void PointToNotice();

    /// In the order of the packs.
    std::vector<Handle<Button>> iapBtns;
    std::vector<int> itemPrice;
    std::vector<int> itemDiamond;
    Tween shake;
    /// The shade's own, over the workshop.
    float dimAlpha = 1;
};

}  // namespace fc

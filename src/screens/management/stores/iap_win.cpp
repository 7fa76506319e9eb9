#include "screens/management/stores/iap_win.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "game/game_controller.h"
#include "screens/main/windows/ui_controller.h"

namespace fc {
namespace {

constexpr float kNoticeShakeSeconds = 0.4f;

/// The packs open over the store or another window as well as over the workshop; only the HUD panels stand beside.
bool IsOverAnotherWindow() {
    return std::ranges::any_of(kWindowTypes, [](WindowType type) {
        using enum WindowType;
        return type != TopWindow && type != BottomWindow && type != IAPWindow && Ui().IsOpen(type);
    });
}

}  // namespace

void IAPWin::OnCreate() {
    dimAlpha = Find<Image>("Blocker").color.a;
    WhenClicked("btnClose", [] { Ui().CloseBehindShadow(WindowType::IAPWindow); });
    for (size_t pack = 0; pack < iapBtns.size(); ++pack) {
        Button& button = *iapBtns[pack];
        button.Self().Parent()->Find<Text>("textDiamond").Set(itemDiamond.at(pack));
        button.Find<Text>("Text").Set(fmt::format("¥{}", itemPrice.at(pack)));
        WhenClicked(button, [this, pack] {
            LogPrice(pack);
            PointToNotice();
        });
    }
}

void IAPWin::OnEnable() {
    // A window below would show its own ribbon and close button through the dim, so over one the shade is whole.
    Find<Image>("Blocker").color.a = IsOverAnotherWindow() ? 1 : dimAlpha;
}

void IAPWin::OnIAPClick(int num) const {
    if (num < 1 || num > std::ssize(itemPrice)) return;
    LogPrice(num - 1);
    GameController::AddDiamond(itemDiamond.at(num - 1));
}

void IAPWin::LogPrice(size_t pack) const { LogInfo("IAP price {}", itemPrice.at(pack)); }

void IAPWin::PointToNotice() {
    if (!shake.IsRunning()) shake = Animate().ShakePosition(Find("Notice"), kNoticeShakeSeconds);
}

void IAPWin::DeclareFields(Fields& fields) {
    fields("IAPBtns", iapBtns);
    fields("itemPrice", itemPrice);
    fields("itemDiamond", itemDiamond);
}

}  // namespace fc

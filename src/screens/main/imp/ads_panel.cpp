/*
 * Shows the reward and kind of the imp that opened it, and on OK has that imp play its advert
 * before the window closes.
 */
#include "screens/main/imp/ads_panel.h"

#include "engine/graphics/sprite_animator.h"
#include "engine/widgets/text.h"
#include "framework/tr.h"
#include "screens/main/imp/ads_demon.h"
#include "screens/main/windows/ui_controller.h"

namespace fc {

void AdsPanel::OnCreate() {
    WhenClicked("btnOk", [this] {
        adsDemon->ShowAds();
        Ui().CloseWindow(WindowType::AdsPanel);
    });
    WhenClicked("btnNo", [] { Ui().CloseWindow(WindowType::AdsPanel); });
}

// Has to run before OK can be tapped, since that button calls the imp kept here.
void AdsPanel::InitAdsPanel(AdsDemon& imp) {
    adsDemon = imp;
    Find<Text>("Offer/textInfo").Set(Tr("观看广告获得") + std::to_string(imp.Reward()));
    Find("Offer/imgCoin").SetActive(imp.Kind() == ImpKind::Coin);
    Find("Offer/imgDiamond").SetActive(imp.Kind() == ImpKind::Diamond);
    Find("Offer/imgPrestige").SetActive(imp.Kind() == ImpKind::Prestige);

    auto& figure = Find<SpriteAnimator>("Figure");
    // Borrows the imp's own clips so that the same figure appears; they have to be in place before
    // Play.
    figure.clips = imp.Find<SpriteAnimator>("Figure").clips;
    figure.Play("fly");
}

}  // namespace fc

/*
 * Runs the monthly cycle of a store: the derived class fills the shelves, and a stored key tells
 * whether the month's video is used.
 */
#include "screens/management/stores/store_win.h"

#include "framework/tr.h"
#include "game/clock/time_controller.h"
#include "platform/storage/stored_settings.h"
#include "screens/main/windows/ui_controller.h"

namespace fc {
namespace {

using platform::StoredSettings;

constexpr float kRefreshSeconds = GameDate::kWeeksPerMonth * TimeController::weekTime;

constexpr float kStampStartScale = 1.8f;
constexpr float kStampSeconds = 0.2f;

}  // namespace

// Call it once, from OnCreate: it calls a virtual method, and a second call would start a second
// timer.
void StoreWin::OpenForBusiness() {
    InitOrUpdateMaterialItems(false);
    Every(kRefreshSeconds, [this] { InitOrUpdateMaterialItems(true); });
}

void StoreWin::OfferVideo(Currency currency, int gift) {
    if (StoredSettings::HasKey(adsWatchedKey)) {
        Ui().ShowTips(Tr("本月已经看过这里的广告啦！"));
        return;
    }
    EarnByVideo(*this, currency, gift, [this] { StoredSettings::SetInt(adsWatchedKey, 1); });
}

void StoreWin::RenewVideo() const { StoredSettings::DeleteKey(adsWatchedKey); }

void ShowSoldStamp(const Component& entry, bool isSold) {
    Object& stamp = entry.Find("Stamp");
    // Tested before SetActive, so the stamp shrinks from 1.8 to 1 only as it appears, not at each
    // update.
    if (isSold && !stamp.IsActive()) {
        stamp.scale = Vec2(kStampStartScale);
        entry.Animate().Scale(stamp, 1, kStampSeconds).SetEase(Ease::InQuad);
    }
    stamp.SetActive(isSold);
}

}  // namespace fc

#include "screens/management/widgets/appointment_mgr.h"

#include "framework/brennic_game.h"
#include "platform/net/browser.h"
#include "platform/storage/build_settings.h"
#include "platform/storage/stored_settings.h"

namespace fc {

using framework::BrennicGame;

void AppointmentMgr::OnCreate() {
    tip = Find("TipsWindow");
    BrennicGame::reservationReminder = tip;
    WhenClicked("TipsWindow/btnClose", [this] { Answer(); });
    WhenClicked("TipsWindow/btnConfirm", [this] {
        platform::OpenUrl(platform::BuildSettings::GetString("StorePageUrl"));
        Answer();
    });
}

void AppointmentMgr::Answer() const {
    tip->Hide();
    platform::StoredSettings::SetString(BrennicGame::kReminderAnswered, BrennicGame::kReminderAnswered);
}

}  // namespace fc

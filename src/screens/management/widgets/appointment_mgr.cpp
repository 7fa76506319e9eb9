/*
 * Hands the reminder window to BrennicGame and stores that it was answered, whichever button the
 * player presses.
 */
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
    const std::string page = platform::BuildSettings::GetString("StorePageUrl");
    WhenClicked("TipsWindow/btnClose", [this] { Answer(); });
    // The page is copied in, as the local is gone by the time of a click.
    WhenClicked("TipsWindow/btnConfirm", [this, page] {
        platform::OpenUrl(page);
        Answer();
    });
    // No answer is stored, so a later build that has a page still asks.
    if (!platform::IsWebAddress(page)) Self().Hide();
}

void AppointmentMgr::Answer() const {
    tip->Hide();
    // One text serves as both key and value.
    platform::StoredSettings::SetString(BrennicGame::kReminderAnswered, BrennicGame::kReminderAnswered);
}

}  // namespace fc

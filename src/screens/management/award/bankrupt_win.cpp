/*
 * Runs the bankruptcy window and its two panels, one to confirm a restart and one to resume for
 * diamonds. Opening the window resets both panels, and OfferVideo then switches the resume panel
 * between its paying state and its video state.
 */
#include "screens/management/award/bankrupt_win.h"

#include <fmt/core.h>

#include "engine/scene/fields.h"
#include "engine/widgets/text.h"
#include "game/game_controller.h"
#include "game/sound/audio_controller.h"
#include "screens/main/windows/ui_controller.h"
#include "screens/management/paying.h"

namespace fc {
namespace {

constexpr int kResumePrice = 200;
constexpr int kCoinAfterResume = 5000;
constexpr int kVideoGift = 50;

bool CanAffordResume() { return GameController::curDiamond >= kResumePrice; }

}  // namespace

void BankruptWin::DeclareFields(Fields& fields) {
    fields.Operation("ShowOrHideResumeTip", [this] { ShowOrHideResumeTip(); });
}

void BankruptWin::OnCreate() {
    WhenClicked("Frame/btnRestartWin", [this] { Find("restartWin").Show(); });
    WhenClicked("restartWin/Frame/btnRestartNo", [this] { Find("restartWin").Hide(); });
    WhenClicked("restartWin/Frame/btnRestartOk", Restart);

    WhenClicked("Frame/btnResumeWin", [this] { Find("resumeWin").Show(); });
    WhenClicked("resumeWin/Frame/btnResumeNo", [this] { Find("resumeWin").Hide(); });
    // The balance is checked at the click, as it may have changed since the panel was set up.
    WhenClicked("resumeWin/Frame/btnResumeOk", [this] { CanAffordResume() ? Resume() : ShowOrHideResumeTip(); });
    WhenClicked("resumeWin/Frame/btnResumeAds", [this] { WatchVideo(); });
    WhenClicked("resumeWin/Frame/btnResumeIAP", [] { Ui().OpenWindow(WindowType::IAPWindow); });
}

void BankruptWin::OnEnable() {
    AudioController::PlayUISoundEffect(AudioSound::UI_IncursionDone_N);
    Find<Text>("Frame/Debt/Text").Set(GameController::curCoin);
    Find("restartWin").Hide();
    Find("resumeWin").Hide();
    // The panel starts in its paying state whatever the balance; a player who is short gets the
    // video offer after pressing OK.
    OfferVideo(false);
}

// With 150 diamonds the video is offered. Its gift of 50 brings them to 200, which is just enough,
// and the pay button returns.
void BankruptWin::ShowOrHideResumeTip() const { OfferVideo(!CanAffordResume()); }

void BankruptWin::OfferVideo(bool isOffered) const {
    const Object& panel = Find("resumeWin/Frame");
    panel.Find<Text>("Diamonds/Text").Set(fmt::format("{}/{}", GameController::curDiamond, kResumePrice));
    panel.Find("textResumeTip").SetActive(isOffered);
    panel.Find("btnResumeAds").SetActive(isOffered);
    panel.Find("btnResumeOk").SetActive(!isOffered);
    if (!isOffered) panel.Find("btnResumeIAP").Hide();
}

void BankruptWin::Resume() const {
    // The debt is wiped first, so the player goes on with exactly 5000 coins and not with 5000
    // less the debt.
    GameController::SetCoin(0);
    GameController::AddCoin(kCoinAfterResume);
    GameController::ReduceDiamond(kResumePrice);
    Self().Hide();
}

void BankruptWin::WatchVideo() const {
    // The callback checks the balance again once the video has paid.
    EarnByVideo(*this, Currency::Diamond, kVideoGift, [this] { ShowOrHideResumeTip(); });
}

void BankruptWin::Restart() { GameController::RestartAfterBankruptcy(); }

}  // namespace fc

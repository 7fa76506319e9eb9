/*
 * Shows a message with up to three buttons, each of which closes it. ShowTips resets the buttons
 * and actions, so the calls that add a button or an action must come after it. A press goes
 * through Dismiss, which clears both actions before a chosen one runs.
 */
#include "screens/main/tips/tips_win.h"

#include "engine/widgets/text.h"
#include "game/clock/time_controller.h"
#include "game/making/making.h"
#include "screens/main/windows/ui_controller.h"

namespace fc {

void TipsWin::OnCreate() {
    WhenClicked("Buttons/btnConfirm", [this] { Confirm(); });
    WhenClicked("Buttons/btnStore", [this] {
        Dismiss({});
        Ui().OpenWindow(WindowType::NormalStoreWindow);
    });
    WhenClicked("Buttons/btnClose", [this] {
        if (const Action action = Dismiss(closeAction)) action();
    });
}

void TipsWin::ShowTips(const std::string& tip) {
    TipsWordInit(tip);
    Find("Buttons/btnStore").Hide();
    Find("Buttons/btnClose").Hide();
    SetActions({}, {});
}

void TipsWin::TipsWordInit(const std::string& tip) const { Find<Text>("textTips").Set(tip); }
void TipsWin::ShowStoreButton() const { Find("Buttons/btnStore").Show(); }
void TipsWin::ShowCloseButton() const { Find("Buttons/btnClose").Show(); }

void TipsWin::SetActions(Action onConfirm, Action onClose) {
    comfirmAction = std::move(onConfirm);
    closeAction = std::move(onClose);
}

void TipsWin::Confirm() {
    const Action action = Dismiss(comfirmAction);
    if (Making::isCollection) Ui().CloseAllWindow();
    // Restarts the clock only after an encounter, and uses up the flag.
    if (std::exchange(Ui().isEncounter, false)) TimeController::isStop = false;
    if (action) action();
}

// The parameter is a copy that outlives the clearing, so the action may open this dialog again
// with new actions.
Action TipsWin::Dismiss(Action chosen) {
    Self().Hide();
    SetActions({}, {});
    return chosen;
}

}  // namespace fc

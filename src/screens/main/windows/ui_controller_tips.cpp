// The message dialogs and the popup of a random event.
#include "engine/base/log.h"
#include "game/clock/time_controller.h"
#include "screens/main/tips/tips_win.h"
#include "screens/main/windows/ui_controller.h"
#include "tables/records.h"

namespace fc {
namespace {

/// The mark under which the first use of a copied tip is logged.
std::string_view TraceMarkOf(WindowType type) {
    if (type == WindowType::BragAboutTip) return "-- ShowBragAboutTips --";
    // Types without a mark of their own, such as TipsWindow and MskillTip, fall through to the
    // last one.
    return type == WindowType::TarMapTip || type == WindowType::MraceTip ? "-- ShowTarMapTips --" : "-- ShowMspTips --";
}

}  // namespace

// Makes a tip window on first use by cloning a model: CommonTip for BragAboutTip, TipsWindow for
// the others. It does nothing if the type exists already or the model is missing, so TipsWindow is
// never cloned from itself.
void UIController::CreateTipWindow(WindowType type) {
    const Handle<Object> model =
        GetWindow(type == WindowType::BragAboutTip ? WindowType::CommonTip : WindowType::TipsWindow);
    if (GetWindow(type) || !model) return;

    Object& copy = model->Clone(*UIRoot);
    copy.name = NameOf(type);
    // Entered under its own type, so that later tips of this type reuse the copy.
    windowDic[type] = copy;
    LogError("-- CreateTipWindow --{}", NameOf(type));
}

// The common path of the text dialogs: create the window if needed, open it, set the text. The
// result is empty when the window could not be opened, so callers test it before they add buttons
// or actions.
Handle<TipsWin> UIController::OpenTip(WindowType type, const std::string& tip) {
    if (!GetWindow(type)) {
        LogError("{}{}", TraceMarkOf(type), tip);
        CreateTipWindow(type);
    }
    const Handle<Object> window = OpenWindow(type);
    if (!window) return nullptr;

    auto& dialog = window->Get<TipsWin>();
    dialog.ShowTips(tip);
    return dialog;
}

void UIController::ShowTips(const std::string& tip) { OpenTip(WindowType::TipsWindow, tip); }

void UIController::ShowTips(const std::string& tip, bool isShowClose, Action comfirmAction, Action closeAction) {
    const Handle<TipsWin> dialog = OpenTip(WindowType::TipsWindow, tip);
    if (!dialog) return;
    // Buttons and actions are added after OpenTip has set the text.
    if (isShowClose) dialog->ShowCloseButton();
    dialog->SetActions(std::move(comfirmAction), std::move(closeAction));
}

// The overloads of ShowTips differ only in the types and order of their arguments: two flags after
// the text land here, actions select the one above, and a flag before the text selects the store
// variant.
void UIController::ShowTips(const std::string& tip, bool randGet, bool tb) {
    const Handle<TipsWin> dialog = OpenTip(WindowType::TipsWindow, tip);
    if (!dialog) return;
    dialog->isRandGet = randGet;
    dialog->isTarBoom = tb;
}

void UIController::ShowTips(bool isShowStore, const std::string& tip) {
    const Handle<TipsWin> dialog = OpenTip(WindowType::TipsWindow, tip);
    if (dialog && isShowStore) dialog->ShowStoreButton();
}

void UIController::ShowTarMapTips(const std::string& tip) { OpenTip(WindowType::TarMapTip, tip); }
void UIController::ShowMraceTips(const std::string& tip) { OpenTip(WindowType::MraceTip, tip); }
void UIController::ShowMspTips(const std::string& tip) { OpenTip(WindowType::MspTip, tip); }
void UIController::ShowBragAboutTips(const std::string& tip) { OpenTip(WindowType::BragAboutTip, tip); }

void UIController::ShowMskillTips(const std::string& tip, Action action) {
    // Only the confirming action is set; the closing one stays empty.
    if (const Handle<TipsWin> dialog = OpenTip(WindowType::MskillTip, tip)) dialog->SetActions(std::move(action), {});
}

void UIController::ShowEventTips(const RandomEventInfo& event, EventApplier apply, Handle<Monstereak> monster) {
    const Handle<Object> window = GetWindow(WindowType::EventTip);
    if (!window) return;

    // Captures copies, because EarthShake may run this after the function has returned, when the
    // caller's event could be gone.
    const auto show = [=] {
        window->Show();
        window->SetAsLastSibling();
        window->Find<EventPopup>("Tip").InitOrUpdateText(event, apply, monster);
        TimeController::isStop = true;
    };
    // The quake goes with events of a making only. In other phases the popup shows at once, even
    // if the event asks for a quake.
    if (event.eventType == RandomEventType::MakingPhase && event.uiEffectType == UIEffectType::ScreenQuake) {
        EarthShake(show);
    } else {
        show();
    }
}

}  // namespace fc

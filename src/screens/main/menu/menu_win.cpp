/*
 * Wires the menu's buttons: those in the table open their window behind the shadow and then close
 * the menu, while the blocker just closes it.
 */
#include "screens/main/menu/menu_win.h"

#include "game/sound/audio_controller.h"
#include "screens/main/tutorial/rect_mask_control.h"
#include "screens/main/windows/ui_controller.h"

namespace fc {
namespace {

constexpr std::pair<std::string_view, WindowType> kEntries[] = {
    {"btnStore", WindowType::NormalStoreWindow}, {"btnResearch", WindowType::ResearchWindow},
    {"btnRecord", WindowType::RecAndArtWindow},  {"btnSet", WindowType::SettingWindow},
    {"btnRank", WindowType::RankWindow},
};

void CloseMenu() { Ui().CloseWindow(WindowType::MenuWindow); }

void RingShopBell() {
    // The second sound is started from the callback given to the first.
    AudioController::PlayUISoundEffect(AudioSound::UINorStore1, 1, 1, false,
                                       [] { AudioController::PlayUISoundEffect(AudioSound::UINorStore2); });
}

}  // namespace

void MenuWin::OnCreate() {
    for (const auto& [button, window] : kEntries) {
        WhenClicked(button, [type = window] {
            Ui().OpenBehindShadow(type);
            CloseMenu();
        });
    }
    // A second handler on the store button, which is also in `kEntries`: one press opens the store
    // and rings the bell.
    WhenClicked("btnStore", RingShopBell);
    WhenClicked("Blocker", CloseMenu);
}

void MenuWin::OnEnable() { Find<RectMaskControl>("Mask").GuideTo(Find("btnResearch")); }

}  // namespace fc

#include "framework/tr.h"
#include "game/game_controller.h"
#include "game/making/making.h"
#include "screens/main/imp/ads_demon.h"
#include "screens/main/tutorial/guide_lines.h"
#include "screens/main/windows/ui_controller.h"
#include "screens/window_layout.h"

namespace fc {
namespace {

void ShowHud(WorkshopTest& game) {
    game.save = {.coin = 999'999, .prestige = 99'999, .diamond = 9999, .date = {120, 10, 3}, .staff = 7};
    game.StartInWorkshop();
    game.Play().Step(1);
}

CHECK_WINDOW_LAYOUTS(Workshop, WindowCase{"TopBar", "TopWindow", ShowHud});

}  // namespace
}  // namespace fc

/*
 * Enters the main screen's component types in the registry, one Add call for each area: the window
 * controller with the HUD, the backdrop and camera fitting, tips and motion, the tutorial, and
 * last the menus, ads and title windows. Only types are passed, no objects.
 */
#include "engine/scene/component_registry.h"
#include "screens/main/backdrop/c_root.h"
#include "screens/main/backdrop/scene_effects.h"
#include "screens/main/backdrop/screen_fit.h"
#include "screens/main/hud/bottom_win.h"
#include "screens/main/hud/function_buttons.h"
#include "screens/main/hud/pager.h"
#include "screens/main/hud/top_win.h"
#include "screens/main/imp/ads_demon.h"
#include "screens/main/imp/ads_panel.h"
#include "screens/main/menu/menu_win.h"
#include "screens/main/menu/setting_win.h"
#include "screens/main/motion/layer_effects.h"
#include "screens/main/motion/pop_in.h"
#include "screens/main/motion/typewriter_effect.h"
#include "screens/main/tips/small_tip.h"
#include "screens/main/tips/tips_win.h"
#include "screens/main/title/connect_win.h"
#include "screens/main/title/logo_window.h"
#include "screens/main/tutorial/blink.h"
#include "screens/main/tutorial/guid_win.h"
#include "screens/main/tutorial/rect_mask_control.h"
#include "screens/main/windows/ui_controller.h"
#include "screens/screen_components.h"

namespace fc {

// A new component of these areas has to be named in one of the calls as well as included above.
// The calls do not depend on each other, so a type can go into whichever group suits it.
void RegisterWorkshopComponents(ComponentRegistry& registry) {
    registry.Add<UIController, TopWin, BottomWin, FunctionButtons, Pager>();
    registry.Add<CRoot, CameraAdapter, CanvasAdaption, FitReferenceInView, TouchCameraSize, Smoke, Manfire, SummShadow,
                 RedLightFlicker>();
    registry.Add<TipsWin, SmallTip, TypewriterEffect, PopIn, UIRootShake, KeepFirstLayer>();
    registry.Add<GuidWin, RectMaskControl, Blink, BlinkEffect>();
    registry.Add<MenuWin, SettingWin, AdsDemon, AdsPanel, LogoWindow, ConnectWin>();
}

}  // namespace fc

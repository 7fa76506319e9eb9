/*
 * Enters the prototype's component classes in the engine's registry, through one function that the
 * rest of the program calls with the registry to fill. Each class is named as a template argument,
 * so its header has to be included here. The calls group the classes roughly by theme.
 */
#include "prototype/prototype_components.h"

#include "engine/scene/component_registry.h"
#include "prototype/core/camera_controller.h"
#include "prototype/core/global_mgr.h"
#include "prototype/core/input_listener.h"
#include "prototype/core/launch_scenes.h"
#include "prototype/core/placeholders.h"
#include "prototype/game/croot_crl.h"
#include "prototype/game/damage_displays.h"
#include "prototype/game/sorcerer.h"
#include "prototype/game/year_reword.h"
#include "prototype/windows/demos/grid_overview.h"
#include "prototype/windows/demos/respawn_demos.h"
#include "prototype/windows/empty_hint.h"
#include "prototype/windows/making/bottom_window.h"
#include "prototype/windows/making/give_make_window.h"
#include "prototype/windows/making/hatch_window.h"
#include "prototype/windows/making/pick_windows.h"
#include "prototype/windows/making/result_windows.h"
#include "prototype/windows/menu/menu_window.h"
#include "prototype/windows/menu/rec_and_art_window.h"
#include "prototype/windows/menu/research_window.h"
#include "prototype/windows/menu/store_windows.h"
#include "prototype/windows/older/bottom_window0.h"
#include "prototype/windows/older/phase_start_window.h"
#include "prototype/windows/staff/hiring_windows.h"
#include "prototype/windows/staff/sorcerers_window.h"
#include "prototype/windows/staff/train_window.h"
#include "prototype/windows/tips.h"
#include "prototype/windows/top_window.h"
#include "prototype/windows/world_map.h"

namespace fc::prototype {

void RegisterPrototypeComponents(ComponentRegistry& components) {
    components
        .Add<LogoScene, SplashScene, GlobalMgr, EventSystem, InputListener, CameraController, CameraControllerEx>();
    // VZRCharacter is not in the list; its Spawn adds a character to an object directly, by type.
    components.Add<CRootCrl, YearReword, SorcererEx, MapCrl, MapItem, DamageEffect, CommTip, TipsCrl>();
    components.Add<SplashWindow, TipWindow, TopWindow, BottomWindow, DamagePanel, Histogram, EmptyHint>();
    components.Add<HatchWindow, SubWindowSize, SubWindowKinds, SubWindowSp, SubWindowSkill, SubWindowTarget>();
    // BottomWindow relies on TextNumScroll coming into being with GiveMakeWindow: it opens that
    // window once, closes it, and then hands the counter the monster's values.
    components.Add<GiveMakeWindow, TextNumScroll, CreationDoneWindow, BattleDoneWindow>();
    components.Add<SorcerersWindow, SorcererItem, PreHireWindow, HirePoolWindow, TrainWindow, GoodsItem, UseItem>();
    components
        .Add<MenuWindow, ButtonMenuClick, NormalStoreWindow, MysteryStoreWindow, MaterialItem, BuySuccessWindow>();
    components.Add<ResearchWindow, ResearchPanel, RecAndArtWindow, MonsterArtWindow, AnnualEvaluationWindow>();
    // BottomWindow0 is a class of its own next to the BottomWindow entered above.
    components
        .Add<BottomWindow0, ObjDamage, ObjDamageEx, PhaseStartWindow, SorcererOperationWindow, FireSorcererWindow>();
    // CharacterRespawn itself cannot be created, because its SpawnCharacter is pure virtual; its
    // three subclasses stand here instead.
    components
        .Add<GridOverview, SorcererTest, CharacterRespawnLightning, CharacterRespawnSmoke, CharacterRespawnTeleport>();
}

}  // namespace fc::prototype

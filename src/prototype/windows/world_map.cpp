/*
 * Handles presses on the map and plays the explosions of an invasion. A MapItem changes its look
 * on press but picks its target on release: OnZoneClick deals with numbered zones, after which
 * Release checks whether the name is a continent's. MapCrl turns a target into a run of four
 * cubes, puts an explosion on each, and lets a routine light them in turn. The booms array is
 * shared by creation, routine and cleanup, so a new show first stops the old one.
 */
#include "prototype/windows/world_map.h"

#include "engine/graphics/graphic.h"
#include "engine/widgets/button.h"
#include "prototype/core/camera_controller.h"
#include "prototype/core/data_manager.h"
#include "prototype/core/debug_helper.h"
#include "prototype/core/event_trigger_listener.h"
#include "prototype/game/croot_crl.h"
#include "prototype/game/damage_displays.h"
#include "prototype/game/human_zone_manager.h"
#include "prototype/windows/tips.h"
#include "prototype/windows/window_manager.h"

namespace fc::prototype {
namespace {

struct Continent {
    std::string_view button;
    ZoneID id;
    int firstCube;
};

// First cubes lie five apart while four explosions are placed, so the continents never share a
// cube: Asia takes 0 to 3, Europe 5 to 8.
constexpr Continent kContinents[] = {{"btnAsia", ZoneID::Asia, 0},
                                     {"btnEurope", ZoneID::Europe, 5},
                                     {"btnAmerica", ZoneID::America, 10},
                                     {"btnAfrica", ZoneID::Africa, 15}};

constexpr char kEffect[] = "damgeEffect";

bool IsMapCovered() {
    const auto isShowing = [](WindowID id) { return WindowManager::Instance().IsShowing(id); };
    return isShowing(WindowID::CreationDoneWindow) || isShowing(WindowID::GiveMakeWindow) ||
           isShowing(WindowID::SorcerersWindow) || CRootCrl::Instance()->GetBkg().IsActive();
}

}  // namespace

void MapItem::DeclareFields(Fields& fields) {
    fields("btnType", btnType, {"default", "normal"});
    fields("clickedSprite", clickedSprite);
    fields("lockMark", lockMark);
}

void MapItem::OnCreate() {
    // Release restores both of these, whichever of them Press changed.
    defauleSprite = Get<SpriteRenderer>().sprite;
    defaultColor = Get<SpriteRenderer>().color;
    Find(kEffect).Hide();
    Get<TouchArea>().onPress.Add(*this, [this] { Press(); });
    Get<TouchArea>().onRelease.Add(*this, [this] { Release(); });
}

void MapItem::OnFrame() {
    // Checked each frame, so the mark follows the zone list without being told of changes.
    if (lockMark) lockMark->SetActive(IsLocked());
}

int MapItem::GetBtnIndex() const { return NumberInName(Self()); }

// Zones open in the order of their numbers: with three in the list, 0 to 2 are open and 3 is
// locked. The signed size matters, because a continent's -1 would become a huge number in an
// unsigned comparison and count as locked.
bool MapItem::IsLocked() const { return GetBtnIndex() >= std::ssize(HumanZoneManager::Instance().humanZoneList); }

void MapItem::PlayEffect() const {
    Find(kEffect).Show();
    Find<DamageEffect>(kEffect).PlayAnim();
}

void MapItem::StopEffect() const {
    Find<DamageEffect>(kEffect).StopAnim();
    Find(kEffect).Hide();
}

void MapItem::Press() const {
    if (WindowManager::Instance().IsShowing(WindowID::CreationDoneWindow) || MonsterManager::Instance().Newest()) {
        return;
    }
    if (btnType == BtnType::Normal) {
        Get<SpriteRenderer>().sprite = clickedSprite;
    } else {
        Get<SpriteRenderer>().color = colors::kGrey;
    }
}

void MapItem::Release() {
    // Restored before any early return, so that a button never stays in its pressed look when the
    // map is covered.
    Get<SpriteRenderer>().sprite = defauleSprite;
    Get<SpriteRenderer>().color = defaultColor;
    if (IsMapCovered()) return;
    OnZoneClick();

    const auto* continent = std::ranges::find(kContinents, Self().name, &Continent::button);
    // The end test has to come first, since a name that is no continent leaves nothing to
    // dereference below. While there is a newest monster, the target picked earlier is kept.
    if (continent == std::end(kContinents) || MonsterManager::Instance().Newest()) return;
    strTargetName = ZoneText(continent->id);
    DebugHelper::Log("{}", strTargetName);
}

void MapItem::OnZoneClick() {
    const int number = GetBtnIndex();
    DebugHelper::LogError("nameidx: {}", number);
    if (IsLocked()) {
        DebugHelper::LogError("该地区尚未解锁!");
        return TipsCrl::Instance()->BlinkMapTip();
    }
    const HumanZoneConf* zone = EntryAt(DataManager::Instance().humanZoneData, number);
    // Buttons without a zone record, such as the continents with their -1, stop here and leave the
    // current selection alone.
    if (!zone) return;
    strTargetName = zone->name;
    CRootCrl::Instance()->ShowZoneInfo(zone->name, zone->population);
    DebugHelper::Log("a test zone name: {}", zone->name);
    CameraControllerEx::Instance()->theSelectedBtn = Self();
}

void MapCrl::ShowBoomEffect(std::string_view target) {
    // The order counts: the old explosions must go before their handles are overwritten, the cubes
    // must be chosen before anything is placed, and the routine needs filled handles, as it ends
    // at an empty one.
    StopAndDestroyBoom();
    SetCubes(target);
    CreateBoomEffect();
    cycle = StartRoutine(BoomStart());
}

void MapCrl::SetCubes(std::string_view target) {
    for (const Continent& continent : kContinents) {
        // A target that matches no continent leaves firstCube alone, so the last place is used
        // again, or Asia's cubes if there was none.
        if (ZoneText(continent.id) == target) firstCube = continent.firstCube;
    }
}

void MapCrl::CreateBoomEffect() {
    int cube = firstCube;
    for (auto& boom : booms) {
        boom = ResourcesManager::Instantiate("UI/Prefebs/Effect/dianji", Find(fmt::format("Cube{}", cube++)));
    }
}

Routine MapCrl::BoomStart() {
    // Lights 0, 1, 2, 3 and then 0 again, one second each. The loop ends when the explosion whose
    // turn it is no longer exists.
    for (size_t lit = 0; booms[lit]; lit = (lit + 1) % booms.size()) {
        for (const auto& boom : booms) {
            if (boom) boom->SetActive(boom == booms[lit]);
        }
        co_await WaitSeconds(1);
    }
}

void MapCrl::StopAndDestroyBoom() {
    // The routine is stopped first, so that it does not go on switching explosions that are being
    // destroyed.
    cycle.Stop();
    for (const auto& boom : booms) {
        if (boom) boom->Destroy();
    }
}

}  // namespace fc::prototype

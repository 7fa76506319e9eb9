/*
 * Gathers the output of a making into four totals and a percentage, and reacts when that
 * percentage reaches a stop. PanelUpdate adds, redraws and then lets PahseTime open the window
 * that is due. At 100 the totals move to attribute4send and counting starts again from zero, so
 * SendMonsterAttribute reads the finished making and not the running one. The panel also switches
 * between counters and damage cards, and runs the routine that wears down the first monster.
 */
#include "prototype/windows/older/bottom_window0.h"

#include "engine/widgets/text.h"
#include "prototype/core/event_trigger_listener.h"
#include "prototype/game/human_zone_manager.h"
#include "prototype/windows/making/give_make_window.h"
#include "prototype/windows/making/result_windows.h"
#include "prototype/windows/window_manager.h"

namespace fc::prototype {
namespace {

constexpr const char* kTotalNames[] = {"HP", "ATK", "DEF", "SKILL"};
// The sum has to land on one of these: going from 60 to 80 passes 70 without opening the phase
// window.
constexpr int kPhasePercents[] = {40, 70};
constexpr float kCardHeight = 240;
constexpr float kCardOrigin = 155;

}  // namespace

void BottomWindow0::OnCreate() {
    OnClick(Find("Bkg"), [this] {
        // The cards come up only if there is at least one; a click on them leads back to the
        // counters.
        if (Cards().ChildCount() > 0) ShowCards(true);
    });
    OnClick(Find("ScrollView"), "btnScroll clicked", [this] { ShowCards(false); });
    rollEvents = Find("RollEvents");
    ShowCards(false);
}

void BottomWindow0::ShowCards(bool isShown) const {
    Find("objCreate").SetActive(!isShown);
    Find("ScrollView").SetActive(isShown);
}

void BottomWindow0::PanelUpdate(const PhaseTotals& points, int percent) {
    std::ranges::transform(totals, points, totals.begin(), SaturatingAdd);
    iPercent = SaturatingAdd(iPercent, percent);
    ShowCounters(true);
    // This must follow the drawing, because at 100 it replaces the numbers with bare captions.
    PahseTime();
}

void BottomWindow0::ShowCounters(bool withNumbers) const {
    const auto write = [&](std::string_view name, std::string caption, int number) {
        Find<Text>(fmt::format("objCreate/text{}", name)).Set(withNumbers ? caption + std::to_string(number) : caption);
    };
    for (size_t i = 0; i < totals.size(); ++i) write(kTotalNames[i], fmt::format("{}: ", kTotalNames[i]), totals[i]);
    write("Percent", "百分比:", iPercent);
}

void BottomWindow0::PahseTime() {
    if (std::ranges::count(kPhasePercents, iPercent) > 0) {
        WindowManager::Instance().OpenWindow(WindowID::PhaseStartWindow);
    }
    if (iPercent != 100) return;
    // The totals are moved before the window opens, so they can already be sent on when it
    // appears.
    attribute4send = std::exchange(totals, {});
    iPercent = 0;
    WindowManager::Instance().OpenWindow(WindowID::CreationDoneWindow);
    ShowCounters(false);
}

void BottomWindow0::SendMonsterAttribute() const {
    if (const auto result = Scene::FindComponent<CreationDoneWindow>()) result->MonsterAttributeUpdate0(attribute4send);
    if (const auto judges = Scene::FindComponent<GiveMakeWindow>()) {
        judges->GetMonsterAttibutesAndGiveMake(attribute4send);
    }
}

void BottomWindow0::CreateAndDamageChange() const {
    ShowCards(true);
    // The newest card goes to the bottom of the list: with 3 monsters the height is 720 and the
    // card sits at 155 - 720 = -565.
    const float height = kCardHeight * static_cast<float>(MonsterManager::Instance().monsterList.size());
    ResourcesManager::Instantiate("UI/Prefebs/Windows/objDamage", Cards()).anchoredPosition = {0, kCardOrigin - height};
    Cards().sizeDelta = {0, height};
}

void BottomWindow0::DamageUpdate() {
    const auto& monsters = MonsterManager::Instance().monsterList;
    if (monsters.empty() || HumanZoneManager::Instance().humanZoneList.empty()) return;
    // The flag stays set for the life of the panel, so later calls never start a second routine.
    // While there are no monsters or no human zones the function returns earlier and the flag
    // remains unset.
    if (!std::exchange(hasStartedDamage, true)) StartRoutine(WearDown(monsters.front()));
}

Routine BottomWindow0::WearDown(Handle<Monster> monster) {
    // The handle is tested again after every wait, as the monster may be gone by then. At exactly
    // 0 hp it is worn down once more.
    while (monster && monster->hp >= 0) {
        monster->WearDown();
        co_await WaitSeconds(1);
    }
}

}  // namespace fc::prototype

/*
 * Lets the player pick one staff member for a phase and then counts that member's points. The
 * first page is a staff carousel; Confirm swaps it for the second page and starts the design work
 * with the member on show. ContributionUpdate adds the incoming points and, once done, reveals the
 * button that creates the monster and closes the windows.
 */
#include "prototype/windows/older/phase_start_window.h"

#include "engine/widgets/text.h"
#include "prototype/core/debug_helper.h"
#include "prototype/core/event_trigger_listener.h"
#include "prototype/game/monster_manager.h"
#include "prototype/game/sorcerer_manager.h"
#include "prototype/windows/top_window.h"
#include "prototype/windows/window_manager.h"

namespace fc::prototype {
namespace {

/// The last stands for every later phase too.
constexpr const char* kTitles[] = {"血肉塑形", "躯壳附灵", "启发蒙昧", "战斗训练"};

struct Counter {
    VocationID vocation;
    const char* path;
    const char* caption;
};

// The vocation of the chosen member selects the one label that the total is written to; a vocation
// that is not listed here writes to none.
constexpr Counter kCounters[] = {{VocationID::BloodMagicScholar, "InPhase/textHp", "HP:"},
                                 {VocationID::SpellSword, "InPhase/textAtk", "ATK:"},
                                 {VocationID::AntiMagicScholar, "InPhase/textDef", "DEF:"},
                                 {VocationID::SkillMagicScholar, "InPhase/textSkill", "SKILL:"}};

}  // namespace

void PhaseStartWindow::OnCreate() {
    // The page has to be set before the carousel shows an entry, since ShowEntry looks up its
    // labels through it.
    UsePage(Find("PrePhase"));
    // The count is shared by all windows of this type and survives them: the first window takes
    // title 0, the fourth and every later one title 3.
    TitleUpdate(kTitles[std::min(startCount++, std::size(kTitles) - 1)]);
    SorcererManager::Instance().AllManStopMakeContributtions();

    OnClick(Find("PrePhase/btnConfirm"), "确定 开始预生产", [this] { Confirm(); });
    OnClick(Find("InPhase/btnNext"), "点击继续", [] {
        MonsterManager::PreCreateMonster();
        WindowManager::Instance().CloseWindowExceptTopAndBottom();
    });
}

void PhaseStartWindow::TitleUpdate(std::string title) const {
    Find<Text>("PrePhase/textIntriduction").Set(std::move(title));
}

void PhaseStartWindow::Confirm() const {
    // With no staff the carousel never sets a member, and the button then does nothing.
    if (!curSorcerer) return;
    TopWindow::PanelDoUpdate(true);
    Find("PrePhase").Hide();
    Find("InPhase").Show();
    MonsterManager::PhaseDesignMonster(*curSorcerer);
}

void PhaseStartWindow::ContributionUpdate(std::optional<int> points, bool isDone) {
    if (isDone) {
        DebugHelper::Log("阶段完成");
        Find("InPhase/btnNext").Show();
        Find<Text>("InPhase/textWait").Set("Done!");
    } else {
        // Missing points count as 0. Points of 5 and then 7 for a BloodMagicScholar show as "HP:5"
        // and then "HP:12".
        total = SaturatingAdd(total, points.value_or(0));
    }
    for (const auto& [vocation, path, caption] : kCounters) {
        if (curSorcerer && curSorcerer->vocation == vocation) Find<Text>(path).Set(fmt::format("{}{}", caption, total));
    }
}

}  // namespace fc::prototype

#include "prototype/game/year_reword.h"

#include <optional>

#include "engine/widgets/text.h"
#include "prototype/core/data_manager.h"
#include "prototype/core/debug_helper.h"
#include "prototype/core/event_trigger_listener.h"
#include "prototype/game/croot_crl.h"
#include "prototype/game/monster_manager.h"
#include "prototype/game/npc_manager.h"
#include "prototype/game/sorcerer_manager.h"
#include "prototype/game/time_ctrl.h"
#include "prototype/windows/top_window.h"

namespace fc::prototype {
namespace {

/// One step of the speech: its words, or the award whose winner it names.
struct Line {
    std::string_view words;
    std::optional<RewordType> introduces;
    std::optional<RewordType> honours;
};

constexpr Line kSpeech[] = {
    {"一年一度的大魔王评选开始了！"},
    {"一年一度的大魔王评选开始了！看看今年能不能获奖吧！"},
    {"首先颁布的是，倾国倾城！用脸可以解决的，为什么要用手？", RewordType::GreatCharm},
    {.honours = RewordType::GreatCharm},
    {"接下来颁布的是，灭世天灾！它的破坏将被载入史册，永远铭记！", RewordType::Cataclysm},
    {.honours = RewordType::Cataclysm},
    {"本期评选结束！你没有获得奖项，请继续加油！"},
};

constexpr float kSlideSeconds = 0.5f;

std::string WinnerLine(RewordType type) {
    const std::string lord = YearReword::Winner(type);
    DebugHelper::Log("=={}==name: {}", type == RewordType::GreatCharm ? "RewordGreatCharm" : "RewordGreat", lord);
    return fmt::format("魔王 {} 所制造的 {}! 恭喜他获奖！", lord, NPCManager::Instance().npcMap[lord].monsterName);
}

}  // namespace

void YearReword::OnCreate() {
    orginPos = Self().anchoredPosition;
    Find("textRewordName").Hide();
    ShowWords();
    OnClick(Find("WordsPanel"), "点击评语", [this] { Advance(); });
}

void YearReword::Begin() {
    DebugHelper::Log("===TimeToReword===");
    NPCManager::Instance().JoinYearReword();
    TimeCtrl::Instance().StopTimeElapse();
    SorcererManager::Instance().AllManStopMakeContributtions();
    CRootCrl::ShowStaff(false);
    slide = Animate().AnchoredMove(Self(), {0, orginPos.y}, kSlideSeconds);
}

std::string YearReword::Winner(RewordType type) {
    const auto& entries = MonsterManager::Instance().monsterForReword;
    std::string winner;
    std::optional<int> best;
    for (const std::string& lord : DataManager::Instance().playerAndNPCNameTable) {
        const auto entry = entries.find(lord);
        if (entry == entries.end()) continue;
        const int merit = type == RewordType::GreatCharm ? entry->second.charm : entry->second.damage;
        if (merit > best) std::tie(winner, best) = std::pair(lord, merit);
    }
    return winner;
}

void YearReword::Advance() {
    if (++clickCount == std::ssize(kSpeech)) return End();
    if (const auto award = kSpeech[clickCount].introduces) Announce(*award);
    ShowWords();
}

void YearReword::Announce(RewordType type) const {
    Find<Text>("textRewordName").Set(fmt::format("\"{} \"", type == RewordType::GreatCharm ? "倾国倾城" : "灭世天灾"));
    Find("textRewordName").Show();
}

void YearReword::End() {
    DebugHelper::Log("隐藏坩埚");
    clickCount = 0;
    slide.Kill();
    Self().anchoredPosition = orginPos;
    Find("textRewordName").Hide();
    ShowWords();

    if (CRootCrl::Instance()->GetBkg().IsActive()) CRootCrl::ShowStaff(true);
    TimeCtrl::Instance().TimeElapse();
    if (TopWindow::IsMaking()) SorcererManager::Instance().AllManResumeMakeContributtions();
}

void YearReword::ShowWords() const {
    const Line& line = kSpeech[clickCount];
    Find<Text>("WordsPanel/Text").Set(line.honours ? WinnerLine(*line.honours) : std::string(line.words));
}

}  // namespace fc::prototype

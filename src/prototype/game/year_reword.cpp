/*
 * Runs the yearly award as a speech that moves on by one step per click. Begin stops the clock and
 * the staff's work and slides the stage in; each click goes through Advance to the next step, and
 * the click past the last one reaches End, which puts the stage back and starts the clock again.
 * clickCount is the place in the speech, and ShowWords turns that place into text.
 */
#include "prototype/game/year_reword.h"

#include <optional>

#include "engine/widgets/text.h"
#include "prototype/core/data_manager.h"
#include "prototype/core/debug_helper.h"
#include "prototype/core/event_trigger_listener.h"
#include "prototype/game/croot_crl.h"
#include "prototype/game/monster_manager.h"
#include "prototype/game/npc_manager.h"
#include "prototype/game/ranking.h"
#include "prototype/game/sorcerer_manager.h"
#include "prototype/game/time_ctrl.h"
#include "prototype/windows/top_window.h"

namespace fc::prototype {
namespace {

/// One step of the speech: its words, or the award whose winner it names.
struct Line {
    // Empty on a step that honours a winner, since ShowWords then builds the text with BornReword.
    std::string_view words;
    // Makes Advance show the award's title beside the words of this step.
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

/// The line that names an award's winner.
std::string BornReword(RewordType type) {
    const std::string lord = YearReword::RewordGreat(type);
    return fmt::format("魔王 {} 所制造的 {}! 恭喜他获奖！", lord, NPCManager::Instance().npcMap[lord].monsterName);
}

}  // namespace

void YearReword::OnCreate() {
    // Read before a slide has moved the stage: Begin keeps its y, and End returns to the whole
    // position.
    yearRewordOrginPos = Self().anchoredPosition;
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
    // The tween is kept so that End can stop it.
    slide = Animate().AnchoredMove(Self(), {0, yearRewordOrginPos.y}, kSlideSeconds);
}

void YearReword::SetWords(std::string words) const { Find<Text>("WordsPanel/Text").Set(std::move(words)); }

void YearReword::SetRewordName(std::string name) const { Find<Text>("textRewordName").Set(std::move(name)); }

std::string YearReword::RewordGreat(RewordType type) {
    const bool isCharm = type == RewordType::GreatCharm;
    const auto& entries = MonsterManager::Instance().monsterForReword;
    std::vector<std::string> lords;
    std::vector<int> merits;
    for (const std::string& lord : DataManager::Instance().playerAndNPCNameTable) {
        // A lord without an entry is left out of both lists, so that lords[i] and merits[i] belong
        // together.
        if (!entries.contains(lord)) continue;
        lords.push_back(lord);
        merits.push_back(isCharm ? entries.at(lord).charm : entries.at(lord).damage);
    }
    if (lords.empty()) return "";

    // Merits of 3, 9 and 9 give 1, the first of the two best, which then picks the name from
    // lords.
    const int best = SortIndex(merits).front();
    const std::string_view award = isCharm ? "RewordGreatCharm" : "RewordGreat";
    DebugHelper::Log("=={}==idx.Length: {} idx[0]{}", award, merits.size(), best);
    DebugHelper::Log("=={}==name: {}", award, lords[best]);
    return lords[best];
}

void YearReword::Advance() {
    // The speech has steps 0 to 6, so the seventh click makes the count 7 and ends it before
    // kSpeech is read past its end.
    if (++clickCount == std::ssize(kSpeech)) return End();
    if (const auto award = kSpeech[clickCount].introduces) Announce(*award);
    ShowWords();
}

void YearReword::Announce(RewordType type) const {
    SetRewordName(fmt::format("\"{} \"", type == RewordType::GreatCharm ? "倾国倾城" : "灭世天灾"));
    Find("textRewordName").Show();
}

void YearReword::End() {
    DebugHelper::Log("隐藏坩埚");
    clickCount = 0;
    // A slide that is still running would otherwise move the stage again after the next line.
    slide.Kill();
    Self().anchoredPosition = yearRewordOrginPos;
    Find("textRewordName").Hide();
    // With the count at 0 again, this puts the opening line up for the next award.
    ShowWords();

    if (CRootCrl::Instance()->GetBkg().IsActive()) CRootCrl::ShowStaff(true);
    TimeCtrl::Instance().TimeElapse();
    // Begin stops the staff in any case, but they take up work again only if a making is going on.
    if (TopWindow::IsMaking()) SorcererManager::Instance().AllManResumeMakeContributtions();
}

void YearReword::ShowWords() const {
    const Line& line = kSpeech[clickCount];
    SetWords(line.honours ? BornReword(*line.honours) : std::string(line.words));
}

}  // namespace fc::prototype

/*
 * Shows one of three leaderboards at a time and refetches it when its tab is switched on. A toggle
 * leads to InitOrUpdateRank, which shows the panel and a waiting note and asks the server; the
 * reply fills the list and then the player's own row. Replies may arrive after the tab has changed
 * or the window has closed, so shownBoard records which board may still write to the shared texts.
 */
#include "screens/management/records/rank_win.h"

#include <fmt/core.h>

#include <array>

#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "framework/tr.h"
#include "game/game_controller.h"
#include "game/leaderboard/server.h"
#include "screens/common/stat_texts.h"
#include "screens/management/widgets/long_list.h"

namespace fc {
namespace {

constexpr int kMedals = 3;
/// By `RankType`.
constexpr std::array kHeadings{TrSource("怪兽产量"), TrSource("怪兽能力"), TrSource("仆人能力")};

// The toggles, panels and headings are all indexed this way, so their order must match the enum.
size_t IndexOf(RankType board) { return static_cast<size_t>(board); }

}  // namespace

void RankBar::Show(RankType board, const Info& entry, int place) const {
    // Place 3 still gets its medal, loaded from "Icons/Medal/3"; place 4 shows its number.
    const bool hasMedal = place <= kMedals;
    Find("imgRank").SetActive(hasMedal);
    if (hasMedal) Find<Image>("imgRank").SetSprite(fmt::format("Icons/Medal/{}", place));
    Find("textRank").SetActive(!hasMedal);
    Find<Text>("textRank").Set(place);
    Find<Text>("Name/textName").Set(entry.Name);

    const MonsterRankInfo& monster = entry.MonsterRankInfo;
    const SummonerRankInfo& summoner = entry.SummonerRankInfo;
    // The values are read back by IndexOf, so their order here must be that of Attribute and,
    // below, of Ability.
    const PerAttribute attributes{monster.Hp, monster.Atk, monster.Def, monster.Intell, monster.Spd, monster.Chr};
    const PerAbility abilities{summoner.AbtMould, summoner.AbtSpiritAttach, summoner.AbtInitiation,
                               summoner.AbtTraining};
    Find<Text>("textHatchNum").Set(entry.HatchNum);
    for (const Attribute each : kAttributes) AttributeTexts(Find("monsterAbt"))[each].Set(attributes[IndexOf(each)]);
    for (const Ability each : kAbilities) AbilityTexts(Find("summAbt"))[each].Set(abilities[IndexOf(each)]);
    // All three groups of figures were filled above, whatever the board; only the matching one is
    // shown. A reused row thus keeps nothing of its former entry.
    Find("textHatchNum").SetActive(board == RankType::HatchNum);
    Find("monsterAbt").SetActive(board == RankType::MonsterAbt);
    Find("summAbt").SetActive(board == RankType::SummonerAbt);
}

void RankWin::OnCreate() {
    WhenClicked("btnClose", [this] {
        Self().Hide();
        // The next showing opens on this board, and must not offer the old rows as news.
        ListOf(RankType::HatchNum).Clear();
    });
}

// Makes no request itself: switching the tab on does that through its toggle operation.
void RankWin::OnEnable() { toggles.at(IndexOf(RankType::HatchNum))->SetOn(true); }

void RankWin::OnDisable() {
    // With no board set, a reply that comes after closing fails the comparison in
    // InitOrUpdateRankPanel and leaves the shared texts alone.
    shownBoard.reset();
    for (const auto& toggle : toggles) {
        // Leaves every tab off, so that OnEnable really switches the first one on.
        if (toggle) toggle->SetOn(false);
    }
}

Object& RankWin::PanelOf(RankType board) const {
    // Holds pointers to the handles, hence the double dereference: the first reaches the handle,
    // the second its object.
    const std::array panels{&ContentPanel_Hatch, &ContentPanel_MonsterAbt, &ContentPanel_SummonerAbt};
    return **panels.at(IndexOf(board));
}

// Each panel must contain a LongList, as the result is dereferenced at once.
LongList& RankWin::ListOf(RankType board) const { return *PanelOf(board).TryGetInChildren<LongList>(true); }

// The list keeps its earlier rows while the request runs; only the shared texts are reset to the
// waiting state.
void RankWin::InitOrUpdateRank(RankType board) {
    // Set before the request, so that even an immediate reply finds its board current.
    shownBoard = board;
    for (const RankType each : {RankType::HatchNum, RankType::MonsterAbt, RankType::SummonerAbt}) {
        PanelOf(each).SetActive(each == board);
    }
    Find("datanNull").Hide();
    Find("textLabel").Hide();
    ShowNote(Tr("蝙蝠信使正在取榜单……"));
    Server::GetRankInfo(board, *this, [this, board] { InitOrUpdateRankPanel(board); });
}

void RankWin::InitOrUpdateRankPanel(RankType board) const {
    const std::vector<Info>& entries = Server::SortedList(board);
    // The row callback holds its own copy of the entries, so rows drawn later do not depend on the
    // server's list staying unchanged. Index 0 is shown as place 1. A late reply may fill its list
    // too, as each board has its own.
    ListOf(board).Show(static_cast<int>(entries.size()), [board, entries](int index, Object& row) {
        row.Get<RankBar>().Show(board, entries[index], index + 1);
    });

    // The rest is shared by the tabs, so a late reply for another board must leave it alone.
    if (board != shownBoard) return;
    Find("datanNull").SetActive(entries.empty());
    Find("textLabel").SetActive(!entries.empty());
    Find<Text>("textLabel").Set(Tr(kHeadings.at(IndexOf(board))));
    ShowOwnRow(board);
}

void RankWin::ShowOwnRow(RankType board) const {
    // A copy, so the name can be replaced below without altering the server's data.
    playerSelfRankInfo self = Server::SelfIn(board);
    // Rank 0 means unranked. The note then tells an empty board from one on which the player is
    // missing.
    if (self.rankNum == 0) {
        ShowNote(Server::SortedList(board).empty() ? Tr("暂无数据") : Tr("大魔神，有点遗憾，您暂时未出现在榜上！"));
        return;
    }
    // The row shows the nickname held by the game, whatever name came with the ranking.
    self.playerSelfInfo.Name = GameController::playerNickName;
    Find("textOutBar").Hide();
    rankBarSelf->Self().Show();
    rankBarSelf->Show(board, self.playerSelfInfo, self.rankNum);
}

// Mirror of the end of ShowOwnRow: each hides what the other shows, so the note and the own row
// never appear together.
void RankWin::ShowNote(const std::string& note) const {
    rankBarSelf->Self().Hide();
    Find("textOutBar").Show();
    Find<Text>("textOutBar").Set(note);
}

void RankWin::DeclareFields(Fields& fields) {
    fields("toggles", toggles);
    fields("ContentPanel_Hatch", ContentPanel_Hatch);
    fields("ContentPanel_MonsterAbt", ContentPanel_MonsterAbt);
    fields("ContentPanel_SummonerAbt", ContentPanel_SummonerAbt);
    fields("rankBarSelf", rankBarSelf);
    fields.Operation("OnToggleHatch", [this] { InitOrUpdateRank(RankType::HatchNum); });
    fields.Operation("OnToggleMonsterAbt", [this] { InitOrUpdateRank(RankType::MonsterAbt); });
    fields.Operation("OnToggleSummonerAbt", [this] { InitOrUpdateRank(RankType::SummonerAbt); });
}

}  // namespace fc

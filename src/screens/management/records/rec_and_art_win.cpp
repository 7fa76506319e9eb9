/*
 * Lists the journal and the monster battles, newest entries first, and switches between the
 * window's pages and its two galleries. Both lists are rebuilt at each enable from the stored
 * records, and share one template line that is cloned into the list's panels. Closing goes layer
 * by layer, with the galleries asked before the window itself.
 */
#include "screens/management/records/rec_and_art_win.h"

#include <fmt/core.h>

#include "engine/scene/fields.h"
#include "engine/widgets/text.h"
#include "framework/tr.h"
#include "game/rules/calendar.h"
#include "game/sound/audio_controller.h"
#include "screens/main/windows/ui_controller.h"
#include "screens/management/records/galleries.h"
#include "screens/management/widgets/long_list.h"
#include "tables/config_controller.h"

namespace fc {

void RecAndArtWin::OnCreate() {
    WhenClicked("btnClose", [this] { CloseLayer(); });
}

void RecAndArtWin::OnEnable() {
    ListJournal();
    ListBattles();
}

void RecAndArtWin::ListJournal() const {
    // A copy, because weeks without records are erased next and the stored journal must keep them.
    // Erasing them first also keeps the list's count free of empty panels.
    std::vector<RecordConfig> weeks = ConfigController::GetConfigRecord().ConfigList;
    std::erase_if(weeks, [](const RecordConfig& week) { return week.records.empty(); });
    RecpanelContent->Show(static_cast<int>(weeks.size()), [this, weeks](int index, Object& panel) {
        // Stored oldest first, shown newest first: with three weeks, index 0 reads the third. The
        // lines within a week are reversed in the same way.
        const RecordConfig& week = weeks.rbegin()[index];
        std::string date = GameDate{week.year, week.month, week.week}.Text();
        for (auto line = week.records.rbegin(); line != week.records.rend(); ++line) {
            // std::exchange gives the date to the first line and leaves an empty string for the
            // rest, so a week with three records shows its date once.
            AddLine(panel, std::exchange(date, {}), *line);
        }
    });
}

void RecAndArtWin::ListBattles() const {
    const std::vector<MonsBattleRecConfig>& battles = ConfigController::GetMBRecord().ConfigList;
    // The callback keeps copies of the battles, so it can fill panels after this method has
    // returned.
    MBRecpanelContent->Show(static_cast<int>(battles.size()), [this, battles](int index, Object& panel) {
        const MonsBattleRecConfig& battle = battles.rbegin()[index];
        AddLine(panel, battle.NickName,
                fmt::format("{}  {}{}", battle.birthAndDeath, Tr("破坏指数："), battle.killNum));
    });
}

// An empty heading hides the time label of the cloned line; the journal relies on this for all but
// a week's first line.
void RecAndArtWin::AddLine(Object& panel, const std::string& heading, const std::string& text) const {
    const Object& line = Rec->Clone(panel);
    line.Find("RecTime").SetActive(!heading.empty());
    line.Find<Text>("RecTime").Set(heading);
    line.Find<Text>("Text").Set(text);
}

void RecAndArtWin::ShowPage(std::string_view name) const {
    AudioController::PlayUISoundEffect(AudioSound::UI_Switch);
    // Pages are matched by object name, so the names passed in DeclareFields must equal those in
    // the scene; an unknown name would hide every page.
    for (const auto& page : Find("Frame/Pages").Children()) page->SetActive(page->name == name);
}

void RecAndArtWin::ShowGallery(const ArtGallery& gallery) const {
    AudioController::PlayUISoundEffect(AudioSound::UI_Switch);
    // Opening one gallery hides the other, so at most one lies over the pages.
    for (const auto& each : {monsArtWin, summArtWin}) each->Self().SetActive(each == &gallery);
}

void RecAndArtWin::CloseLayer() const {
    // The first gallery that hides something ends the call, so one tap never closes two layers.
    // Only when both report false does the window close.
    if (summArtWin->CloseLayer() || monsArtWin->CloseLayer()) return;
    Ui().CloseBehindShadow(WindowType::RecAndArtWindow);
}

void RecAndArtWin::DeclareFields(Fields& fields) {
    fields("RecpanelContent", RecpanelContent);
    fields("MBRecpanelContent", MBRecpanelContent);
    fields("Rec", Rec);
    fields("wMonsArt", monsArtWin);
    fields("wSummArt", summArtWin);
    // These names are the keys by which the operations are found, so renaming one means changing
    // whatever refers to it.
    fields.Operation("ShowRec", [this] { ShowPage("RecContent"); });
    fields.Operation("ShowArt", [this] { ShowPage("ArtContent"); });
    fields.Operation("ShowCup", [this] { ShowPage("CupContent"); });
    fields.Operation("ShowMonsterBattleRec", [this] { ShowPage("MBRecContent"); });
    fields.Operation("ShowMonsArt", [this] { ShowGallery(*monsArtWin); });
    fields.Operation("ShowSummArt", [this] { ShowGallery(*summArtWin); });
}

}  // namespace fc

// What the rising progress of a making sets off, and the random events.
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "framework/tr.h"
#include "game/clock/time_controller.h"
#include "game/effects/effect_taked.h"
#include "game/field/monstereak.h"
#include "game/field/monstereak_controller.h"
#include "game/game_controller.h"
#include "game/making/making.h"
#include "game/sound/audio_controller.h"
#include "game/staff/sorcerer_controller.h"
#include "screens/main/backdrop/c_root.h"
#include "screens/main/hud/bottom_win.h"
#include "screens/main/tutorial/guide_lines.h"
#include "screens/main/windows/judging.h"
#include "screens/main/windows/ui_controller.h"
#include "tables/families/event_tables.h"
#include "tables/families/race_table.h"
#include "tables/families/zone_table.h"

namespace fc {
namespace {

// Points of a making, in percent.
constexpr float kFirstPickAt = 20;
constexpr float kSecondPickAt = 60;
// The ball game can start from 45 percent up to, but not including, 47.
constexpr float kBallGameFrom = 45;
constexpr float kBallGameUntil = 47;
// How far past the making's event point a tick must land to draw the event.
constexpr float kEventFrom = 0.001f;
// Together with kEventFrom this gives a band of half a percent behind the event point, in which
// RandomEventHatchCall draws.
constexpr float kEventUntil = 0.5f;

// Rolled anew on each update inside the ball game's band, so the chance over the whole band grows
// with the number of updates that land in it.
constexpr int kBallGameChance = 30;

constexpr std::array kFamousZones{1, 6, 12};
// The same number is written out in the tip text of BragAboutPlayer, so the two have to change
// together.
constexpr int kFamePrestige = 200;

// processValue is a fraction that completes at 1, while the points above are in percent.
float Percent() { return Making::processValue * 100; }

/// A finished tutorial passes this test too, but its guide is hidden by then.
void HintOnce(bool& isGiven, int line) {
    // The exchange runs only when the tutorial test has passed, so a hint that comes too late does
    // not use up its flag. It returns the old value, which lets the line through the first time
    // only.
    if (Tutorial::State() <= GuidState::Hatch && !std::exchange(isGiven, true)) Tutorial::ShowLine(line);
}

void ProcessSoundEffect() {
    if (SorcererController::isHatching) AudioController::PlayUISoundEffect(AudioSound::End);
}

std::string PraiseOf(Combo combo) {
    if (combo == Combo::Best) return Tr("与个性形成完美组合！员工的工作热情上升了！");
    if (combo == Combo::Better) return Tr("个性形成优秀组合！员工的工作热情上升了！");
    return Tr("与个性形成组合，员工的工作热情上升了！");
}

}  // namespace

// Stays silent when the pair of kind and sp has no combo or a bad one, and otherwise builds the
// tip from the race name and the praise for the grade.
void UIController::ShowComboPanel(const MonstereakInfo& making) {
    const std::optional<Combo> combo = Making::ComboOf(making.kind, making.sp);
    if (!combo || combo == Combo::Bad) return;
    AudioController::PlayUISoundEffect(AudioSound::UI_MonsterCombo_S);
    ShowTips(Tr("魔神大人！") + RaceTable::GetMonsterRaceNameByMkind(making.kind) + PraiseOf(*combo));
}

void UIController::HatchSliderUpdate(float perAdd) {
    // Another summoner may have completed the making earlier in this frame.
    if (!Making::isOnHatch) return;
    if (!hud) return LogError("获取BottomWindow失败！！！");

    hud->HatchSliderUpdate(perAdd);
    ProcessFireBurn();
    // Returns because ProcessWillDone sets the progress back to 0, and nothing below may act on a
    // making that has ended.
    if (Making::processValue >= 1) return ProcessWillDone();

    // Goes before the picks and the event: once the ball game starts it sets isCollection, and
    // both of them then hold back.
    ProcessBallCollection();
    ProcessMainPower();
    if (Tutorial::IsAccomplished()) RandomEventHatchCall();
}

void UIController::ProcessFireBurn() { CRootCrl->FireBurn(FloorToInt(Percent())); }

// Ends the making. Clearing isOnHatch makes further calls of HatchSliderUpdate return at once, so
// one making yields one monster. The marks are drawn a single time, and the same set goes to the
// judges' window and to the monster.
void UIController::ProcessWillDone() {
    Making::processValue = 0;
    Making::isOnHatch = false;
    Monstereak& monster = MonstereakController::instance->CreateMonstereak(Making::monstereakInfo);
    const JudgesMarks scoreList = DrawMarks(Making::monstereakInfo);
    SorcererController::instance->HatchComplete();
    FireDown();

    // The marks have to be in place before the window opens. A missing screen is skipped, and the
    // monster is still dressed by its marks.
    if (const auto judges = FindScreen<MarksScreen>()) judges->GetScores(scoreList);
    OpenWindow(MarksScreen::kWindow);
    DressByMarks(monster, scoreList);
}

void UIController::ProcessBallCollection() {
    // An update that jumps over the band, say from 44 to 48, passes the ball game by.
    if (Percent() < kBallGameFrom || Percent() >= kBallGameUntil) return;
    if (Making::isCollection || Making::isCollectionFixed || IsOpen(WindowType::SkillTimeWindow)) return;

    const bool isDrawn = Random::Range(0, 100) < kBallGameChance;
    // The tutorial forces the game once, whatever the draw says.
    const bool isTaught = Tutorial::IsUpTo(GuidState::Hatch) && !std::exchange(guidCollectionShowed, true);
    const Handle<CauldronStages> cauldron = FindCauldron();
    if (!cauldron || !(isDrawn || isTaught)) return;

    TimeController::isStop = true;
    Making::isCollection = Making::isCollectionFixed = true;
    LogError("要打地鼠");
    ShowOrHideMysteryStore(false);
    cauldron->SpiritCollectStart();
}

void UIController::ProcessMainPower() {
    // A pick is due from its point on, so one that has to wait is not lost.
    if (Making::isCollection || IsOpen(WindowType::SkillTimeWindow)) return;

    // One pick opens per update, the first one first. If progress jumps from 10 to 65, this branch
    // runs now, and the second pick follows on an update after the window has closed.
    if (Percent() >= kFirstPickAt && !Making::mouldMain) {
        // The window tells the two picks apart by this flag as it opens.
        OpenLeaderPick();
        Making::mouldMain = true;
        HintOnce(guidMouldShowed, guide_line::kFirstLeader);
    } else if (Percent() >= kSecondPickAt && !Making::intellMain) {
        Making::intellMain = true;
        OpenLeaderPick();
        HintOnce(guidIntellShowed, guide_line::kSecondLeader);
    }
}

void UIController::OpenLeaderPick() {
    OpenWindow(WindowType::SkillTimeWindow);
    TimeController::isStop = true;
}

// Draws at most one event per setting of eventHatchCalled, and only just behind the point in
// randomEventV1. With the point at 33, an update at 33.3 is 0.3 past it and draws, while one at
// 33.6 is too late.
void UIController::RandomEventHatchCall() {
    if (Making::isCollection || Making::eventHatchCalled) return;
    const float pastPoint = Percent() - Making::randomEventV1;
    LogInfo("-- 制造过程随机 --{}", pastPoint);
    if (pastPoint < kEventFrom || pastPoint >= kEventUntil) return;

    const auto event = EventTables::GetOneEventInfo(RandomEventType::MakingPhase);
    if (!event) return;
    // Set only once an event was found, so an empty draw leaves the next update in the band free
    // to try again.
    Making::eventHatchCalled = true;
    AnnounceEvent(*event, EffectTaked::ApplyEvent, nullptr);
}

void UIController::RandomEventIncursionCall(EventApplier apply, Monstereak& monster) {
    LogInfo("--- RandomEventAllTimeCall ---");
    auto event = EventTables::GetOneEventInfo(RandomEventType::IncursionPhase);
    if (!event) return;
    // The description carries "_" where the monster's tar belongs. It is filled in first because
    // both the popup and the HUD text take it from the event.
    event->eventDesc = ReplaceAll(event->eventDesc, "_", monster.tar);
    AnnounceEvent(*event, std::move(apply), monster);
}

void UIController::RandomEventAllTimeCall(EventApplier apply) {
    LogInfo("--- RandomEventAllTimeCall ---");
    const auto event = EventTables::GetOneEventInfo(RandomEventType::GlobalPhase);
    if (event) AnnounceEvent(*event, std::move(apply), nullptr);
}

void UIController::AnnounceEvent(const RandomEventInfo& event, EventApplier apply, Handle<Monstereak> monster) {
    ShowEventTips(event, std::move(apply), std::move(monster));
    UpdateEventText(event.eventDesc);
    // The clock stops here at once, even if a quake comes before the popup.
    TimeController::isStop = true;
}

// Pays once for each famous zone, when its progress has reached the zone's brag time. The flag set
// below blocks a second payment.
void UIController::BragAboutPlayer(const std::string& tarName) {
    if (std::ranges::find(kFamousZones, ZoneTable::GetTarZoneTableId(tarName)) == kFamousZones.end()) return;
    const int progress = ZoneTable::GetTarZoneUnlockedProcessByTarkingdomName(tarName);
    if (progress < ZoneTable::GetTarZoneBragTime(tarName) || ZoneTable::GetTarZoneBragFlag(tarName)) return;

    ZoneTable::SetTarZoneBragFlag(tarName);
    GameController::AddPrestige(kFamePrestige);
    ShowBragAboutTips(
        Tr("大魔神！新一期的魔界战报发表后，您的威名传遍了魔界，许多魔界学生将您是视作偶像。\n您获得了200点威望"));
}

void UIController::SetProcessSoundEffect() const {
    constexpr int kLeastSeconds = 8;
    constexpr int kMostSeconds = 10;
    // The interval is drawn once, when the timer is set, but ProcessSoundEffect checks at each run
    // whether a making is going on.
    Every(static_cast<float>(Random::Range(kLeastSeconds, kMostSeconds + 1)), ProcessSoundEffect);
}

}  // namespace fc

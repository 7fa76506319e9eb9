/*
 * Turns the live game's state into text by topic, so that the holdings of two moments can be
 * compared as plain strings. `Holdings::Now` first settles whether the game can be read at all and
 * whether it is still at a beginning, which `Beginning` describes in one topic. Otherwise it fills
 * both maps from the controllers, the tables and the stored settings, with `List` joining the rows
 * that the small describers above it put into words. `DifferencesFrom` then sets two such results
 * side by side for an error message.
 */
#include "stress/holdings.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/clock/time_controller.h"
#include "game/field/monstereak_controller.h"
#include "game/game_controller.h"
#include "game/making/making.h"
#include "game/ports/screen_state.h"
#include "game/setting_keys.h"
#include "game/staff/sorcerer_controller.h"
#include "platform/storage/stored_settings.h"
#include "screens/main/windows/ui_controller.h"
#include "screens/management/staff/recruit_win.h"
#include "tables/config_controller.h"

namespace fc::stress {
namespace {

using platform::StoredSettings;
using Tables = ConfigController;

/// Sorted, since seats and cards may come back in another order.
std::string List(const auto& things, auto describe) {
    std::vector<std::string> texts;
    for (const auto& thing : things) texts.push_back(describe(thing));
    // A describer leaves a row out by giving an empty text. Duplicates stay, so two equal monsters
    // still count as two: "b", "", "a", "b" becomes "[a, b, b]".
    std::erase(texts, "");
    std::ranges::sort(texts);
    return fmt::format("[{}]", fmt::join(texts, ", "));
}

// An empty slot keeps its side of the slash, so a skill that changes slots shows as a difference.
std::string Skills(const std::optional<SkillInfo>& first, const std::optional<SkillInfo>& second) {
    return fmt::format("skills {}/{}", first ? first->skillName : "", second ? second->skillName : "");
}

// Experience is left to `Experience`, for `course`: here, each gain would change `goods`, which
// the kill test compares by itself to find a frame that handed something over.
std::string Employee(const Handle<Summoner>& one) {
    return fmt::format("{} level {} wage {} abilities {}/{}/{}/{} {}", one->name, one->summLevel, one->wage,
                       one->abtMould, one->abtSpiritAttach, one->abtInitiation, one->abtTraining,
                       Skills(one->skill_A, one->skill_B));
}

std::string Experience(const Handle<Summoner>& one) { return fmt::format("{} {}", one->name, one->curExp); }

std::string Monster(const Handle<Monstereak>& one) {
    return fmt::format("{} {} {} {}", one->name, one->kind, one->sp, Skills(one->skill_A, one->skill_B));
}

std::string Kills(const Handle<Monstereak>& one) { return fmt::format("{} {}", one->name, one->Record().curKillNum); }

std::string RunningMaking() {
    // A saved making is taken up a little later than the rest, while the opening story is told.
    const bool isWaiting = !GameController::gameStart && !Making::isOnHatch && Tables::monstereakOnHatch;
    if (!Making::isOnHatch && !isWaiting) return "none";
    // `isWaiting` holds only when `monstereakOnHatch` is set, so there is a value to dereference.
    // A waiting making reads the same as a running one, and so compares equal before and after it
    // is taken up.
    const MonstereakInfo& making = isWaiting ? *Tables::monstereakOnHatch : Making::monstereakInfo;
    return fmt::format("{} {} against {}, method {}", making.kind, making.sp, making.tar, making.strengthenId);
}

/// One whose applicants are on show has given nothing yet.
int Recruitments() {
    // The open window counts as one, and each of the two windows below adds one while it recruits,
    // so the result lies between 0 and 3.
    int count = Tutorial::IsAccomplished() && Ui().IsOpen(WindowType::HireWindow) && !ScreenState::hasHired;
    for (WindowType type : {WindowType::PreHireWindow, WindowType::DiaPreHireWindow}) {
        count += WindowOf<RecruitWin>(type).IsRecruiting();
    }
    return count;
}

// Unlocked wins over under way; a row that is neither gives an empty text, which `List` drops.
constexpr auto Research = [](const auto& row) {
    return row.isUnlocked ? row.NickName : row.isResearching ? row.NickName + " under way" : "";
};
constexpr auto Stack = [](const auto& row) { return fmt::format("row {} x{}", row.ID, row.goodsNum); };
constexpr auto Population = [](const auto& row) { return fmt::format("{} {}", row.ID, row.population); };

/// A game that has not reached its first making, or the end of a restart's greeting, begins afresh at every start.
Holdings Beginning() {
    // The marker must be asked first: `Now` may come here before there is a
    // `TimeController::instance`, and the short circuit then keeps the date from being read
    // through a null pointer.
    const bool isWorldNew = StoredSettings::HasKey(Tables::kResetMarker) ||
                            (MonstereakController::monsList.empty() && SorcererController::Staff().size() == 1 &&
                             TimeController::instance->Date().year == GameDate::kFirstYear &&
                             Tables::GetTarZonePopulationByTarkingdomId(1) > 0);
    // Only `goods` is filled, with one topic, such as "cycle 2 in a new world"; `course` stays
    // empty, so the date and the rest play no part in the comparison.
    return {{{"beginning", fmt::format("cycle {} in {} world", StoredSettings::GetInt(setting_keys::kNewCycles),
                                       isWorldNew ? "a new" : "the old")}}};
}

}  // namespace

std::optional<Holdings> Holdings::Now() {
    if (StoredSettings::HasKey(Tables::kResetMarker)) return Beginning();
    // `Life::Observe` takes this empty result for the title screen, and checks the next holdings
    // against the last ones it kept.
    if (!TimeController::instance || !TimeController::instance->IsRestored()) return std::nullopt;
    if (Tutorial::IsUpTo(GuidState::AfterNamed) || Tutorial::IsRestartGreeting()) return Beginning();

    const std::vector<Handle<Summoner>> staff = SorcererController::Staff();
    // The keys are views, so they must outlive the maps, as these literals do. The values are
    // texts of their own and stay valid once the game's objects are gone.
    return Holdings{
        .goods = {{"name", GameController::playerNickName},
                  {"wallet", fmt::format("{} coin, {} prestige, {} diamonds", GameController::curCoin,
                                         GameController::curPrestige, GameController::curDiamond)},
                  {"ratio points",
                   fmt::format("{} of {}", GameController::curRatioPoint, GameController::curRatioPointLimt)},
                  {"staff", List(staff, Employee)},
                  {"seats", std::to_string(SorcererController::instance->seats.size())},
                  {"making", RunningMaking()},
                  {"monsters", List(MonstereakController::monsList, Monster)},
                  {"races", List(Tables::ConfigMonsterLockerMgr.ConfigList, Research)},
                  {"personalities", List(Tables::ConfigMspLockerMgr.ConfigList, Research)},
                  {"totem research", StoredSettings::GetJson(setting_keys::kTotemTime)},
                  {"recruitments", std::to_string(Recruitments())},
                  {"bag", List(Tables::ConfigPlayerMaterialMgr.ConfigList, Stack)},
                  {"books", List(Tables::ConfigPlayerSkillMgr.ConfigList, Stack)},
                  {"awards", fmt::format("{}/{}/{}/{}", GameController::count_mrjs, GameController::count_qgqc,
                                         GameController::count_rbjf, GameController::count_mstz)}},
        .course = {{"date", TimeController::instance->DateText()},
                   {"experience", List(staff, Experience)},
                   {"kills", List(MonstereakController::monsList, Kills)},
                   {"zones", List(Tables::ConfigTarkingdomMgr.ConfigList, Population)}}};
}

std::string Holdings::DifferencesFrom(const Holdings& restarted) const {
    std::string lines;
    for (const auto part : {&Holdings::goods, &Holdings::course}) {
        for (const auto& [topic, held] : this->*part) {
            // `at` would throw for a topic that the other side lacks, as when one side is a
            // beginning and the other a full game; such a topic is reported as "nothing".
            const std::string found = (restarted.*part).contains(topic) ? (restarted.*part).at(topic) : "nothing";
            // With 3 seats held and 2 found, the line reads "seats: held 3, restarted with 2".
            if (found != held) lines += fmt::format("\n  {}: held {}, restarted with {}", topic, held, found);
        }
    }
    return lines;
}

}  // namespace fc::stress

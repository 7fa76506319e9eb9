/*
 * Builds a save from JSON tables in memory, writes it to the test's folder, starts the game on it
 * and taps through the opening. A table is read from the shipped configuration when first asked
 * for and then edited in place, so only the tables asked for are written. Edits to the save must
 * therefore come before the start. Afterwards the same driver carries the taps and the passing of
 * game time.
 */
#include "support/workshop_test.h"

#include <fstream>

#include "game/game_controller.h"
#include "game/making/making.h"
#include "screens/main/windows/ui_controller.h"
#include "tables/config_controller.h"

namespace fc {
namespace {

constexpr double kSettleSeconds = 0.7;
constexpr double kOpeningSeconds = 60;

}  // namespace

// Later calls give the same rows with their edits. The language is looked at only when a file is
// first read, so set it before that.
nlohmann::json& WorkshopTest::Rows(const std::string& file) {
    if (!tables.contains(file)) {
        // Finds the assets beside the test program, whatever the working directory is.
        const auto shipped = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets/Config";
        std::ifstream text((options.language == Script::Traditional ? shipped / "ChineseTraditional" : shipped) / file);
        tables[file] = nlohmann::json::parse(text);
    }
    return tables[file]["ConfigList"];
}

void WorkshopTest::AddColleagues() {
    const std::pair<const char*, int> kColleagues[] = {{"阿骨", 2}, {"黑衣", 3}, {"小金", 5},
                                                       {"夜行", 7}, {"老梦", 8}, {"契约", 9}};
    nlohmann::json& staff = Rows("PlayerSummConfig.json");
    for (int id = static_cast<int>(staff.size()) + 1; id <= save.staff; ++id) {
        // The guide has ID 1, so ID 2 takes entry 0 and ID 7 takes entry 5, the last. A larger
        // `save.staff` would run past the array.
        const auto [name, type] = kColleagues[id - 2];
        // Copying the first row fills the columns that are not set below.
        nlohmann::json row = staff.front();
        row.update({{"ID", id}, {"NickName", name}, {"firstName", name}, {"summonerType", type}, {"sex", id % 2}});
        staff.push_back(row);
    }
    if (save.staff == 0) staff.clear();
}

// The colleagues come first, as adding them brings the staff table into `tables`, which is then
// written with the others.
void WorkshopTest::WriteSave() {
    AddColleagues();
    // Raises the totem to one that seats the staff: with 4 members and totem 1, `curTotemId`
    // becomes 3.
    Rows("PlyaerInfoConfig.json")
        .front()
        .update({{"NickName", "大魔王"},
                 {"curCoin", save.coin},
                 {"curPrestige", save.prestige},
                 {"curDiamond", save.diamond},
                 {"year", save.date.year},
                 {"month", save.date.month},
                 {"week", save.date.week},
                 {"curTotemId", std::max(save.totemId, save.staff - 1)}});
    for (const auto& [file, table] : tables) folder.Write(file, table.dump());

    // `save.tutorial` wins over an "fst" that the test put into the settings.
    save.settings["fst"] = static_cast<int>(save.tutorial);
    folder.Write("settings.json", save.settings.dump());
}

void WorkshopTest::StartInWorkshop() {
    WriteSave();
    Start();
    PassOpening();
}

void WorkshopTest::StartOnTitle() {
    Start();
    ReachTitle();
}

void WorkshopTest::StartAsNewPlayer() {
    Start();
    PassOpening();
}

void WorkshopTest::ReachTitle() {
    driver->StepUntil([&] { return driver->CanTap("btnStart"); }, kOpeningSeconds);
}

void WorkshopTest::PassOpening() {
    ReachTitle();
    TapWhenReady("btnStart");
    // Each round taps the dialogue if it can and waits up to 0.7 seconds for the game to start.
    // After 60 seconds it throws, so that a stuck opening does not hang the test.
    for (double waited = 0; !GameController::gameStart; waited += kSettleSeconds) {
        if (waited > kOpeningSeconds) throw std::runtime_error("the opening does not end");
        if (driver->CanTap("ConnectWindow/btnDialog")) driver->Tap("ConnectWindow/btnDialog");
        driver->StepUntil([] { return GameController::gameStart; }, kSettleSeconds);
    }
}

void WorkshopTest::TapWhenReady(std::string_view path, double atMostSeconds) {
    driver->StepUntil([&] { return driver->CanTap(path); }, atMostSeconds);
    driver->Tap(path);
    // The tap may have ended the game, and then there is nothing left to step.
    if (driver->IsRunning()) driver->Step(kSettleSeconds);
}

// Skips the plan window. The price is the same as `kFirstPlanPrice`, so keep the two equal.
void WorkshopTest::StartMaking() {
    constexpr int kPrice = 1000;
    Making::Start({.size = Msize::Mid,
                   .kind = ConfigController::GetMonsterRaceByIdx(1),
                   .sp = ConfigController::GetMspUnlockedByIdx(1),
                   .tar = ConfigController::GetTarByTarkingdomId(1),
                   .strengthenId = 1},
                  kPrice);
    if (IsOpen(WindowType::TipsWindow)) driver->Tap("TipsWindow/Buttons/btnConfirm");
}

void WorkshopTest::Open(WindowType window) {
    Ui().OpenWindow(window);
    driver->Step(kSettleSeconds);
}

bool WorkshopTest::IsOpen(WindowType window) const { return Ui().IsOpen(window); }

bool WorkshopTest::WaitFor(WindowType window, double atMostSeconds) {
    return driver->StepUntil([&] { return IsOpen(window); }, atMostSeconds);
}

}  // namespace fc

#include "stress/saves.h"

#include <fmt/ranges.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "game/ports/tutorial.h"
#include "game/setting_keys.h"
#include "stress/snapshot.h"
#include "tables/table_store.h"

namespace fc::stress {
namespace {

using nlohmann::json;

/// Adds the shipped table to the save, with those columns changed in every row.
void Put(Snapshot& save, const TableFile& table, const json& columns) {
    json rows =
        json::parse(std::ifstream(TableStore::ShippedFolder(TableStore::languageType) + "/" + table.shippedName));
    for (json& row : rows["ConfigList"]) row.update(columns);
    save.files[table.userName] = rows.dump();
}

Snapshot PastTheTutorial(int coin) {
    constexpr std::string_view kName = "老魔王";
    Snapshot save;
    save.files["settings.json"] = json{{"fst", GuidState::Accomplished}, {setting_keys::kNickName, kName}}.dump();
    // The autumn brings the mystery store, the wages and the awards in turn.
    Put(save, TableStore::ConfigPlayerInfoMgr,
        {{"NickName", kName},
         {"curCoin", coin},
         {"curPrestige", 50000},
         {"curDiamond", 5000},
         {"curTotemId", 3},
         {"month", 9}});
    Put(save, TableStore::ConfigMonsterLockerMgr, {{"isAvResearch", true}});
    Put(save, TableStore::ConfigMspLockerMgr, {{"isAvResearch", true}});
    return save;
}

/// A save in a folder of the user's own. What is no plain file the game could not read either: it is passed over, and
/// named, so that nobody takes the copy for the whole.
Snapshot CopyOf(const std::string& folder) {
    std::vector<std::string> passedOver;
    Snapshot save = Snapshot::Of(folder, &passedOver);
    if (!passedOver.empty()) fmt::print("passed over {}; ", fmt::join(passedOver, ", "));
    return save;
}

Snapshot SaveNamed(const std::string& name) {
    constexpr int kFortune = 2000000;
    if (name == "new") return {};
    if (name == "rich") return PastTheTutorial(kFortune);
    if (name == "indebted") return PastTheTutorial(-kFortune);
    if (name != "conquered") return CopyOf(name);

    Snapshot save = PastTheTutorial(kFortune);
    Put(save, TableStore::ConfigTarkingdomMgr, {{"isUnlocked", true}, {"population", 0}, {"unlockedProcess", 100}});
    return save;
}

}  // namespace

void PlaceSave(const std::string& save, const std::filesystem::path& folder) { SaveNamed(save).Restore(folder); }

}  // namespace fc::stress

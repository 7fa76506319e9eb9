/// The shipped tables, loaded into a fresh writable folder with no scene, and a host that notes what it is told.
#pragma once

#include <gtest/gtest.h>

#include "engine/base/faults.h"
#include "engine/base/random.h"
#include "platform/services.h"
#include "support/temp_folder.h"
#include "tables/config_controller.h"
#include "tables/table_host.h"

namespace fc {

struct RecordingTableHost : TableHost {
    int handOvers = 0;
    std::vector<std::string> notices;
    MonstereakInfo making;
    int totemId = 0;
    bool hasDiablo = false;
    std::vector<int> summonerPictures;

    void OnTablesLoaded() override { ++handOvers; }
    void ShowTableNotice(const std::string& notice) override { notices.push_back(notice); }
    float WeekTime() const override { return 20; }
    const MonstereakInfo& CurrentMaking() const override { return making; }
    void OnTotemChanged(int id) override { totemId = id; }
    void OnDiabloHireChanged(bool playerHasDiablo) override { hasDiablo = playerHasDiablo; }
    void UnlockSummonerPicture(int artNumber) override { summonerPictures.push_back(artNumber); }
};

/// Opens the platform's services on a temporary folder, seeds the draws, silences the log and makes `Tr` give source
/// texts, and leaves no fault behind. A test may change rows in memory through `ConfigController::ConfigTotemMgr` and
/// the like.
class ShippedTablesTest : public testing::Test {
protected:
    /// `folderName` starts the name of the writable folder.
    explicit ShippedTablesTest(std::string_view folderName = "fourcandles-") : folder(folderName) {
        SetLogEnabled(false);
        UseSourceTexts();
        Random::Seed(1);
        TableStore::SetHost(&tableHost);
    }

    ~ShippedTablesTest() override {
        TableStore::SetHost(nullptr);
        TableStore::languageType = LanguageType::Cn;
        TableLoader::doClear = false;
        // A test that provokes a fault has seen it; the fault list is the process's, and the next test starts clean.
        Faults::Clear();
    }

    void SetUp() override { ASSERT_TRUE(LoadTables()); }

    /// What a start of the game does; called again, it brings back only what was saved.
    static bool LoadTables() {
        TableStore::SetRootPath();
        Lore::LoadLore();
        return TableLoader::LoadTables();
    }

    TempFolder folder;
    platform::Services services{{folder.Path()}};
    RecordingTableHost tableHost;
};

}  // namespace fc

/*
 * Starts the table loader over a throwaway user folder and checks which user files survive, which
 * are replaced by the shipped ones and which are set aside as damaged. The fixture has loaded the
 * tables once before a test's body runs, so a body begins with a filled folder and one hand-over
 * on record. A typical test then alters a user file, a setting or a static of the controller,
 * calls LoadTables again and compares the folder, the log and the notices of tableHost.
 * FindStartProblem is the check that comes before a load, and several tests call the two in that
 * order.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/base/faults.h"
#include "engine/base/strings.h"
#include "engine/engine.h"
#include "platform/codec/codec.h"
#include "platform/storage/build_settings.h"
#include "platform/storage/descriptor.h"
#include "platform/storage/files.h"
#include "platform/storage/stored_settings.h"
#include "support/log_capture.h"
#include "support/shipped_tables.h"
#include "tables/library/skp_tool.h"

namespace fc {
namespace {

namespace fs = std::filesystem;
using platform::Files;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;
using Tables = ConfigController;

// What configNum reaches after a complete load; a load that stops early leaves it lower.
constexpr int kTableCount = 41;

// A snapshot of a folder, keyed by file name, so two snapshots compare equal whatever order the
// directory was walked in. An entry that cannot be read, such as a subfolder, still appears, with
// empty text. Subfolders are not entered.
std::map<std::string, std::string> FilesIn(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        files[entry.path().filename()] = Files::Read(entry).value_or("");
    }
    return files;
}

/// The user files that are not exact copies of their shipped files.
std::vector<std::string> ChangedFiles() {
    std::vector<std::string> names;
    for (const TableFile* table : Tables::AllTables()) {
        // Both sides are optional texts: a user file that cannot be read differs from a readable
        // shipped one, but two unreadable files count as equal. The names come out in the order of
        // AllTables, which the exact lists below depend on.
        if (Files::Read(table->UserDataRoot()) != Files::Read(table->DataRoot())) names.push_back(table->userName);
    }
    return names;
}

using Loading = ShippedTablesTest;

TEST_F(Loading, FirstStartCopiesEveryTableAndHandsOverOnce) {
    EXPECT_EQ(Tables::configNum, kTableCount);
    EXPECT_THAT(ChangedFiles(), testing::IsEmpty());
    // The battle records go by ConfigControllerMonsBattleRec.json in the user's folder, as the
    // list in the next test shows.
    EXPECT_FALSE(fs::exists(folder.Path() / "MonsBattleRecConfig.json"));
    EXPECT_EQ(tableHost.handOvers, 1);
    EXPECT_THAT(tableHost.notices, testing::IsEmpty());
    EXPECT_EQ(Tables::FindStartProblem(), std::nullopt);
}

TEST_F(Loading, LaterStartKeepsOnlyTheProgressTablesAndResetKeepsNone) {
    const int shippedCoin = Tables::GetCurCoin();
    // A negative amount stands out from the shipped one, so the checks can tell a kept save from a
    // fresh copy.
    Tables::SetCurCoin(-7);
    // Saving all the tables, not just the progress ones, gives the next load something to undo:
    // the tables left out of the list below must have been copied afresh.
    for (const TableFile* table : Tables::AllTables()) table->Save();

    ASSERT_TRUE(LoadTables());
    EXPECT_EQ(Tables::GetCurCoin(), -7);
    EXPECT_THAT(ChangedFiles(),
                ElementsAre("MonsterLockerConfig.json", "MspLockerConfig.json", "TarkingdomConfig.json",
                            "PlyaerInfoConfig.json", "PlayerMaterialConfig.json", "PlayerSkillConfig.json",
                            "RecordConfig.json", "PlayerSummConfig.json", "PlayerMonsterConfig.json",
                            "ConfigControllerMonsBattleRec.json", "MonsDeathAndWinConfig.json"));

    // The request has to be set before the load, which then replaces even the progress tables by
    // their shipped copies.
    Tables::doClear = true;
    ASSERT_TRUE(LoadTables());
    EXPECT_EQ(Tables::GetCurCoin(), shippedCoin);
    EXPECT_THAT(ChangedFiles(), testing::IsEmpty());
}

TEST_F(Loading, TheControllerPicksUpAResetThatOutlivedTheProgram) {
    Tables::SetCurCoin(-7);
    // The marker lies in the stored settings rather than in a static, so it can carry a reset over
    // from one run of the program to the next.
    platform::StoredSettings::SetInt(Tables::kResetMarker, 1);
    Engine engine;
    // The reset has to come from the controller as a component in a running engine, so the test
    // goes through an object and a short run instead of calling LoadTables itself.
    Object::Create("Config").Add<ConfigController>();
    engine.Run(0.1f);
    Tables::ConfigInit();
    EXPECT_NE(Tables::GetCurCoin(), -7);
    EXPECT_TRUE(Tables::instance);
}

// The damages are applied in turn to one file in one folder, so the files set aside pile up: the
// first is named .damaged, the second .damaged-2, and so on. None may overwrite an earlier one.
TEST_F(Loading, EachDamagedFileIsSetAsideUnderANameOfItsOwn) {
    const int shippedCoin = Tables::GetCurCoin();
    const std::string plain = *Files::Read(Tables::ConfigPlayerInfoMgr.DataRoot());
    const std::string stored = SKPTool::Encrypt(plain);
    // Cuts at 64 and 65 characters differ because Base64 comes in groups of four: 64 is 16 whole
    // groups, 65 leaves one digit over. The garbage string gives its length, 11, because its
    // second byte is a NUL that would otherwise end it. The later entries are valid JSON that does
    // not make a player table, down to a row with three bars instead of six.
    const std::string damages[] = {
        "",
        stored.substr(0, 64),
        stored.substr(0, 65),
        plain.substr(0, plain.size() / 2),
        std::string("\xff\0\xfe garbage", 11),
        platform::Base64Encode(platform::AesEncrypt(plain, std::string(32, '7'))),
        std::string(100000, '['),
        "{}",
        "[1]",
        R"({"ConfigList": {}})",
        R"({"ConfigList": []})",
        R"({"ConfigList": [{"ID": 1, "ratioPointBars": [0, 0, 0]}]})",
        R"({"ConfigList": [{"ID": 1, "curCoin": "much", "ratioPointBars": [0, 0, 0, 0, 0, 0]}]})",
    };
    // The damaged file's own entry stays as it is here, since each load must put the shipped copy
    // back; a round adds just the file set aside.
    std::map<std::string, std::string> expected = FilesIn(folder.Path());
    int count = 0;
    for (const std::string& damage : damages) {
        // The count goes up here, before the name below is built from it.
        SCOPED_TRACE(++count);
        folder.Write("PlyaerInfoConfig.json", damage);
        const std::string aside = "PlyaerInfoConfig.json.damaged" + (count > 1 ? "-" + std::to_string(count) : "");
        expected[aside] = damage;

        ASSERT_TRUE(LoadTables());
        EXPECT_EQ(Tables::GetCurCoin(), shippedCoin);
        // EXPECT_TRUE over the comparison keeps a failure short; EXPECT_EQ would print the text of
        // all the files.
        EXPECT_TRUE(FilesIn(folder.Path()) == expected);
        // Has to be an ASSERT, since the next line calls back() on the list, which is undefined
        // when it is empty.
        ASSERT_EQ(std::ssize(tableHost.notices), count);
        EXPECT_THAT(tableHost.notices.back(), testing::EndsWith(aside));
    }
}

TEST_F(Loading, EachCauseOfDamageIsLoggedInOneForm) {
    const TableFile& table = Tables::ConfigPlayerInfoMgr;
    const std::string plain = *Files::Read(table.DataRoot());
    // The cuts below take about half of this text, rounded down to a multiple of four: of 1000
    // digits, 1000 / 8 * 4 = 500 leaves whole groups, and 501 breaks one.
    const std::string enciphered = SKPTool::Encrypt(plain);
    const std::string undeciphered =
        "it does not decipher (it was cut short or altered, or enciphered with another key)";
    // With no text, a folder stands where the file belongs. A cut at a whole group of Base64 digits still reads as
    // Base64, and one within a group no longer does.
    const std::pair<std::optional<std::string>, std::string> cases[] = {
        {std::nullopt, "it is a folder, not a file"},
        {platform::Base64Encode(platform::AesEncrypt(plain, std::string(32, '7'))), undeciphered},
        {enciphered.substr(0, enciphered.size() / 8 * 4), undeciphered},
        {enciphered.substr(0, enciphered.size() / 8 * 4 + 1), undeciphered},
        {"{\n  \"ConfigList\": [\n    {\"ID\": 1,,", "it is not JSON (it breaks at line 3, column 14)"},
        {"", "it is empty"},
        {R"({"ConfigList": [{"ID": 1, "curCoin": "much"}]})",
         "it does not hold this table (type must be number, but is string)"},
        {R"({"ConfigList": [{"ID": 1, "ratioPointBars": [0, 0, 0]}]})", "it has no player row with 6 bars"},
    };
    SetLogEnabled(true);
    LogCapture log;
    int count = 0;
    // The position in the JSON case is that of the second comma: on the third line come four
    // spaces, then {"ID": 1, in columns 5 to 13, so the comma that does not belong stands in
    // column 14.
    for (const auto& [text, reason] : cases) {
        if (text) {
            folder.Write(table.userName, *text);
        } else {
            fs::remove(table.UserDataRoot());
            fs::create_directory(table.UserDataRoot());
        }
        ASSERT_TRUE(LoadTables());
        const std::string aside = "PlyaerInfoConfig.json.damaged" + (++count > 1 ? "-" + std::to_string(count) : "");
        EXPECT_THAT(log.Take(), testing::AllOf(HasSubstr(table.UserDataRoot() + " is damaged: " + reason + "\n"),
                                               HasSubstr("A damaged table was set aside as " + aside + "\n")))
            << reason;
    }
    // The switch is global, so it is turned off again for the tests that follow.
    SetLogEnabled(false);
}

TEST_F(Loading, WhatIsNoPlainFileOrTooLargeInATablesPlaceIsSetAsideWithItsReason) {
    // The player's own table, and one that the language check reads before any is loaded.
    const TableFile* const linked[] = {&Tables::ConfigPlayerInfoMgr, &Tables::ConfigMonsterLockerMgr};
    const std::string notPlain = "it is a device, a FIFO or a socket, not a file";
    // The limit is in bytes, and the shift by 20 turns it into the megabytes that the message
    // gives.
    const std::string tooLarge =
        fmt::format("it is larger than the {} MB that a table may have", Files::kLargestStoredFile >> 20);
    // A device reads without end, and a FIFO with a writer that never writes would hold the read for good.
    std::vector<std::unique_ptr<platform::Descriptor>> writers;
    // Each entry puts something at the given path, which must be free beforehand. The first makes
    // a link whose target is its own name, so following it goes round in a circle until the system
    // gives up.
    const std::pair<std::function<void(const std::string&)>, std::string> standIns[] = {
        {[](const std::string& file) { fs::create_symlink(fs::path(file).filename(), file); },
         "it cannot be read (Too many levels of symbolic links)"},
        {[](const std::string& file) { fs::create_symlink("/dev/zero", file); }, notPlain},
        {[&](const std::string& file) {
             // A failed ASSERT leaves just this lambda, not the test, and compiles because the
             // lambda returns nothing.
             ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
             // Opened for both reading and writing, the FIFO does not wait for a partner on Linux,
             // and the descriptor kept in writers leaves it with a writer until the test ends.
             writers.push_back(std::make_unique<platform::Descriptor>(file, O_RDWR));
         },
         notPlain},
        // A file of gigabytes that stores nothing, and one that calls itself empty and goes on and on.
        {[](const std::string& file) {
             platform::Descriptor(file, O_WRONLY | O_CREAT).Close();
             // The type is widened before the shift, because 4 << 30 does not fit an int. Growing
             // the file this way leaves a hole, so the 4 GB take up almost no disk.
             fs::resize_file(file, uintmax_t{4} << 30);
         },
         tooLarge},
        {[](const std::string& file) { fs::create_symlink("/proc/self/pagemap", file); }, tooLarge},
    };
    SetLogEnabled(true);
    LogCapture log;
    for (const auto& [standIn, reason] : standIns) {
        for (const TableFile* table : linked) {
            // Removes a link itself and not what it points to, which matters with targets such as
            // /dev/zero.
            fs::remove_all(table->UserDataRoot());
            standIn(table->UserDataRoot());
            // Nothing here is a reason to refuse the start, and the check has to come back even
            // from a FIFO or an endless device.
            EXPECT_EQ(Tables::FindStartProblem(), std::nullopt);
            ASSERT_TRUE(LoadTables());
            EXPECT_THAT(log.Take(), HasSubstr(table->UserDataRoot() + " is damaged: " + reason + "\n"));
            EXPECT_EQ(Files::Read(table->UserDataRoot()), Files::Read(table->DataRoot())) << reason;
        }
    }
    EXPECT_TRUE(fs::is_symlink(Tables::ConfigPlayerInfoMgr.UserDataRoot() + ".damaged"));
    EXPECT_TRUE(fs::is_fifo(Tables::ConfigPlayerInfoMgr.UserDataRoot() + ".damaged-3"));
    EXPECT_EQ(std::ssize(tableHost.notices), std::ssize(standIns) * std::ssize(linked));
    SetLogEnabled(false);
}

TEST_F(Loading, ADamagedSaveThatTheLanguageCheckReadsIsLoggedOnceAStart) {
    const TableFile* const checked[] = {&Tables::ConfigMonsterLockerMgr, &Tables::ConfigTarkingdomMgr};
    SetLogEnabled(true);
    LogCapture log;
    for (const TableFile* table : checked) {
        folder.Write(table->userName, "{ broken");
        // As the program starts: it checks the tables before it opens a window, and loads them once it shows.
        EXPECT_EQ(Tables::FindStartProblem(), std::nullopt);
        ASSERT_TRUE(LoadTables());
        const std::string lines = log.Take();
        const std::string damaged = table->UserDataRoot() + " is damaged: it is not JSON";
        EXPECT_THAT(lines, HasSubstr(damaged));
        // The check and the load both come upon the damage; equal first and last positions mean
        // that the line was written once. The path is part of the text, so the other table's line
        // cannot be mistaken for it.
        EXPECT_EQ(lines.find(damaged), lines.rfind(damaged)) << table->userName << " is logged more than once";
        EXPECT_THAT(lines, HasSubstr("A damaged table was set aside as " + table->userName + ".damaged\n"));
    }
    SetLogEnabled(false);
}

TEST_F(Loading, AnotherKeySetsAsideWhatWasWrittenAndAnUnfitKeyStopsTheStart) {
    for (const TableFile* table : Tables::AllTables()) table->Save();
    const auto saved = FilesIn(folder.Path());

    // A key of the wrong length is refused by the check and by the load, and the saves stay where
    // they are: they are not taken for damaged ones.
    for (const char* unfit : {R"({"TableKey": "short"})", R"({"TableKey": "7777777777777777777777777777777x"})"}) {
        platform::BuildSettings::Overlay(unfit);
        EXPECT_THAT(Tables::FindStartProblem(), Optional(HasSubstr("TableKey")));
        EXPECT_FALSE(LoadTables());
        EXPECT_TRUE(FilesIn(folder.Path()) == saved);
    }

    // This key has a fitting length, so the load goes ahead but cannot decipher what was saved
    // under the former one.
    platform::BuildSettings::Overlay(R"({"TableKey": "77777777777777777777777777777777"})");
    ASSERT_TRUE(LoadTables());
    // The last notice gives the number of tables set aside: 11, as many as the progress tables
    // listed in the test of the later start.
    EXPECT_THAT(tableHost.notices.back(), HasSubstr("11"));
    for (const TableFile* table : Tables::AllTables()) {
        // The other tables are copied afresh at a start, so there is no set-aside file to look
        // for.
        if (table->kind != TableKind::Progress) continue;
        EXPECT_EQ(Files::Read(table->UserDataRoot() + ".damaged"), saved.at(table->userName));
    }
}

TEST_F(Loading, ASaveOfTheOtherLanguageIsRefusedUntouched) {
    // The option expected in the refusal is that of the language of the save, not of the language
    // now chosen: a Cn save opened as Cnt names zh-Hans.
    for (const auto& [saved, other, option] : {std::tuple{LanguageType::Cn, LanguageType::Cnt, "zh-Hans"},
                                               std::tuple{LanguageType::Cnt, LanguageType::Cn, "zh-Hant"}}) {
        // With the user files gone, the load below makes a new save in the language set next.
        for (const TableFile* table : Tables::AllTables()) fs::remove(table->UserDataRoot());
        Tables::languageType = saved;
        ASSERT_TRUE(LoadTables());
        Tables::SetTarZonePopulationById(1, 5);
        const auto before = FilesIn(folder.Path());
        // Forgets the hand-over and notices of the successful load, so the counts below are those
        // of the refusal alone.
        tableHost = {};

        Tables::languageType = other;
        EXPECT_THAT(Tables::FindStartProblem(), Optional(HasSubstr(option)));
        EXPECT_FALSE(LoadTables());
        // The clock goes on ticking, and must not write the absent tables over the save.
        Tables::DoResearchMRaceSec();
        Tables::RecordSaved(86, 1, 1, "line");
        EXPECT_TRUE(FilesIn(folder.Path()) == before);
        EXPECT_EQ(tableHost.handOvers, 0);
        EXPECT_EQ(tableHost.notices.size(), 1u);
    }
}

TEST_F(Loading, AnUnloadableShippedTableStopsTheStartAndSparesTheUserFile) {
    Tables::SetCurCoin(-7);
    const TempFolder shipped;
    // Points just this table at an empty shipped folder, so its shipped file cannot be found; the
    // user folder stays the same.
    Tables::ConfigPlayerInfoMgr.SetFolders(shipped.Path(), folder.Path());
    const auto before = FilesIn(folder.Path());
    // A reset would normally replace the user file. Asking for one shows that the file with -7 is
    // spared even then when there is nothing good to put in its place.
    Tables::doClear = true;

    EXPECT_FALSE(Tables::LoadTables());
    shipped.Write("PlyaerInfoConfig.json", "{ broken");
    EXPECT_FALSE(Tables::LoadTables());

    EXPECT_TRUE(FilesIn(folder.Path()) == before);
    EXPECT_LT(Tables::configNum, kTableCount);
    // The one hand-over is the fixture's own; the two failed loads add none.
    EXPECT_EQ(tableHost.handOvers, 1);
    // Two loads failed, first for want of the file and then for its broken text, yet one fault is
    // on record.
    EXPECT_THAT(Faults::All(), ElementsAre(HasSubstr("PlyaerInfoConfig.json")));
}

TEST_F(Loading, AFailedWriteKeepsTheOldFileAndTheNextOneCatchesUp) {
    Tables::SetCurCoin(1);
    const auto before = FilesIn(folder.Path());
    Files::writeGate = [](const auto&) { return false; };
    // The write is refused, so memory now holds 2 while the file still holds 1.
    Tables::SetCurCoin(2);
    EXPECT_FALSE(ConfigContainerBase::SaveText(Tables::ConfigPlayerInfoMgr.UserDataRoot(), "text"));
    EXPECT_TRUE(FilesIn(folder.Path()) == before);

    Files::writeGate = nullptr;
    // Coins and diamonds share a table, and a setter saves the whole of it, so this write carries
    // the coin value of 2 along. The reload that follows proves it came from the file and not from
    // memory.
    Tables::SetCurDiamond(3);
    ASSERT_TRUE(LoadTables());
    EXPECT_EQ(Tables::GetCurCoin(), 2);
}

/// The player's folder, with a line feed, a byte that is no UTF-8 and a terminal's escape sequence in its name.
class InAnOddlyNamedFolder : public ShippedTablesTest {
protected:
    // Printed raw, the line feed would split a log line in two, and the escape sequence would turn
    // the terminal's text red.
    InAnOddlyNamedFolder() : ShippedTablesTest("fourcandles-四烛\n\xFF\x1B[31m-") {}

    /// A path in the folder as a line shows it: the Chinese stays as it is.
    static std::string Shown(std::string_view path) { return ReplaceAll(path, "\n\xFF\x1B", R"(\x0A\xFF\x1B)"); }
};

TEST_F(InAnOddlyNamedFolder, EachLineOfADamagedTableShowsThePathEscaped) {
    const TableFile& table = Tables::ConfigPlayerInfoMgr;
    // With no text, a folder stands where the file belongs.
    const std::pair<std::optional<std::string>, std::string> cases[] = {
        {"{ broken", "it is not JSON (it breaks at line 1, column 3)"},
        {std::nullopt, "it is a folder, not a file"},
        {R"({"ConfigList": [{"ID": 1, "ratioPointBars": [0, 0, 0]}]})", "it has no player row with 6 bars"},
    };
    SetLogEnabled(true);
    LogCapture log;
    for (const auto& [text, reason] : cases) {
        fs::remove_all(table.UserDataRoot());
        if (text) {
            folder.Write(table.userName, *text);
        } else {
            fs::create_directory(table.UserDataRoot());
        }
        ASSERT_TRUE(LoadTables());
        const std::string lines = log.Take();
        EXPECT_THAT(lines, HasSubstr(Shown(table.UserDataRoot()) + " is damaged: " + reason + "\n")) << reason;
        // The line feed is not searched for, because it also ends each line; the check above
        // covers it by asking for the path in its escaped form.
        EXPECT_EQ(lines.find_first_of("\xFF\x1B"), std::string::npos) << lines;
    }

    // The start's own refusals name the folder too.
    const std::string writable = Shown(Files::WritableFolder().native());
    // A closed gate is reported as a full disk. The load has to fail with the folder's name
    // escaped both in the log and in the recorded fault.
    Files::writeGate = [](const auto&) { return false; };
    EXPECT_FALSE(LoadTables());
    EXPECT_THAT(log.Take(), testing::AllOf(testing::StartsWith("Cannot write " + writable + "/"),
                                           HasSubstr(": No space left on device\n")));
    EXPECT_THAT(Faults::All(), ElementsAre(testing::StartsWith("Cannot write " + writable + "/")));
    Files::writeGate = nullptr;
    // The save in the folder is not in this language, so the check refuses it and has to name the
    // folder.
    Tables::languageType = LanguageType::Cnt;
    EXPECT_THAT(Tables::FindStartProblem(),
                Optional(HasSubstr("The game saved in " + writable + " is in the other language")));
    SetLogEnabled(false);
}

}  // namespace
}  // namespace fc

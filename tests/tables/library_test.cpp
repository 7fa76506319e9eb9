/*
 * Checks how tables are searched, changed, stored and loaded, in JSON, in protobuf and in the
 * encrypted save. A typical test puts a table or raw bytes into the temporary folder, loads it and
 * compares the result. Whole tables are compared through their JSON text, so the round trips rely
 * on the JSON writer being exact. The fixture loads the shipped tables before each `Library` test,
 * which lets a test change the player's data, load again and see what was really saved.
 */
#include <gmock/gmock.h>

#include <functional>

#include "engine/base/strings.h"
#include "platform/storage/build_settings.h"
#include "platform/storage/files.h"
#include "support/shipped_tables.h"
#include "tables/library/path_mapping.h"
#include "tables/library/sample_tables.h"

namespace fc {
namespace {

using platform::Files;
using testing::ElementsAre;
using testing::Field;
using Tables = ConfigController;
using namespace std::string_literals;

using Library = ShippedTablesTest;

/// The first request for a container only registers it.
ConfigContainerFactory& ProtobufFiles() {
    // Naming the container a second time makes the first call give the protobuf files, just as
    // later calls do.
    return ConfigContainerFactory::GetInstance(DataContainerType::PROTOBUF).SetLoader(DataContainerType::PROTOBUF);
}

// Uses a folder of its own, so a comparison never touches the file under test.
std::string AsJson(const auto& table) {
    const TempFolder elsewhere;
    JsonFiles().SaveToDisk(elsewhere.Path() / "table.json", table);
    return Files::Read(elsewhere.Path() / "table.json").value();
}

// The values are chosen to strain a format: the smallest and largest int, very small and very
// large floats, and a quote, a backslash and a line break in a name. The second row has nothing
// but defaults.
SupportsConfig EveryKindOfMember() {
    Supports row{{-7, "名\"\\\n"}, std::numeric_limits<int>::min(), 0.1f,           true,
                 "text",           Supports::Choice::Third,         {1e-20f, 3e38f}};
    row.bounds = {{1, 2, 3}, {4, 5, 6}};
    row.integers = {0, -1, std::numeric_limits<int>::max()};
    row.flags = {true, false};
    // Empty elements must keep their place in a list. If the empty text were dropped, "二" would
    // move to the front; the empty curve below tests the same.
    row.texts = {"", "二"};
    row.choices = {Supports::Choice::Second};
    row.colours = {{0.25f, 0.5f, 0.75f, 1}};
    row.curves = {{}, {{{0, 1}, {2, 3}}}};
    return {{row, Supports()}};
}

// Has a separate program do the encryption, so the game's code is not merely checked against
// itself. The command wants the key in hexadecimal, two digits a byte: "A" would become 41. ECB
// mode takes no initialization vector, so the key is enough.
bool RunOpenSsl(std::string_view direction, const platform::Path& from, const platform::Path& to) {
    std::string hexKey;
    for (char digit : platform::BuildSettings::GetString("TableKey")) hexKey += fmt::format("{:02x}", digit);
    const std::string command = fmt::format("openssl enc {} -aes-256-ecb -K {} -in '{}' -out '{}'", direction, hexKey,
                                            from.string(), to.string());
    return std::system(command.c_str()) == 0;
}

TEST(ConfigBase, FindsAndDeletesTheFirstMatchAndRenumbersOnlyOnRequest) {
    ConfigBase<IModel> table{{{1, "a"}, {2, "b"}, {2, "b"}, {3, "c"}}};
    EXPECT_EQ(table.SearchByID(2), &table.ConfigList[1]);
    EXPECT_EQ(table.SearchByNickName("b"), &table.ConfigList[1]);
    EXPECT_EQ(table.SearchByNickName("B"), nullptr);

    // No row has ID 9, so this changes nothing. `Delete(1)` then leaves IDs 2, 2 and 3 as they
    // are.
    table.Delete(9);
    table.Delete(1);
    EXPECT_THAT(table.ConfigList, ElementsAre(Field(&IModel::ID, 2), Field(&IModel::ID, 2), Field(&IModel::ID, 3)));
    // Removes only the first row with ID 2. The remaining 2 and 3 are renumbered to 1 and 2.
    table.DeleteEx(2);
    EXPECT_THAT(table.ConfigList, ElementsAre(Field(&IModel::ID, 1), Field(&IModel::ID, 2)));
}

TEST_F(Library, WritesIndentedJsonWithMembersInTheirOrder) {
    // The text is compared whole, so it also fixes that 0.1f is written as 0.1 and not with the
    // digits of a double, that 60 has no fraction, and that no line break ends the file.
    EXPECT_EQ(AsJson(ConfigGiveMark{{{{3, "key"}, "好", {0.1f, 60}}}}), R"({
  "ConfigList": [
    {
      "ID": 3,
      "NickName": "key",
      "markWord": "好",
      "markScoreZone": {
        "x": 0.1,
        "y": 60
      }
    }
  ]
})");
    EXPECT_EQ(AsJson(DemoConfig()), "{\n  \"ConfigList\": []\n}");
}

TEST_F(Library, AnAbsentMemberKeepsItsDefaultAndAnUnknownOneIsIgnored) {
    // Starts with a UTF-8 byte order mark, which the loader has to skip. The row mixes a number
    // too large for an int, a whole number written as 2.0, an unknown member and a null.
    const auto file = folder.Write("races.json",
                                   "\xEF\xBB\xBF"
                                   R"({"ConfigList": [{"price": 1e30, "reSec": 2.0, "new": {}, "mGifts": null}]})");
    const MonsterLockerConfig race = JsonFiles().LoadConfig<ConfigMonsterLocker>(file).value().ConfigList.at(0);
    EXPECT_TRUE(race.isUnlocked);
    EXPECT_EQ(race.imgIdCurLevel.size(), 6u);
    // 1e30 does not fit and is held at the largest int.
    EXPECT_EQ(race.price, std::numeric_limits<int>::max());
    EXPECT_EQ(race.reSec, 2);
    // A missing file gives an empty result, not an exception. A file that is there but cannot be
    // read is treated differently, as a later test shows.
    EXPECT_FALSE(JsonFiles().LoadConfig<ConfigMonsterLocker>(folder.Path() / "missing.json"));
}

TEST_F(Library, ARowOfAnOlderFileTakesTheDefaultsOfTheColumnsThatItLacks) {
    const auto file = folder.Write("row.json", R"({"ConfigList": [{"ID": 1}]})");
    // The argument only tells the compiler which table to load; its contents are not used.
    const auto firstRow = [&]<class Table>(const Table&) {
        return JsonFiles().LoadConfig<Table>(file).value().ConfigList.at(0);
    };

    // These numbers are what a save without the columns loads as, so changing a default in the row
    // type also changes what such saves mean.
    const PlayerInfoConfig player = firstRow(ConfigPlayerInfo());
    EXPECT_EQ((std::array{player.curCoin, player.curPrestige, player.curDiamond, player.ratioPoint,
                          player.ratioPointLimt, player.year, player.month, player.week, player.curTotemId}),
              (std::array{3000, 100, 5, 7, 7, 86, 1, 1, 1}));
    EXPECT_FALSE(firstRow(ConfigMspLocker()).isUnlocked);
    const TatkingdomConfig zone = firstRow(ConfigTarkingdom());
    EXPECT_EQ((std::array{zone.population, zone.populationStart, zone.defineValue, zone.bragTime}),
              (std::array{666, 666, 100, 50}));
    EXPECT_EQ((std::array{zone.defMracesName, zone.weaknessName}), (std::array<std::string, 2>{"针对", "弱点"}));
    EXPECT_EQ((std::array{firstRow(ConfigEventsHatch()).eventName, firstRow(ConfigEventsIncursion()).eventName,
                          firstRow(ConfigEventsAllTime()).eventName}),
              (std::array<std::string, 3>{"制造阶段事件", "入侵阶段事件", "全局阶段事件"}));
    const MonsDeathAndWinConfig end = firstRow(ConfigMonsDeathAndWin());
    EXPECT_EQ((std::array{end.howDie, end.howWin}), (std::array<std::string, 2>{"英勇就义", "大杀四方"}));
    const PlayerSummConfig summoner = firstRow(ConfigPlayerSumm());
    EXPECT_EQ(std::tuple(summoner.sex, summoner.skillCount, summoner.summonerType, summoner.curTotemId),
              std::tuple(1, 2, SummonerType::Pagan, 1));
    // The same member has another default here than in `PlayerSummConfig`, and `rate_s` below
    // differs between its two tables as well.
    EXPECT_EQ(firstRow(ConfigDiablo()).summonerType, SummonerType::Diablo);
    EXPECT_EQ(firstRow(ConfigSkillS()).rate_s, 10);
    EXPECT_EQ(firstRow(ConfigSkillDiablo()).rate_s, 100);
}

TEST_F(Library, ValuesThatJsonCannotHoldDoNotSpoilTheSave) {
    // The name ends after two bytes of a three-byte UTF-8 character, and the monster below has a
    // NaN, for which JSON has no number.
    Tables::SetPlayerNickName("cut \xE9\xAD");
    Tables::PlayerMonsterInsert(MonstereakInfo{.hp = 5, .processValue = std::numeric_limits<float>::quiet_NaN()});
    ASSERT_TRUE(LoadTables());
    EXPECT_THAT(tableHost.notices, testing::IsEmpty());
    // Only the intact part is compared, which leaves open what becomes of the cut character.
    EXPECT_THAT(Tables::GetPlayerNickName(), testing::StartsWith("cut "));
    EXPECT_EQ(Tables::GetAllPlayerMonsterCount(), 1);
}

TEST_F(Library, BothContainersBringBackEveryKindOfMember) {
    const std::string file = folder.Path() / "sample";
    // Each `files()` call selects the container again, so the JSON one that `AsJson` asks for in
    // between does not affect the next step.
    for (const auto files : {JsonFiles, ProtobufFiles}) {
        // A table with no rows is the empty message, stored in no bytes at all, and is still a table.
        for (const SupportsConfig& table : {EveryKindOfMember(), SupportsConfig()}) {
            // The empty table goes over the full one at the same path, so rows left behind from
            // the first save would show up.
            ASSERT_TRUE(files().SaveToDisk(file, table));
            const std::optional<SupportsConfig> loaded = files().LoadConfig<SupportsConfig>(file);
            ASSERT_TRUE(loaded);
            EXPECT_EQ(AsJson(*loaded), AsJson(table));
        }
        EXPECT_TRUE(files().DeleteFromDisk(file));
        EXPECT_FALSE(files().LoadConfig<SupportsConfig>(file));
    }
}

TEST_F(Library, BothContainersRefuseAFileThatIsThereButCannotBeRead) {
    namespace fs = std::filesystem;
    const fs::path file = folder.Path() / "sample";
    const TempFolder elsewhere;
    // As root every file reads, so a folder in the file's place, or a link to one, stands for an unreadable file.
    const std::function<void()> standIns[] = {
        [&] { fs::create_directory(file); },
        [&] { fs::create_directory_symlink(elsewhere.Path(), file); },
    };
    for (const auto files : {JsonFiles, ProtobufFiles}) {
        for (const auto& standIn : standIns) {
            standIn();
            // Throwing keeps an unreadable file apart from a missing one, which would just load as
            // nothing.
            EXPECT_THAT([&] { files().LoadConfig<SupportsConfig>(file); },
                        testing::ThrowsMessage<TableFormatError>(testing::HasSubstr("it is a folder, not a file")));
            // The failed load must not have removed or replaced what is there.
            EXPECT_TRUE(fs::is_directory(file));
            fs::remove(file);
        }
    }
    // Nothing may have been written through the link either.
    EXPECT_TRUE(fs::is_empty(elsewhere.Path()));
}

TEST_F(Library, ProtobufUsesTheStandardWireFormAndRejectsDamage) {
    const std::string file = folder.Path() / "demo";
    ProtobufFiles().SaveToDisk(file, DemoConfig{{{{150, "n"}, {"a", "b"}, {1}, {}, "", 0}}});
    // The second byte is the row's length, 18. The empty list leaves no bytes, while the empty
    // text and the zero are written out. "a" and "b" stand in literals of their own because they
    // are hexadecimal digits and would join the escape before them. The `s` suffix keeps the NUL
    // bytes, at which a plain literal would end.
    const std::string bytes =
        "\x0A\x12"
        "\x08\x96\x01"
        "\x12\x01n"
        "\x1A\x01"
        "a"
        "\x1A\x01"
        "b"
        "\x20\x01"
        "\x32\x00"
        "\x38\x00"s;
    EXPECT_EQ(Files::Read(file), bytes);

    // In turn: a row that announces 18 bytes but has 5, a number where the list of rows belongs, a
    // row whose ID is not a number, and a tag that never ends.
    for (const std::string& damage : {bytes.substr(0, 7), "\x08\x01"s, "\x0A\x02\x0A\x00"s, "\xFF\xFF"s}) {
        folder.Write("demo", damage);
        EXPECT_THROW(ProtobufFiles().LoadConfig<DemoConfig>(file), TableFormatError);
    }
}

TEST_F(Library, TheOpenSslCommandReadsWhatTheGameWritesAndTheReverse) {
    const std::string stored = Tables::ConfigPlayerInfoMgr.UserDataRoot();
    const platform::Path plain = folder.Path() / "plain";
    // The new amount has to reach the disk at once, as the command reads the stored file next.
    Tables::SetCurCoin(123456);
    // `-A` makes the command take the base64 text as one line.
    ASSERT_TRUE(RunOpenSsl("-d -a -A", stored, plain));
    const std::string text = Files::Read(plain).value();
    EXPECT_THAT(text, testing::HasSubstr("\"curCoin\": 123456,"));

    folder.Write("plain", ReplaceAll(text, "123456", "654321"));
    // Without `-A` the command breaks the base64 text into lines, so the game must accept that
    // form as well as its own.
    ASSERT_TRUE(RunOpenSsl("-e -a", plain, stored));
    // Memory still holds 123456, so 654321 can only come from the file.
    ASSERT_TRUE(LoadTables());
    EXPECT_EQ(Tables::GetCurCoin(), 654321);
}

TEST_F(Library, TheRootPlaceholderIsTheShippedFolder) {
    EXPECT_TRUE(JsonFiles().LoadConfig<ConfigTotem>("{ROOT}/Config/TotemConfig.json"));
    // Backslashes become slashes, so paths written either way lead to the same file.
    EXPECT_EQ(PathMapping::PathCombine("a\\b", "c"), "a/b/c");
}

}  // namespace
}  // namespace fc

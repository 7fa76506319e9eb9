/*
 * Checks the data tables, the notification hub, the single-instance managers and the camera's drag
 * and touch control. The table tests start the game in its workshop, hand the DataManager prepared
 * files or names and fields that it must refuse, and compare the files and the captured log with
 * the text wanted. Taking the log also empties it, so a take covers just the calls since the one
 * before. The write gate and the touch flag are static, so the tests that set them also put them
 * back. The hub and touch listener tests do without the fixture and build a hub or an engine of
 * their own.
 */
#include "engine/graphics/canvas.h"
#include "platform/storage/files.h"
#include "prototype/core/camera_controller.h"
#include "prototype/core/data_manager.h"
#include "prototype/core/input_listener.h"
#include "prototype/core/notifacition_center.h"
#include "prototype/game/game_event_manager.h"
#include "prototype/game/human_zone_manager.h"
#include "prototype/prototype_test.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace fc::prototype {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using PrototypeCore = PrototypeTest;

TEST_F(PrototypeCore, TheShippedTablesHoldWhatTheGameLeansOn) {
    StartInWorkshop();
    DataManager& data = DataManager::Instance();
    ASSERT_EQ(data.humanZoneData.size(), 8u);
    for (const HumanZoneConf& zone : data.humanZoneData) {
        EXPECT_EQ(zone.name, ZoneText(zone.zoneid));
        // Zone ids count from 1 and the map buttons from 0, so the zone with id 1 is labelled on
        // btnZone_0.
        EXPECT_EQ(TextOf(fmt::format("btnZone_{}", zone.id - 1)), zone.name);
    }
    EXPECT_EQ(data.makeData.size(), 36u);
    EXPECT_EQ(data.materialData.size(), 16u);
    GameEventManager::Instance().Init();
    EXPECT_EQ(GameEventManager::Instance().gameEventMap.size(), 5u);

    EXPECT_EQ(data.monsterMap.size(), 7u);
    for (const auto& [kind, position] : data.monsterMap) {
        // The map's value is an index into monsterCostData, and at() throws if a row points past
        // its end. The limit of 3100 equals what the first win pays in the play test, where 9200
        // coins become 12300.
        EXPECT_LE(data.monsterCostData.at(position).bigcost, 3100) << kind;
        for (int index = 1; index <= 5; ++index) {
            EXPECT_TRUE(ResourcesManager::LoadSprite(MonsterAttributes{.race = kind, .imgIdx = index}.PictureName()));
        }
    }

    const size_t known = data.sorcererData.size();
    // Many rows are made because a single one would say little about the range of values. The
    // count afterwards shows that none of the 200 was dropped.
    for (int id = 0; id < 200; ++id) data.CreateSorcererConfAndAdd(id);
    EXPECT_EQ(data.sorcererData.size(), known + 200);
    // The last row in key order holds a vocation that no sorcerer may bear, whether loaded or made
    // here.
    const std::string& spareVocation = data.sorcererAttributeData.rbegin()->second.Text(0);
    for (const SorcererConf& row : data.sorcererData) {
        EXPECT_GE(row.power1 + row.power2 + row.power3 + row.power4, 300) << row.name;
        // Image ids count from 1 while the loader counts from 0.
        EXPECT_TRUE(VZRCharacter::LoadObj(row.imgId - 1));
        EXPECT_NE(row.vocation, spareVocation);
    }
}

TEST_F(PrototypeCore, BadRowsAreSkippedAndARepeatedKeyEndsTheLoad) {
    StartInWorkshop();
    // Only rows 1 and 4 survive: row 2 lacks its second column, the third has an id that is no
    // number, and the last has no line feed to end it.
    folder.Write("makewords.csv", "id|words\n1|好\n2\n三|坏\n4|也好\n5|没有换行");
    // The first row ends in a carriage return and a line feed, and its value must still read as 1.
    // The second 甲 neither replaces that value nor lets the load go on, so 乙 never arrives.
    folder.Write("monstermap.csv", "race|id\n甲|1\r\n甲|2\n乙|3\n");
    DataManager& data = DataManager::Instance();
    data.path = folder.Path();
    // The shipped entries go first, since the check below wants 甲 alone. The other two lists are
    // not cleared here, so their checks also show that a load replaces what was there.
    data.monsterMap.clear();

    LogCapture log;
    data.OpenMakeWordsDataBase();
    data.OpenMonsterMap();
    data.OpenHumanZoneDataBase();
    driver->Step(0.1);
    EXPECT_THAT(data.makeData, ElementsAre(testing::Field(&MakeConf::id, 1), testing::Field(&MakeConf::id, 4)));
    EXPECT_THAT(data.monsterMap, ElementsAre(Pair("甲", 1)));
    EXPECT_TRUE(data.humanZoneData.empty());
    // Row numbers in the log leave out the header: row 2 is the line "2" in one table and "甲|2" in
    // the other.
    EXPECT_THAT(log.Take(), testing::AllOf(HasSubstr("makewords.csv, row 2"), HasSubstr("monstermap.csv, row 2")));

    const size_t known = data.sorcererData.size();
    // The seventh column reads 1-2 where its neighbours have the form 1~2. With this as the one
    // attribute row no sorcerer can be made, and the list must keep its length.
    data.sorcererAttributeData = {{1, TableRow(1, "学徒|0|1|1~2|1~2|1~2|1-2|||||1~2|||普通|0.5")}};
    data.CreateSorcererConfAndAdd(9);
    EXPECT_EQ(data.sorcererData.size(), known);
}

TEST_F(PrototypeCore, TheUpkeepOfTableFilesKeepsToTheWritableFolder) {
    StartInWorkshop();
    DataManager& data = DataManager::Instance();
    const platform::Path writable = platform::Files::WritableFolder();
    // A table that does not exist reads as "none", which tells it apart from an empty one. What
    // the fixture's folder writes below is found here too, since both are the same place.
    const auto read = [&](std::string_view name) { return platform::Files::Read(writable / name).value_or("none"); };
    constexpr char kHeader[] = "id|imgid|age|homeplace|name|vocationId|level|hobby|averseness|rarity|wages\n";

    LogCapture log;
    // With no table to take a row from, the call logs its message and must not create the file as
    // a side effect.
    data.RemoveOneLine(1);
    EXPECT_TRUE(data.sorcererData.empty());
    EXPECT_THAT(log.Take(), HasSubstr("木有可删数据啦~"));
    EXPECT_EQ(read("sorcerer.csv"), "none");

    // The first call creates the table with its header and the second appends to it. Empty texts
    // leave their column blank while numbers are written as 0, and power1 is dropped because the
    // header has no column for it.
    data.SCreateOrInsertLine("sorcerer", {.id = 1, .imgId = 2, .age = 30, .name = "甲", .level = 3, .wages = 900});
    data.SCreateOrInsertLine("sorcerer", {.id = 2, .name = "乙", .vocationId = 4, .rarity = "稀有", .power1 = 50});
    EXPECT_EQ(read("sorcerer.csv"), fmt::format("{}1|2|30||甲|0|3||||900\n2|0|0||乙|4|0|||稀有|0\n", kHeader));

    // The row with no line feed is not lost, and the loader's nineteen columns shrink to the header's eleven.
    folder.Write("sorcerer.csv", "id|imgId|age\n1|甲\n2|乙\n3|丙");
    // Rows count from 1 after the header, so 2 takes out 乙. The short header is replaced by the
    // full one, and 丙 gains the line feed it lacked.
    data.RemoveOneLine(2);
    EXPECT_EQ(read("sorcerer.csv"), fmt::format("{}1|甲\n3|丙\n", kHeader));
    // Nor does a row appended after it run on from it.
    folder.Write("sorcerer.csv", "id|imgId|age\n1|甲");
    // Appending leaves the header as it found it, unlike a removal, so the three short columns
    // stay above a row of eleven.
    data.SCreateOrInsertLine("sorcerer", {.id = 2, .name = "乙"});
    EXPECT_EQ(read("sorcerer.csv"), "id|imgId|age\n1|甲\n2|0|0||乙|0|0||||0\n");

    const std::string monsters = "id|raceId|size|targetId|disposition|skill1|skill2\n";
    // For monsters the call writes the header of a new table but no row, and it leaves an existing
    // table alone; hp has no effect on either result.
    data.MCreateOrInsertLine("monsters", {.hp = 7});
    EXPECT_EQ(read("monsters.csv"), monsters);
    folder.Write("monsters.csv", monsters + "1|2\n");
    data.MCreateOrInsertLine("monsters", {.hp = 7});
    EXPECT_EQ(read("monsters.csv"), monsters + "1|2\n");

    folder.Write("test.csv", monsters + "1|2\n3|4\n");
    // This entry is here to be cleared: without it, an empty list after the load would prove
    // nothing.
    data.monsterData.emplace_back();
    data.OpenMonsterDatabase();
    EXPECT_TRUE(data.monsterData.empty());
    EXPECT_THAT(log.Take(), testing::AllOf(HasSubstr("lineArray:1|2"), HasSubstr("lineArray:3|4")));
    // The shipped table under data.path still has its row, so the writes above went to the
    // writable folder alone.
    EXPECT_THAT(platform::Files::Read(data.path + "/sorcerer.csv").value_or(""), HasSubstr("|度玛|"));
}

// Each part gives the upkeep calls something they must refuse or can't carry out, then checks that
// the files stay as they were and that the log gives the reason.
TEST_F(PrototypeCore, TheUpkeepOfTableFilesWritesNothingThatWouldLoseOrBreakRows) {
    StartInWorkshop();
    DataManager& data = DataManager::Instance();
    const platform::Path writable = platform::Files::WritableFolder();
    const auto entries = [](const platform::Path& folder) {
        return std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator{});
    };
    LogCapture log;

    // A name that is not a plain file name could write anywhere, and one with a control character would break the
    // log's lines or steer the terminal; the log shows such a name escaped.
    const TempFolder elsewhere;
    const long writableBefore = entries(writable);
    // Next to a writable folder named w, the name "../w-beside" would create w-beside.csv in the
    // parent folder. The count of entries in w can't see that, so the parent is checked separately
    // below.
    const std::string beside = writable.filename().string() + "-beside";
    // The elements are spelled out as std::string because a braced list in a range for needs one
    // type throughout.
    for (const std::string& name :
         {"../" + beside, (elsewhere.Path() / "outside").string(), std::string(".."), std::string("inner/table"),
          std::string(), std::string("a\nb"), std::string("a\rb")}) {
        data.SCreateOrInsertLine(name, {.id = 1, .name = "甲"});
        data.MCreateOrInsertLine(name, {});
        const std::string lines = log.Take();
        EXPECT_THAT(lines, HasSubstr("is not the plain name of a table file")) << name;
        // Two calls give two lines. Written raw, the name "a\nb" would add a line feed to each and
        // make it four.
        EXPECT_EQ(std::ranges::count(lines, '\n'), 2) << name;
    }
    // The length 3 keeps the text after the NUL, where a plain literal would end. The last name
    // holds U+009B as two UTF-8 bytes: it is a control character although neither byte is below
    // 0x20, and both must be escaped.
    const std::pair<std::string, std::string_view> controlNames[] = {
        {std::string("a\0b", 3), R"("a\x00b")"},
        {"a\tb", R"("a\x09b")"},
        {"\x1b[31mred", R"("\x1B[31mred")"},
        {"a\x1f", R"("a\x1F")"},
        {"a\x7f", R"("a\x7F")"},
        {"a\xC2\x9B[31m", R"("a\xC2\x9B[31m")"},
    };
    for (const auto& [name, shown] : controlNames) {
        data.SCreateOrInsertLine(name, {.id = 1, .name = "甲"});
        EXPECT_EQ(log.Take(), fmt::format("{} is not the plain name of a table file, so nothing is written\n", shown));
    }
    EXPECT_FALSE(std::filesystem::exists(writable.parent_path() / (beside + ".csv")));
    EXPECT_EQ(entries(writable), writableBefore);
    EXPECT_EQ(entries(elsewhere.Path()), 0);

    // The format has no quoting: a field with a line feed or a "|" would make rows or columns of its own, a carriage
    // return would end the line for some readers and a NUL the text for others. The log names the column only.
    const std::string rows =
        "id|imgid|age|homeplace|name|vocationId|level|hobby|averseness|rarity|wages\n1|0|0||甲|0|0||||0\n";
    // The stream is a temporary that closes at the end of the statement, so the bytes are on disk
    // before the next call reads them. Binary mode keeps the line feeds as they are.
    std::ofstream(writable / "staff.csv", std::ios::binary) << rows;
    const std::pair<SorcererConf, std::string_view> unfitRows[] = {
        {{.name = "乙\n2"}, "name holds a line feed"},
        {{.hobby = "a|b"}, "hobby holds a \"|\""},
        {{.rarity = "稀有\n"}, "rarity holds a line feed"},
        {{.homeplace = "乙\r"}, "homeplace holds a carriage return"},
        {{.averseness = std::string("a\0b", 3)}, "averseness holds a NUL"},
    };
    // Equality rather than a substring shows that the log has one line for each refusal and
    // doesn't repeat the offending text.
    for (const auto& [row, line] : unfitRows) {
        data.SCreateOrInsertLine("staff", row);
        EXPECT_EQ(log.Take(), fmt::format("staff.csv: the field {}, so the row is not written\n", line));
    }
    EXPECT_EQ(platform::Files::Read(writable / "staff.csv"), rows);

    // A table without its header keeps its first line as a row, and a row that is not there changes nothing.
    struct Removal {
        std::string_view before;
        int row;
        std::string after;
    };
    const std::string header = "id|imgid|age|homeplace|name|vocationId|level|hobby|averseness|rarity|wages\n";
    const platform::Path staff = writable / "sorcerer.csv";
    // In the first three cases the row exists, and the result gets the header that the table
    // lacked. In the last two, row 2 of a single row and row 0 match nothing, so not even the
    // header is touched.
    const Removal removals[] = {
        {"1|甲\n2|乙\n", 1, header + "2|乙\n"},
        {"1|甲\n2|乙", 2, header + "1|甲\n"},
        {"1|甲", 1, header},
        {"id|imgId|age\n1|甲\n", 2, "id|imgId|age\n1|甲\n"},
        {"1|甲\n", 0, "1|甲\n"},
    };
    for (const Removal& removal : removals) {
        // Opening the stream cuts the file to nothing first, so no case inherits rows from the one
        // before.
        std::ofstream(staff, std::ios::binary) << removal.before;
        data.RemoveOneLine(removal.row);
        EXPECT_EQ(platform::Files::Read(staff), removal.after) << removal.before;
        EXPECT_EQ(log.Take(),
                  removal.after == removal.before
                      ? fmt::format("{} has no row {}, so it is left as it is\n", staff.string(), removal.row)
                      : "")
            << removal.before;
    }
    // Further down a link is created under this same path, which would throw if the file still
    // stood there.
    std::filesystem::remove(staff);

    // A name too long for the file system names no table that is there, and the file layer says why it is not written.
    const std::string tooLong(300, 'a');
    // The second call needs a name of its own, because a file that can't be written is reported
    // just once. With its extension each name has 304 bytes, above the 255 that common file
    // systems allow.
    const std::string alsoTooLong(300, 'b');
    data.SCreateOrInsertLine(tooLong, {.id = 1});
    data.MCreateOrInsertLine(alsoTooLong, {});
    EXPECT_EQ(log.Take(), fmt::format("Cannot write {0}/{1}.csv: File name too long\n"
                                      "Cannot write {0}/{2}.csv: File name too long\n",
                                      writable.string(), tooLong, alsoTooLong));

    // A table that is there but cannot be read (here a link to a folder, which reads as an input error) keeps its
    // rows: nothing takes it for a missing one and writes a new table over it.
    const TempFolder unreadable;
    std::filesystem::create_directory_symlink(unreadable.Path(), writable / "sorcerer.csv");
    data.SCreateOrInsertLine("sorcerer", {.id = 1, .name = "甲"});
    data.RemoveOneLine(1);
    EXPECT_THAT(log.Take(), testing::AllOf(HasSubstr("sorcerer.csv is there but cannot be read (Is a directory), so "
                                                     "it is left as it is"),
                                           testing::Not(HasSubstr("木有可删数据啦~"))));
    // Writing a new file and moving it into place would have replaced the link with a regular
    // file, so the link's survival is the proof that nothing was written.
    EXPECT_TRUE(std::filesystem::is_symlink(writable / "sorcerer.csv"));
}

TEST_F(PrototypeCore, TheUpkeepOfTableFilesOnAFullDiskSaysOnceForEachFileThatItCannotBeWritten) {
    StartInWorkshop();
    DataManager& data = DataManager::Instance();
    const platform::Path writable = platform::Files::WritableFolder();
    // RemoveOneLine needs a row to remove; without this table it would stop before it ever tried
    // to write.
    folder.Write("sorcerer.csv", "1|甲\n2|乙\n");
    LogCapture log;
    // The gate turns down every path, which stands in for a disk without space.
    platform::Files::writeGate = [](const platform::Path&) { return false; };
    // Nine calls over three files must give three lines, in the order in which the files first
    // failed.
    for (int call = 0; call < 3; ++call) {
        data.SCreateOrInsertLine("staff", {.id = 1, .name = "甲"});
        data.RemoveOneLine(1);
        data.MCreateOrInsertLine("monsters", {});
    }
    // An empty function lifts the refusal; left in place, it would make the writes of later tests
    // fail as well.
    platform::Files::writeGate = {};
    std::string lines;
    for (const char* name : {"staff.csv", "sorcerer.csv", "monsters.csv"}) {
        lines += fmt::format("Cannot write {}: No space left on device\n", (writable / name).string());
    }
    EXPECT_EQ(log.Take(), lines);
    EXPECT_EQ(platform::Files::Read(writable / "sorcerer.csv"), "1|甲\n2|乙\n");
}

TEST(PrototypeHub, DeliversInOrderToThoseWhoStillLive) {
    NotifacitionCenter hub;
    Tracked owner;
    auto gone = std::make_unique<Tracked>();
    std::string calls;
    // One delegate is kept under a name so that it can be registered twice and later be handed to
    // RemoveObserver.
    const EventListenerDelegate twice(owner, [&](auto&) { calls += "a"; });
    hub.RegisterObserver(NotifyType::UI, twice);
    hub.RegisterObserver(NotifyType::UI, {*gone, [&](auto&) { calls += "x"; }});
    // This observer posts from within a delivery. The inner post is carried out at once, which is
    // why "b" lands between the two "a"s and not after them.
    hub.RegisterObserver(NotifyType::UI, {owner, [&](auto&) { hub.PostNotification({NotifyType::TIME_UI}); }});
    hub.RegisterObserver(NotifyType::TIME_UI, {owner, [&](auto&) { calls += "b"; }});
    hub.RegisterObserver(NotifyType::UI, twice);
    // The observer of this owner stays registered but must be passed over, so no "x" appears.
    gone.reset();

    hub.PostNotification({NotifyType::UI});
    EXPECT_EQ(std::exchange(calls, ""), "aba");
    // One call undoes one registration, and the later one goes: "a" still comes before "b". Had
    // the first gone, the result would be "ba".
    hub.RemoveObserver(NotifyType::UI, twice);
    hub.PostNotification({NotifyType::UI});
    EXPECT_EQ(calls, "ab");

    hub.RegisterObserver(NotifyType::TIME_UI, {owner, [](auto&) { throw std::runtime_error("oops"); }});
    // The error reaches the poster with the event's name put before its own text.
    EXPECT_THAT([&] { hub.PostNotification({NotifyType::TIME_UI}); },
                testing::ThrowsMessage<std::runtime_error>("Error dispatching eventTIME_UI: oops"));
}

TEST_F(PrototypeCore, ASecondCopyOfAManagerDestroysItself) {
    StartInWorkshop();
    const DataManager* first = &DataManager::Instance();
    // A handle is needed here because it can still be asked after its object is gone, where a
    // reference would dangle.
    const Handle<Object> copy = Object::Create("copy");
    copy->Add<DataManager>();
    EXPECT_FALSE(copy);
    EXPECT_EQ(&DataManager::Instance(), first);
}

TEST_F(PrototypeCore, TheMapFollowsADragWithinItsLimits) {
    StartInWorkshop();
    Tap({"btnCreate", "btnAttackTarget"});
    // The place is worked out afresh at each call, since the zone moves on the screen between the
    // two readings.
    const auto zoneOnScreen = [this] { return ScreenRect(driver->Find("btnZone_0")).Centre(); };
    const Vec2 before = zoneOnScreen();
    driver->Drag({20, 300}, {20, 400});
    // For a drag of 100 the zone may move between 70 and 100.
    EXPECT_NEAR(before.y - zoneOnScreen().y, 85, 15);

    // This drag of 500 each way would carry the camera far beyond the map, so it ends exactly at
    // the corner of its limits.
    driver->Drag({20, 100}, {520, 600});
    driver->Step(0.1);
    const Vec2 camera = CameraControllerEx::Instance()->Self().WorldPosition();
    EXPECT_FLOAT_EQ(camera.x, -0.5f);
    EXPECT_NEAR(camera.y, -1.86f, 0.001f);
}

TEST(PrototypeInputListener, PansGlidesAndZoomsWithinItsEdges) {
    Engine engine;
    Object& camera = Object::Create("camera");
    // The reference follows the camera's own field, so the last check reads the zoom that the
    // listener has set.
    float& size = camera.Add<Camera>().orthographicSize = 6;
    camera.anchoredPosition = {21, 10};
    PlatformUtil::isTouchDevice = true;
    // The call is made for its effect alone: the listener must exist before the first touch is
    // posted.
    InputListener::Instance();
    // Fingers are numbered from 0 by their place in the list, and each call lasts one frame of 0.1
    // seconds. A finger must therefore keep its place from one call to the next.
    const auto touch = [&](Touch::Phase phase, std::initializer_list<float> xs) {
        long finger = 0;
        for (const float x : xs) Input::Post(Touch{finger++, phase, {x, 0}});
        engine.Step(0.1f);
    };

    touch(Touch::Phase::Began, {100});
    touch(Touch::Phase::Moved, {90});
    // Ten pixels to the left push the camera one unit to the right, from 21 to 22.
    EXPECT_FLOAT_EQ(camera.anchoredPosition.x, 22);
    touch(Touch::Phase::Ended, {90});
    engine.Run(5);
    EXPECT_NEAR(camera.anchoredPosition.x, 38.6f, 0.4f) << "it glides just past the right edge";

    touch(Touch::Phase::Began, {100, 200});
    // The fingers start 100 pixels apart and go to 120, then 140. Spreading them shrinks the
    // visible size from 6 to 5.5, which a float holds exactly.
    touch(Touch::Phase::Moved, {90, 210});
    touch(Touch::Phase::Moved, {80, 220});
    EXPECT_EQ(size, 5.5f);
    PlatformUtil::isTouchDevice = false;
}

}  // namespace
}  // namespace fc::prototype

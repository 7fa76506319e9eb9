/*
 * Checks the helpers that work without a booted scene: texts, dates, random draws, angles, the
 * frame-rate counter, file copies, dictionary editing and the singleton base. Nearly all compare
 * plain results with fixed values, so no fixture is needed. The copy tests work on real files in
 * temporary folders, with links, hard links and FIFOs set in the way. The singleton tests depend
 * on the order of their steps, because an instance lives on until it is disposed of.
 */
#include "framework/utility/utility.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <functional>

#include "framework/device/debug_component.h"
#include "framework/localization/localization_xml.h"
#include "framework/singleton.h"
#include "framework/utility/random.h"
#include "framework/utility/text.h"
#include "platform/storage/files.h"
#include "support/temp_folder.h"

namespace fc::framework {
namespace {

using testing::ElementsAre;
using Utility::DateTime;

TEST(Utility, RanksTakeTheirEnglishEndings) {
    std::string ranks;
    // 11, 12, 13 and 112 take "th" in spite of their last digit, while 21, 22 and 23 follow it. 0
    // has no rank and gives empty text, hence the space at the start of the expected string.
    for (const int rank : {0, 1, 2, 3, 4, 11, 12, 13, 21, 22, 23, 30, 101, 112}) {
        ranks += Constant::Ranking::Get(rank) + " ";
    }
    EXPECT_EQ(ranks, " 1st 2nd 3rd 4th 11th 12th 13th 21st 22nd 23rd 30th 101st 112th ");
}

TEST(Utility, TextsSplitAndReadWell) {
    using Utility::Text;
    // A closing line end adds no empty line. "\r\n" counts as one end, but "\r\r" as two, with an
    // empty line between them.
    EXPECT_THAT(Text::SplitToLines("a\r\nb\n"), ElementsAre("a", "b"));
    EXPECT_THAT(Text::SplitToLines("a\r\rb"), ElementsAre("a", "", "b"));
    EXPECT_THAT(Text::SplitToLines(""), ElementsAre());
    EXPECT_EQ(Text::FieldNameForDisplay("m_GameSpeed"), "Game Speed");
    // A run of capitals stays together, and its last letter starts the next word: HTTP, then
    // Server.
    EXPECT_EQ(Text::FieldNameForDisplay("useHTTPServer"), "use HTTP Server");
    EXPECT_EQ(Text::FormatNumber(-123456), "-123,456");
    EXPECT_EQ(Text::FormatNumber("{0}!", 1234567), "1,234,567!");
    EXPECT_EQ(Text::GetFullName<DateTime>("now"), "fc.framework.Utility.DateTime.now");
    // The alpha of 7 is left out.
    EXPECT_EQ(Extension::ToHex(Color::Bytes(255, 0, 10, 7)), "#ff000a");
}

TEST(Utility, DatesConvertBothWaysAndRefuseImpossibleParts) {
    const DateTime leapDay{2024, 2, 29, 23, 59, 58, 7};
    // The count is in milliseconds: two seconds short of 1 March, 1709251200 s after the epoch,
    // plus the 7 ms of the last part.
    EXPECT_EQ(leapDay.ToSystemDate().time_since_epoch().count(), 1709251198007);
    EXPECT_EQ(DateTime::From(DateTime{}.ToSystemDate()), (DateTime{1, 1, 1}));
    // In turn: a 29 February outside a leap year, a month 13, an hour 24 and a year 0. Each must
    // throw and not roll over into a neighbouring date.
    for (const DateTime bad : {DateTime{2023, 2, 29}, {2024, 13, 1}, {2024, 1, 1, 24}, {0, 1, 1}}) {
        EXPECT_THROW(bad.ToSystemDate(), std::out_of_range);
    }
    const SystemDate morning = DateTime{2024, 2, 29}.ToSystemDate();
    // Calendar days count, not hours. Here about two seconds lie between the dates and the answer
    // is yes; below it is nearly a whole day within one date and the answer is no.
    EXPECT_TRUE(Extension::IsYesterday(DateTime{2024, 3, 1}.ToSystemDate(), leapDay.ToSystemDate()));
    EXPECT_FALSE(Extension::IsYesterday(leapDay.ToSystemDate(), morning));
}

TEST(Utility, DrawsReachExactlyTheirRangesAndAShuffleOnlyItsPrefix) {
    std::set<int> inclusive, reversed;
    std::set<std::vector<int>> orders;
    // With 200 rounds, the chance that one of the few possible results never turns up is
    // negligible, so the sets can be compared exactly.
    for (int i = 0; i < 200; ++i) {
        inclusive.insert(Extension::Random(glm::ivec2(1, 3)));
        // The bounds come in the wrong order and are swapped. The upper one is left out, so 3
        // never appears, unlike in the draw above, which includes both ends.
        reversed.insert(Utility::Random::GetRandomInRange(3, 1));
        std::vector<int> order = {1, 2, 3, 4};
        // Only the first three places are shuffled: the 4 stays last, and 3 * 2 * 1 = 6 orders are
        // possible.
        Utility::Random::RealRandomArray(order, 3);
        EXPECT_EQ(order.back(), 4);
        orders.insert(order);
    }
    EXPECT_THAT(inclusive, ElementsAre(1, 2, 3));
    EXPECT_THAT(reversed, ElementsAre(1, 2));
    EXPECT_EQ(orders.size(), 6u);
}

TEST(Utility, AnglesCountAnticlockwiseFromStraightUp) {
    // Left is 90 and right is 270, so results do not turn negative. The last direction is longer
    // than 1, and its length must not matter.
    const std::pair<Vec2, float> cases[] = {{{0, 1}, 0}, {{-1, 0}, 90}, {{0, -1}, 180}, {{1, 0}, 270}, {{-1, 1}, 45}};
    for (const auto& [direction, degrees] : cases) EXPECT_NEAR(Utility::Math::Vector2ToAngle(direction), degrees, 1e-3);
}

TEST(Utility, TheFrameRateShowsAtOnceAndThenOnceAnInterval) {
    FpsCounter counter(0.5f);
    counter.Update(0, 1 / 60.0f);
    EXPECT_FLOAT_EQ(counter.CurrentFps(), 60);
    // Ten frames of 1/30 s are a third of a second, still within the interval, so the first
    // reading of 60 stays. The twenty after them go past it.
    for (int frame = 0; frame < 10; ++frame) counter.Update(0, 1 / 30.0f);
    EXPECT_FLOAT_EQ(counter.CurrentFps(), 60);
    for (int frame = 0; frame < 20; ++frame) counter.Update(0, 1 / 30.0f);
    EXPECT_NEAR(counter.CurrentFps(), 30, 0.01);
}

TEST(Utility, ACopyOfATreeLeavesOutExtensionsAndOverwritesOnlyWhenAsked) {
    TempFolder folder;
    folder.Write("from/sub/a.txt", "new");
    folder.Write("from/sub/a.meta", "");
    const auto copy = folder.Write("to/sub/a.txt", "old");
    // The pass without overwriting has to come first, while the old text is still there to be
    // kept.
    for (const bool overwrite : {false, true}) {
        // The result is an error, so false means success. A file that was kept does not count as a
        // failure.
        EXPECT_FALSE(
            Utility::File::CopyFileOrDirectory(folder.Path() / "from", folder.Path() / "to", {".meta"}, overwrite));
        EXPECT_EQ(platform::Files::Read(copy), overwrite ? "new" : "old");
    }
    EXPECT_FALSE(exists(folder.Path() / "to/sub/a.meta"));
}

TEST(Utility, ACopyGoesThroughNoLinkButToAFileAndGivesItsFailures) {
    namespace fs = std::filesystem;
    const TempFolder elsewhere;
    const fs::path outside = elsewhere.Write("outside", "outside");
    // Every case starts from the same source, a.txt and sub/c.txt, and an empty target, which
    // setUp then disturbs. The copy must give the listed error, where an empty one means success,
    // and leave the listed files as regular files in the target. Cases that fail list no files, so
    // whatever was copied before the error is left open.
    const struct {
        // Names the obstacle, and is printed when a check of that case fails.
        std::string_view standIn;
        std::function<void(const fs::path& from, const fs::path& to)> setUp;
        bool overwrite;
        std::errc error;
        std::vector<std::string> copied;
    } cases[] = {
        {"a link back up the source",
         [](auto& from, auto&) { fs::create_directory_symlink(from, from / "loop"); },
         true,
         {},
         {"a.txt", "sub/c.txt"}},
        {"a link to a file",
         [&](auto& from, auto&) { fs::create_symlink(outside, from / "b.txt"); },
         true,
         {},
         {"a.txt", "b.txt", "sub/c.txt"}},
        {"a link to nothing",
         [](auto& from, auto&) { fs::create_symlink("nowhere", from / "b.txt"); },
         true,
         std::errc::no_such_file_or_directory,
         {}},
        {"a link at a copy's name",
         [&](auto&, auto& to) { fs::create_symlink(outside, to / "a.txt"); },
         true,
         {},
         {"a.txt", "sub/c.txt"}},
        {"a second name of another file at a copy's name",
         [&](auto&, auto& to) { fs::create_hard_link(outside, to / "a.txt"); },
         true,
         {},
         {"a.txt", "sub/c.txt"}},
        // With no reader, an opening to write would wait for one.
        {"a FIFO at a copy's name",
         [](auto&, auto& to) { ASSERT_EQ(mkfifo((to / "a.txt").c_str(), 0600), 0); },
         true,
         {},
         {"a.txt", "sub/c.txt"}},
        {"a FIFO at a copy's name that stays",
         [](auto&, auto& to) { ASSERT_EQ(mkfifo((to / "a.txt").c_str(), 0600), 0); },
         false,
         {},
         {"sub/c.txt"}},
        {"a link to nothing at a copy's name",
         [&](auto&, auto& to) { fs::create_symlink(elsewhere.Path() / "made", to / "a.txt"); },
         false,
         {},
         {"sub/c.txt"}},
        {"a link at a folder's name",
         [&](auto&, auto& to) { fs::create_directory_symlink(elsewhere.Path(), to / "sub"); },
         true,
         std::errc::not_a_directory,
         {}},
        {"no source", [](auto& from, auto&) { fs::remove_all(from); }, true, std::errc::no_such_file_or_directory, {}},
    };
    for (const auto& [standIn, setUp, overwrite, error, copied] : cases) {
        const TempFolder folder;
        const fs::path from = folder.Path() / "from", to = folder.Path() / "to";
        folder.Write("from/a.txt", "a");
        folder.Write("from/sub/c.txt", "c");
        fs::create_directory(to);
        // Comes after both folders exist, because some cases put an entry into the target and one
        // removes the source.
        setUp(from, to);
        EXPECT_EQ(Utility::File::CopyFileOrDirectory(from, to, {}, overwrite), error) << standIn;
        // Looks at the entry without following it, so a link still standing at the copy's name
        // fails. In the case of a linked source file, b.txt must arrive as a file of its own.
        for (const auto& file : copied) EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(to / file))) << standIn;
        EXPECT_FALSE(fs::exists(to / "loop")) << standIn;
        // Writing into an existing symbolic or hard link would change this text to "a"; the entry
        // has to be replaced instead.
        EXPECT_EQ(platform::Files::Read(outside), "outside") << standIn;
        // The one entry is "outside" itself. A copy that went through a link would have left
        // "made" or c.txt here. All cases share this folder, so a stray file makes the later cases
        // fail too.
        EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere.Path()), {}), 1) << standIn;
    }
}

TEST(Utility, ADictionaryIsEditedAndWrittenBack) {
    LocalizationXml edited(Language::English);
    edited.Append({{"a", "1"}, {"b", "2"}});
    // Append leaves an existing key alone, so "a" stays at "1". Replace overwrites "b" and adds
    // the missing "c".
    edited.Append("a", "ignored");
    edited.Replace("b", "3");
    edited.Replace("c", "4");
    EXPECT_EQ(ReadDictionaryXml(edited.GenerateLocalizationXml(), Language::English),
              (DictionaryEntries{{"a", "1"}, {"b", "3"}, {"c", "4"}}));
}

class Counted : public Singleton<Counted> {
public:
    // Static, so the count survives the instance and shows how many were made.
    static inline int inits = 0;

private:
    // The constructor is private, so the creator needs friendship to reach it.
    friend class fc::framework::SingletonCreator;
    Counted() = default;
    void OnSingletonInit() override { ++inits; }
};

// Its implicit constructor is public, which Instance must refuse with an exception.
class Open : public Singleton<Open> {};

TEST(Singleton, IsMadeOnceUntilDisposedAndOnlyThroughAHiddenConstructor) {
    EXPECT_EQ(&Counted::Instance(), &Counted::Instance());
    EXPECT_EQ(Counted::inits, 1);
    // The instance is given up here, so the next call makes and initialises a new one: the count
    // goes from 1 to 2.
    Counted::Instance().Dispose();
    Counted::Instance();
    EXPECT_EQ(Counted::inits, 2);
    // The second try shows that the first one gave the lock back.
    for (int i = 0; i < 2; ++i) {
        EXPECT_THAT(Open::Instance, testing::ThrowsMessage<std::logic_error>(testing::StartsWith("Non-Public")));
    }
}

}  // namespace
}  // namespace fc::framework

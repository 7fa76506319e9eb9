/*
 * Runs the storage layer against real files in temporary folders: single writes, bounded reads,
 * settings, batches, the recovery at a start and the tidying at a close. The fixture holds one
 * running Services, and Restart closes it and opens another on the same folder, so that what the
 * second one knows has to come from the disk. Frames are played by hand, since asynchronous reads
 * complete when a frame begins and waiting writes are done when one ends. Failures come from real
 * limits, odd kinds of files and signals, or from the shared write gate, which each test that sets
 * it clears again.
 */
#include <gmock/gmock.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <thread>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "platform/device.h"
#include "platform/quit_signal.h"
#include "platform/services.h"
#include "platform/storage/build_settings.h"
#include "platform/storage/descriptor.h"
#include "platform/storage/files.h"
#include "platform/storage/shipped_folder.h"
#include "platform/storage/stored_settings.h"
#include "support/awaited.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace fc::platform {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Storage : public testing::Test {
protected:
    // The old Services has to go first, because a second one on the same folder is refused. When
    // the new start throws, the optional stays empty, and a later Restart can simply try again.
    void Restart(const Path& configFile = {}) {
        services.reset();
        services.emplace(Services::Options{folder.Path(), configFile});
    }
    std::string Read(std::string_view name) const { return Files::Read(folder.Path() / name).value_or("(none)"); }

    TempFolder folder;
    // Declared after the folder, so it is destroyed first and its closing writes still find the
    // folder there.
    std::optional<Services> services{Services::Options{folder.Path()}};
};

TEST_F(Storage, AWriteThatFailsPartWayKeepsTheOldFileAndIsReported) {
    const Path file = folder.Path() / "new folder/table.json";
    ASSERT_TRUE(Files::Replace(file, "old"));
    Tracked listener;
    std::vector<Path> reported;
    Files::onWriteFailed.Add(listener, [&](const Path& failed) { reported.push_back(failed); });

    // By default this signal ends a process that writes past its file size limit. Ignored, it lets
    // the write fail with an error that Replace can report.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered, as a process may raise that again up to the hard one. Of the
    // 5000 bytes the first 1000 fit, so the failure comes part way through.
    const rlimit tight{1000, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool isWritten = Files::Replace(file, std::string(5000, 'x'));
    // The limit holds for the whole process, so it is lifted before the expectations, which may
    // write to files themselves.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(isWritten);
    EXPECT_EQ(Files::Read(file), "old");
    EXPECT_THAT(reported, testing::ElementsAre(file));
    // The table is the folder's single entry, so the failed write left no draft behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
}

TEST_F(Storage, AKillLeavesTheWholeOldOrTheWholeNewFile) {
    const Path file = folder.Path() / "table.json";
    // The two differ in both letter and length, so a mixture or a shortened file equals neither.
    const std::string contents[] = {std::string(900'000, 'a'), std::string(400'000, 'b')};
    Files::Replace(file, contents[0]);
    for (int round = 0; round < 20; ++round) {
        const pid_t writer = fork();
        // fork gives 0 in the child alone, which then writes without end until it is killed. The
        // parent has the child's id in writer and skips the loop.
        for (int i = 0; writer == 0; ++i) Files::Replace(file, contents[i % 2]);
        // The delay grows from 2000 to 2000 + 370 * 19 = 9030 microseconds, so that the kills land
        // at different points of a write.
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + 370 * round));
        kill(writer, SIGKILL);
        // Waiting for the child's end makes sure that it is no longer writing when the file is
        // read.
        waitpid(writer, nullptr, 0);
        const auto left = Files::Read(file);
        ASSERT_TRUE(left == contents[0] || left == contents[1]);
    }
}

TEST_F(Storage, AFileThatCannotBeExaminedCountsAsThereButANameTooLongForTheFileSystemDoesNot) {
    const Path loop = folder.Path() / "loop";
    // The link leads to itself, so resolving it fails although the name is taken. Calling such a
    // name free would hide that something stands there.
    std::filesystem::create_symlink(loop, loop);
    const struct {
        Path file;
        bool exists;
        std::errc error;
    } cases[] = {
        {loop, true, std::errc::too_many_symbolic_link_levels},
        {folder.Path(), true, std::errc::is_a_directory},
        {folder.Path() / "missing", false, std::errc::no_such_file_or_directory},
        {folder.Path() / std::string(300, 'a'), false, std::errc::filename_too_long},
    };
    for (const auto& [file, exists, reason] : cases) {
        EXPECT_EQ(Files::Exists(file), exists) << file;
        // Starts as an error that no case expects, so a Read that leaves it untouched is noticed.
        // For the same reason the successful read below starts with an error that it must clear.
        std::error_code error = std::make_error_code(std::errc::io_error);
        EXPECT_EQ(Files::Read(file, error), std::nullopt) << file;
        EXPECT_EQ(error, reason) << file;
    }
    std::error_code error = std::make_error_code(std::errc::io_error);
    EXPECT_EQ(Files::Read(folder.Write("there", "text"), error), "text");
    EXPECT_FALSE(error);
}

TEST_F(Storage, ANameThatHoldsNoPlainFileIsRefusedAtOnceThoughLinksLeadToIt) {
    const Path lonely = folder.Path() / "lonely.json";
    const Path held = folder.Path() / "held.json";
    ASSERT_EQ(mkfifo(lonely.c_str(), 0600), 0);
    ASSERT_EQ(mkfifo(held.c_str(), 0600), 0);
    // A writer that never writes nor goes would keep a reader of the FIFO waiting for good.
    const Descriptor writer(held, O_RDWR);
    const Path endless = folder.Path() / "zero.json";
    std::filesystem::create_symlink("/dev/zero", endless);
    // Opening the first FIFO to read would wait for a writer, and reading the second would wait
    // for bytes. The zero device never ends, and the null device ends at once, which shows that
    // the kind of file decides and not what it would give.
    for (const Path& file : {lonely, held, endless, Path("/dev/null")}) {
        auto read = std::async(std::launch::async, [&] {
            std::error_code error;
            const bool isRead = Files::Read(file, error).has_value();
            return std::pair(isRead, error);
        });
        const auto [isRead, error] = Awaited(read, "The read of " + file.string());
        EXPECT_FALSE(isRead) << file;
        EXPECT_EQ(error, Files::NotPlainFile()) << file;
        EXPECT_TRUE(Files::Exists(file)) << file;
    }
}

TEST_F(Storage, AReadStopsAtItsBoundWhateverTheFileSaysOfItsSize) {
    const Path sparse = folder.Path() / "sparse.json";
    Descriptor(sparse, O_WRONLY | O_CREAT).Close();
    // Takes no room on the disk, and would take gigabytes of memory.
    std::filesystem::resize_file(sparse, uintmax_t{4} << 30);
    const Path lying = folder.Path() / "lying.json";
    // Calls itself an empty plain file, and gives eight bytes for each page that the process could map.
    std::filesystem::create_symlink("/proc/self/pagemap", lying);
    const std::string most(Files::kLargestStoredFile, 'x');
    // The sparse file tells its size truthfully, while the other link's target reports none, so a
    // check of the size alone would let it through and the bytes have to be counted as they come.
    // The last two set the edge: exactly the bound is read, and one byte more is refused.
    const struct {
        Path file;
        bool isRead;
    } cases[] = {
        {sparse, false},
        {lying, false},
        {folder.Write("most.json", most), true},
        {folder.Write("more.json", most + "x"), false},
    };
    for (const auto& [file, isRead] : cases) {
        std::error_code error;
        const std::optional<std::string> bytes = Files::Read(file, error);
        EXPECT_EQ(bytes.has_value(), isRead) << file;
        EXPECT_EQ(error, isRead ? std::error_code() : std::make_error_code(std::errc::file_too_large)) << file;
    }
    std::error_code error;
    // Five bytes against a bound of four: the caller's own bound is the one that counts here.
    EXPECT_EQ(Files::ReadOf(folder.Write("small.json", "12345"), error, Files::FileKind::Plain, 4), std::nullopt);
    EXPECT_EQ(error, std::errc::file_too_large);
}

TEST_F(Storage, NoWriteTakesThePlaceOfAFileWithMoreThanAReadTakes) {
    const Path file = folder.Write("table.json", "old");
    Tracked listener;
    int failures = 0;
    Files::onWriteFailed.Add(listener, [&](const Path&) { ++failures; });
    LogCapture log;
    const std::string most(Files::kLargestStoredFile, 'x');
    // Refused before the old file is touched, since a file that no default read would take back is
    // as good as lost.
    EXPECT_FALSE(Files::Replace(file, most + "x"));
    EXPECT_EQ(Read("table.json"), "old");
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(log.Take(), "Cannot write " + file.string() + ": File too large\n");
    // In a frame's batch too, whose other files are written.
    services->BeginFrame();
    Files::BeginBatch();
    // The refusal is told at once by the result and raises the count to two, but it does not spoil
    // the batch: the other file still lands at the end of the frame.
    EXPECT_FALSE(Files::Replace(file, most + "x"));
    EXPECT_TRUE(Files::Replace(folder.Path() / "other.json", "other"));
    services->EndFrame();
    EXPECT_EQ(Read("table.json"), "old");
    EXPECT_EQ(Read("other.json"), "other");
    EXPECT_EQ(failures, 2);
    // What a reader of a larger bound takes, and what the game writes, are written.
    EXPECT_TRUE(Files::Replace(file, most + "x", Files::kLargestStoredFile + 1));
    EXPECT_TRUE(Files::Replace(file, most));
    EXPECT_EQ(Files::Read(file), most);
}

TEST_F(Storage, AFifoThatIsRefusedIsNotEvenOpened) {
    const Path fifo = folder.Path() / "a.json";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // A program that waits to write to the FIFO is let go by any opening to read it, and would then write to nobody.
    auto writer = std::async(std::launch::async, [&] { return Descriptor(fifo, O_WRONLY).Close(); });
    // Still waiting after 100 ms means that the writer is held in its opening, as a FIFO opened to
    // write waits for a reader.
    ASSERT_EQ(writer.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
    std::error_code error;
    EXPECT_EQ(Files::Read(fifo, error), std::nullopt);
    EXPECT_EQ(error, Files::NotPlainFile());
    // The writer is still held, so the refused Read found out the kind of file without opening it.
    EXPECT_EQ(writer.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
    // This opening is what lets the writer go. Without it the future from std::async would wait in
    // its destructor for a thread that cannot end. O_NONBLOCK keeps this side from waiting in
    // turn.
    const Descriptor reader(fifo, O_RDONLY | O_NONBLOCK);
    EXPECT_TRUE(Awaited(writer, "The FIFO's writer"));
}

TEST_F(Storage, APipeThatTheUserNamesIsReadToItsEndUnlessASignalAsksUsToQuit) {
    const Path pipe = folder.Path() / "given.json";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    std::error_code error;
    // The writer is there before the reader, which would otherwise find no writer and so the end at once.
    std::optional<Descriptor> given(std::in_place, pipe, O_RDWR);
    ASSERT_EQ(write(given->Number(), "{}", 2), 2);
    auto read =
        std::async(std::launch::async, [&] { return Files::ReadOf(pipe, error, Files::FileKind::PlainOrPipe); });
    // Once the reader has taken the bytes, it waits for the end that the writer's going gives.
    ASSERT_TRUE(HoldsSoon([&] {
        int unread = 0;
        return ioctl(given->Number(), FIONREAD, &unread) != 0 || unread == 0;
    }));
    // This was the last writer, so the reader now meets the end of the pipe and returns what it
    // has.
    given.reset();
    EXPECT_EQ(Awaited(read, "The read of a pipe whose writer has gone"), "{}");

    QuitSignal::Catch();
    // This writer stays and writes nothing, so the second read can end by the signal alone.
    const Descriptor writer(pipe, O_RDWR);
    // Hands out the reading thread's id, since the signal must reach that thread to interrupt its
    // wait.
    std::promise<pthread_t> reader;
    auto waiting = std::async(std::launch::async, [&] {
        reader.set_value(pthread_self());
        return Files::ReadOf(pipe, error, Files::FileKind::PlainOrPipe);
    });
    const pthread_t thread = reader.get_future().get();
    EXPECT_EQ(waiting.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
    // A signal that comes before the read has begun to wait is seen at the next, so it is sent until one ends it.
    constexpr int kMostSignals = 100;
    // Each round gives the read 50 ms to end before another signal is sent, so the loop gives up
    // after about five seconds.
    for (int sent = 0;
         sent < kMostSignals && waiting.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready; ++sent) {
        pthread_kill(thread, SIGTERM);
    }
    EXPECT_EQ(Awaited(waiting, "A read that signals ask to stop"), std::nullopt);
    EXPECT_EQ(error, Files::ReadStopped());
    EXPECT_EQ(error.message(), "The read was stopped");
    QuitSignal::Release();
}

TEST_F(Storage, AsynchronousReadsCompleteAtTheStartOfTheNextFrame) {
    const auto present = Files::ReadAsync(folder.Write("a", "text"));
    const auto missing = Files::ReadAsync(folder.Path() / "b");
    // The end of a frame must not complete a read, even one whose bytes may already be there; the
    // next beginning does, and for the missing file it brings the error instead of a body.
    services->EndFrame();
    EXPECT_FALSE(present->isDone);
    services->BeginFrame();
    EXPECT_TRUE(present->isDone && !present->Failed());
    EXPECT_EQ(present->body, "text");
    EXPECT_TRUE(missing->isDone && missing->Failed());
    EXPECT_EQ(missing->error, "Cannot read " + (folder.Path() / "b").string() + ": No such file or directory");
}

TEST_F(Storage, AFramesChangesReachTheDiskInOneWriteAtItsEnd) {
    int writes = 0;
    // The gate serves as a counter here: the count is above zero once raised, so every write is
    // let through.
    Files::writeGate = [&](const Path&) { return ++writes > 0; };
    StoredSettings::SetInt("gone", 1);
    StoredSettings::DeleteAll();
    StoredSettings::SetInt("fst", 3);
    StoredSettings::SetFloat("volume", 0.1f);
    EXPECT_EQ(writes, 0);
    services->EndFrame();
    // One write holds the state at the end of the frame: "gone" was wiped before it, and the float
    // is written in its short form, 0.1.
    EXPECT_EQ(Read("settings.json"), "{\n  \"fst\": 3,\n  \"volume\": 0.1\n}\n");

    // Setting the value that is already there and deleting a key that is not are no changes, so
    // this frame writes nothing and the count stays at one.
    StoredSettings::SetInt("fst", 3);
    StoredSettings::DeleteKey("absent");
    services->EndFrame();
    EXPECT_EQ(writes, 1);
    Files::writeGate = {};
}

TEST_F(Storage, SettingsKeepTheirTypesOverARestartWhateverTheyHold) {
    StoredSettings::SetInt("int", -7);
    // A whole float is stored as 5.0, so that it is still a real after the restart and not an
    // integer.
    StoredSettings::SetFloat("whole", 5);
    // JSON has no form for this or for infinity. The first comes back as 0, not as the fallback of
    // 1, and the second as the largest float.
    StoredSettings::SetFloat("nan", std::nanf(""));
    StoredSettings::SetFloat("huge", INFINITY);
    StoredSettings::SetString("名\"字", "魔\n王\\");
    // The byte FF is not UTF-8 and comes back as the replacement character, with the rest of the
    // text kept.
    StoredSettings::SetString("broken", "a\xFF");
    Restart();

    EXPECT_EQ(StoredSettings::GetInt("int"), -7);
    // A whole number may be read as a real, but not as a text, which gives the fallback.
    EXPECT_EQ(StoredSettings::GetFloat("int"), -7);
    EXPECT_EQ(StoredSettings::GetString("int", "fallback"), "fallback");
    EXPECT_EQ(StoredSettings::GetJson("whole"), "5.0");
    EXPECT_EQ(StoredSettings::GetFloat("nan", 1), 0);
    EXPECT_EQ(StoredSettings::GetFloat("huge"), std::numeric_limits<float>::max());
    EXPECT_EQ(StoredSettings::GetString("名\"字"), "魔\n王\\");
    EXPECT_EQ(StoredSettings::GetString("broken"), "a\uFFFD");
    EXPECT_EQ(StoredSettings::GetJson("absent"), "null");
}

TEST_F(Storage, SettingsThatCouldNotBeWrittenAreWrittenOnceThereIsRoom) {
    Files::writeGate = [](const Path&) { return false; };
    StoredSettings::SetInt("fst", 3);
    services->EndFrame();
    EXPECT_EQ(Read("settings.json"), "(none)");
    Files::writeGate = {};
    // The setting is not set again: the failed write has to keep it and be retried within these
    // frames.
    for (int frame = 0; frame < 300; ++frame) services->EndFrame();
    EXPECT_THAT(Read("settings.json"), HasSubstr("fst"));
}

TEST_F(Storage, AFileThatKeepsFailingIsLoggedOnceAndOnceMoreWhenItIsWrittenAgain) {
    // The settings wait in the frame's batch, which is tried again every so often; the table is written at once.
    const Path settings = std::filesystem::canonical(folder.Path()) / "settings.json";
    const Path table = folder.Path() / "tables/table.json";
    const auto playFrames = [&] {
        for (int frame = 0; frame < 300; ++frame) {
            services->BeginFrame();
            Files::Replace(table, "rows");
            StoredSettings::SetInt("frame", frame);
            services->EndFrame();
        }
    };
    LogCapture log;
    Files::writeGate = [](const Path&) { return false; };
    playFrames();
    // Three hundred failing frames give one line for each file. The table's comes first because
    // its write is tried during the frame, the settings' only at the end.
    EXPECT_EQ(log.Take(),
              fmt::format("Cannot write {0}: No space left on device\nCannot write {1}: No space left on device\n",
                          table.string(), settings.string()));

    Files::writeGate = {};
    playFrames();
    EXPECT_EQ(log.Take(), fmt::format("{} is written again\n{} is written again\n", table.string(), settings.string()));
    // The last frame's value is on the disk, so newer values were still taken while the earlier
    // ones waited.
    EXPECT_THAT(Read("settings.json"), HasSubstr("299"));
}

TEST_F(Storage, DamagedSettingsStopTheStartWithTheReasonAndStayAsTheyAre) {
    const std::string file = (folder.Path() / "settings.json").string();
    const std::string advice = ". Repair it or move it away, then start again";
    // The column counts bytes from one: the text up to the space after the colon takes eight, so
    // the bad byte is the ninth. In the case with the control character, the opening quote and six
    // more bytes come before it, hence column 16.
    const std::string badValue =
        file +
        " is not valid JSON: parse error at line 1, column 9: syntax error while parsing value - invalid "
        "literal; last read: ";
    // Damaged contents with the start of the message that each must give. The first two leave out
    // the parser's own wording, so the check asks for the start and for the closing advice
    // separately.
    const std::pair<std::string, std::string> cases[] = {
        {"", file + " is not valid JSON: parse error at line 1, column 1: "},
        {"{\"fst\": 1,\n", file + " is not valid JSON: parse error at line 2, column 1: "},
        {"[1]", file + " is not a JSON object" + advice},
        {R"({"fst": 1e999})", file + " is not valid JSON: number overflow parsing '1e999'" + advice},
        // The reader quotes what it last read, which is shown escaped where it would not print.
        {"{\"fst\": \xFF}", badValue + R"('"fst": \xFF')" + advice},
        {"{\"fst\": \x7F}", badValue + R"('"fst": \x7F')" + advice},
        {"{\"fst\": \"\xC2\x9B[31m\x01\"}",
         file +
             " is not valid JSON: parse error at line 1, column 16: syntax error while parsing value - invalid string: "
             R"(control character U+0001 (SOH) must be escaped to \u0001; last read: '"\xC2\x9B[31m<U+0001>')" +
             advice},
        {"{\"fst\": [1]}", file + " has a setting, \"fst\", that is neither a number nor a text" + advice},
        {"{\"\xC2\x9B[31m\": [1]}",
         file + R"( has a setting, "\xC2\x9B[31m", that is neither a number nor a text)" + advice},
    };
    for (const auto& [damaged, reason] : cases) {
        folder.Write("settings.json", damaged);
        EXPECT_THAT([&] { Restart(); }, ThrowsMessage<std::runtime_error>(
                                            testing::AllOf(testing::StartsWith(reason), testing::EndsWith(advice))))
            << damaged;
        // The refused start must not replace the file, since the advice to repair it is of use
        // only while the damaged text is there.
        EXPECT_EQ(Read("settings.json"), damaged);
    }
    std::filesystem::remove(file);
    // A folder at the name of the settings is an error too. Taking it for absent settings would
    // start the game with none.
    std::filesystem::create_directory(file);
    EXPECT_THAT([&] { Restart(); },
                ThrowsMessage<std::runtime_error>("Cannot read " + file + ": Is a directory" + advice));
    // A device would be read without end.
    std::filesystem::remove(file);
    std::filesystem::create_symlink("/dev/zero", file);
    EXPECT_THAT([&] { Restart(); },
                ThrowsMessage<std::runtime_error>("Cannot read " + file + ": Not a plain file" + advice));
    // And a file that never ends, though it calls itself empty, is read only so far.
    std::filesystem::remove(file);
    std::filesystem::create_symlink("/proc/self/pagemap", file);
    EXPECT_THAT([&] { Restart(); },
                ThrowsMessage<std::runtime_error>("Cannot read " + file + ": File too large" + advice));
}

TEST_F(Storage, ASecondCopyAndABadFolderAreRefusedWithoutDisturbingTheFirst) {
    StoredSettings::SetInt("fst", 3);
    // The value set above still waits in memory. It must outlive both refused starts, be written
    // when Restart closes the first copy, and be read back by the next.
    EXPECT_THAT([&] { Services second({folder.Path()}); },
                ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    const Path file = folder.Write("file", "");
    EXPECT_THAT([&] { Services second({file}); }, ThrowsMessage<std::runtime_error>(HasSubstr(file.string())));
    Restart();
    EXPECT_EQ(StoredSettings::GetInt("fst"), 3);
}

TEST(StorageInAnOddlyNamedFolder, EachLineThatNamesAFileShowsItsPathEscaped) {
    // A line feed, a byte that is no UTF-8 and a terminal's escape sequence; the Chinese stays as it is.
    const TempFolder folder("fourcandles-四烛\n\xFF\x1B[31m-");
    // The three odd bytes stand side by side in the folder's name, so one replacement of the whole
    // run gives the escaped form.
    const auto shown = [](const Path& path) { return ReplaceAll(path.native(), "\n\xFF\x1B", R"(\x0A\xFF\x1B)"); };
    const Path table = folder.Path() / "table.json", settings = folder.Path() / "settings.json";
    const std::string overlong(300, 'a');
    // Turns a refused start into its message. A start that succeeds gives "(none)", which matches
    // none of the expected lines.
    const auto refusal = [](const std::function<void()>& start) {
        try {
            start();
        } catch (const std::runtime_error& error) {
            return std::string(error.what());
        }
        return std::string("(none)");
    };
    std::optional<Services> services(Services::Options{folder.Path()});
    LogCapture log;
    // Each step, and how the line that it gives starts.
    const std::pair<std::function<std::string()>, std::string> cases[] = {
        {[&] {
             const PendingTransfer missing = Files::ReadAsync(folder.Path() / "missing");
             services->BeginFrame();
             services->EndFrame();
             return missing->error;
         },
         "Cannot read " + shown(folder.Path() / "missing") + ": No such file or directory"},
        {[&] {
             Files::writeGate = [](const Path&) { return false; };
             Files::Replace(table, "rows");
             return log.Take();
         },
         "Cannot write " + shown(table) + ": No space left on device\n"},
        {[&] {
             Files::writeGate = {};
             Files::Replace(table, "rows");
             return log.Take();
         },
         shown(table) + " is written again\n"},
        {[&] { return refusal([&] { Services second({folder.Path()}); }); },
         "Another copy of the game is already running on " + shown(std::filesystem::canonical(folder.Path()))},
        {[&] {
             services.reset();
             folder.Write("settings.json", "{\"fst\": 1,\n");
             return refusal([&] { services.emplace(Services::Options{folder.Path()}); });
         },
         shown(settings) + " is not valid JSON: parse error at line 2, column 1"},
        {[&] { return refusal([&] { Services opened({folder.Path() / overlong}); }); },
         "Cannot use the folder " + shown(folder.Path() / overlong) + ": File name too long"},
    };
    for (const auto& [step, line] : cases) EXPECT_THAT(step(), testing::StartsWith(line));
}

/// Each entry under the folder, links not followed, with a file's bytes and a link's target. None when it is gone.
std::map<Path, std::string> EntriesUnder(const Path& top) {
    std::map<Path, std::string> entries;
    // With an error code a missing folder gives an empty listing instead of an exception.
    std::error_code gone;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(top, gone)) {
        // Links are asked about first, because is_directory follows them and would call a link to
        // a folder a folder.
        if (entry.is_symlink()) {
            entries[entry.path()] = "link to " + std::filesystem::read_symlink(entry).string();
        } else {
            entries[entry.path()] = entry.is_directory() ? "folder" : Files::Read(entry.path()).value();
        }
    }
    return entries;
}

TEST_F(Storage, TheCloseTakesAwayOnlyTheEmptyFoldersThatTheRunMade) {
    namespace fs = std::filesystem;
    // The fixture's Services started on a folder that was already there. These cases need a start
    // that has to make its folders itself.
    services.reset();
    const Path made = folder.Path() / "rf/a/b";
    const TempFolder elsewhere;
    // What stands in the innermost folder's place at the close. Only the folder itself, still empty, goes.
    const std::function<void()> standIns[] = {
        [&] {
            fs::remove(made);
            folder.Write("rf/a/b", "text");
        },
        [&] {
            fs::remove(made);
            fs::create_directory_symlink(elsewhere.Path(), made);
        },
        [&] {
            fs::remove(made);
            fs::create_symlink("nowhere", made);
        },
        [&] { folder.Write("rf/a/b/note", "text"); },
    };
    for (const auto& standIn : standIns) {
        services.emplace(Services::Options{made});
        standIn();
        const auto placed = EntriesUnder(folder.Path() / "rf");
        services.reset();
        EXPECT_EQ(EntriesUnder(folder.Path() / "rf"), placed);
        fs::remove_all(folder.Path() / "rf");
    }
    // The second case linked to this folder, and it was empty all along, so a removal that
    // followed the link could have taken it.
    EXPECT_TRUE(fs::is_empty(elsewhere.Path()));
    // With nothing put in their place, all three folders from "rf" down are taken away.
    services.emplace(Services::Options{made});
    services.reset();
    EXPECT_FALSE(fs::exists(folder.Path() / "rf"));
}

TEST_F(Storage, TheCloseKeepsTheFolderThatAReplacedParentNowLeadsTo) {
    namespace fs = std::filesystem;
    services.reset();
    const TempFolder elsewhere;
    const Path kept = elsewhere.Path() / "other/b";
    fs::create_directories(kept);
    services.emplace(Services::Options{folder.Path() / "rf/a/b"});
    // The path that the run was given now leads through the link to an empty folder that it did
    // not make. A removal that went by the path alone would take that one.
    fs::rename(folder.Path() / "rf/a", folder.Path() / "moved");
    fs::create_directory_symlink(kept.parent_path(), folder.Path() / "rf/a");
    services.reset();
    EXPECT_TRUE(fs::is_directory(kept));
    EXPECT_TRUE(fs::is_symlink(folder.Path() / "rf/a"));
}

TEST_F(Storage, AWriteTakesThePlaceOfWhatStandsAtItsNamesAndChangesNothingOutside) {
    namespace fs = std::filesystem;
    const TempFolder elsewhere;
    const Path outside = elsewhere.Write("outside", "outside");
    const Path writable = Files::WritableFolder();
    // A link to a file, a link to a name that does not exist, a second name for the same file, and
    // a FIFO. Writing through the first three would change or create a file in the other folder.
    const std::function<void(const Path&)> standIns[] = {
        [&](const Path& name) { fs::create_symlink(outside, name); },
        [&](const Path& name) { fs::create_symlink(elsewhere.Path() / "made", name); },
        [&](const Path& name) { fs::create_hard_link(outside, name); },
        // With no reader, an opening to write would wait for one.
        [&](const Path& name) { ASSERT_EQ(mkfifo(name.c_str(), 0600), 0); },
    };
    // A file alone is written at once, and two in a frame are staged together under a marker. A write for a caller
    // that tells its own errors is done at once too.
    const std::function<void()> writes[] = {
        [&] { EXPECT_TRUE(Files::Replace(writable / "a.json", "new")); },
        [&] { EXPECT_FALSE(Files::WriteNow(writable / "a.json", "new")); },
        [&] {
            services->BeginFrame();
            Files::BeginBatch();
            Files::Replace(writable / "a.json", "new");
            Files::Replace(writable / "b.json", "new");
            services->EndFrame();
        },
    };
    const auto before = EntriesUnder(elsewhere.Path());
    for (const std::string name : {"a.json", "a.json.tmp", "a.json.next", "b.json.next", "commit"}) {
        for (const auto& standIn : standIns) {
            for (const auto& write : writes) {
                // Placed anew for each write, since the one before may have replaced it or cleared
                // it away.
                standIn(writable / name);
                write();
                EXPECT_EQ(EntriesUnder(elsewhere.Path()), before) << name;
                EXPECT_EQ(Read("a.json"), "new") << name;
                // symlink_status looks at the name itself. A link to a plain file would pass a
                // check that follows it.
                EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(writable / "a.json"))) << name;
                // Creating a link or a FIFO fails where the name is taken, so each run clears its
                // names. Removing an absent one does no harm.
                for (const char* left : {"a.json", "b.json", name.c_str()}) fs::remove(writable / left);
            }
        }
    }
}

TEST_F(Storage, AWriteAtOnceLeavesTheFoldersOtherNamesAsTheyAreAndGivesItsError) {
    namespace fs = std::filesystem;
    // Any folder may hold a name that a temporary file of a fixed name would take away.
    const Path file = folder.Path() / "picture.png";
    const Path other = folder.Write("picture.png.tmp", "the user's");
    EXPECT_FALSE(Files::WriteNow(file, "new"));
    EXPECT_EQ(Read("picture.png"), "new");
    // The gate makes the write fail as on a full disk, and a folder at the target's own name makes
    // the replacement fail. Each must come back as its own error.
    const std::pair<std::function<void()>, std::errc> failures[] = {
        {[] { Files::writeGate = [](const Path&) { return false; }; }, std::errc::no_space_on_device},
        {[&] { fs::create_directory(file); }, std::errc::is_a_directory},
    };
    for (const auto& [standIn, error] : failures) {
        fs::remove(file);
        standIn();
        EXPECT_EQ(Files::WriteNow(file, "newer"), error);
        Files::writeGate = {};
    }
    EXPECT_TRUE(fs::is_directory(file));
    EXPECT_EQ(Files::Read(other), "the user's");
    // No temporary file is left behind.
    EXPECT_EQ(std::ranges::count_if(
                  fs::directory_iterator(folder.Path()),
                  [](const auto& entry) { return entry.path().filename().native().starts_with("picture"); }),
              2);
}

TEST_F(Storage, AFolderAtADraftsNameFailsTheWriteAsAFullDiskWould) {
    namespace fs = std::filesystem;
    const Path writable = Files::WritableFolder();
    Files::Replace(writable / "a.json", "old");
    Tracked listener;
    std::vector<Path> reported;
    Files::onWriteFailed.Add(listener, [&](const Path& failed) { reported.push_back(failed); });
    // The name that the folder blocks, and the file that is reported for it. A blocked draft or
    // staged file is told as its target, while the marker is told under its own name.
    const std::pair<std::string, Path> cases[] = {
        {"a.json.tmp", writable / "a.json"}, {"a.json.next", writable / "a.json"}, {"commit", writable / "commit"}};
    for (const auto& [name, failing] : cases) {
        fs::create_directory(writable / name);
        // A write at once uses the ".tmp" draft. The other two names come into play only when a
        // batch of several files is committed.
        if (name.ends_with(".tmp")) {
            EXPECT_FALSE(Files::Replace(writable / "a.json", "new"));
        } else {
            services->BeginFrame();
            Files::BeginBatch();
            Files::Replace(writable / "a.json", "new");
            Files::Replace(writable / "b.json", "new");
            services->EndFrame();
        }
        // Exactly one report, although two files waited in the batch.
        EXPECT_THAT(reported, testing::ElementsAre(failing)) << name;
        // What waits in a batch reads as written, so the disk is read around it.
        std::string onDisk;
        std::ifstream(writable / "a.json") >> onDisk;
        EXPECT_EQ(onDisk, "old") << name;
        EXPECT_TRUE(fs::is_directory(writable / name)) << name;
        // The batch that waits is written once the folder is gone.
        fs::remove(writable / name);
        for (int frame = 0; frame < 60; ++frame) services->EndFrame();
        // The retry has put "new" in place by now, so the next case gets its old contents back.
        Files::Replace(writable / "a.json", "old");
        reported.clear();
    }
}

TEST_F(Storage, ARecoveryMovesOnlyTheStagedFilesAndLeavesLinksAndFoldersAsTheyAre) {
    namespace fs = std::filesystem;
    const TempFolder elsewhere;
    const Path outside = elsewhere.Write("outside", "outside");
    const Path writable = Files::WritableFolder();
    // Closed before the files are laid out, so that the next start is the one to find them.
    services.reset();
    folder.Write("a.json.next", "staged");
    // The marker says that the staging was complete, which is what allows the start to move the
    // staged files to their names.
    folder.Write("commit", "");
    fs::create_symlink(outside, writable / "link.json.next");
    fs::create_symlink(writable / "loop.next", writable / "loop.next");
    fs::create_directory(writable / "folder.json.next");
    Restart();
    EXPECT_EQ(Read("a.json"), "staged");
    // The status of the name itself is asked for, as following the looping link would fail.
    for (const char* left : {"link.json.next", "loop.next", "folder.json.next"}) {
        EXPECT_TRUE(fs::exists(fs::symlink_status(writable / left))) << left;
    }
    // The marker goes even though three names were passed over, so they do not hold up later
    // starts. Nothing was made at the names that they would have moved to.
    for (const char* absent : {"a.json.next", "commit", "link.json", "loop", "folder.json"}) {
        EXPECT_FALSE(fs::exists(fs::symlink_status(writable / absent))) << absent;
    }
    EXPECT_EQ(Files::Read(outside), "outside");
}

TEST_F(Storage, AListingOfTheShippedFolderPassesOverWhatCannotBeExamined) {
    namespace fs = std::filesystem;
    const TempFolder assets;
    // Copied while the fixture's Services is still open, because ShippedFolder is asked for the
    // present folder before the new one takes over.
    assets.Write("settings/build.json", *Files::Read(Files::ShippedFolder() / "settings/build.json"));
    assets.Write("styles/a.xml", "");
    assets.Write("styles/sub/b.xml", "");
    fs::create_symlink(assets.Path() / "styles/a.xml", assets.Path() / "styles/c.xml");
    fs::create_symlink("loop.xml", assets.Path() / "styles/loop.xml");
    fs::create_symlink("nowhere", assets.Path() / "styles/nowhere.xml");
    services.reset();
    services.emplace(Services::Options{folder.Path(), {}, assets.Path()});
    // A link to a plain file is listed like the file. The file in the subfolder, the link to
    // itself and the link to nowhere are not.
    EXPECT_THAT(ShippedFolder().List("styles"), testing::ElementsAre("styles/a.xml", "styles/c.xml"));
    EXPECT_THAT(ShippedFolder().List("none"), testing::IsEmpty());
}

TEST_F(Storage, TheConfigFileIsLaidOverTheBuildSettings) {
    for (const char* address : {"LeaderboardUrl", "StorePageUrl", "NetworkTimeUrl", "Server.Domain"}) {
        EXPECT_EQ(BuildSettings::GetString(address, "absent"), "") << "the shipped game contacts nobody";
    }
    // The overlay goes key by key: SubVer is replaced while its neighbour MainVer stays, and null
    // takes the whole Server object away, with the Port inside it.
    Restart(folder.Write("a.json", R"({"LeaderboardUrl": "u", "BuildConfiguration": {"SubVer": 9}, "Server": null})"));
    EXPECT_EQ(BuildSettings::GetString("LeaderboardUrl"), "u");
    EXPECT_EQ(BuildSettings::GetInt("BuildConfiguration.SubVer"), 9);
    EXPECT_TRUE(BuildSettings::Has("BuildConfiguration.MainVer"));
    EXPECT_FALSE(BuildSettings::Has("Server.Port"));

    // A file that is not an object and one that is missing both stop the start, and the message
    // names the file.
    for (const Path& bad : {folder.Write("b.json", "[]"), folder.Path() / "missing.json"}) {
        EXPECT_THAT([&] { Restart(bad); }, ThrowsMessage<std::runtime_error>(HasSubstr(bad.string())));
    }
    // On the second line two spaces, the eight characters of the quoted name and one more space
    // come first, so the 1 that stands where a colon belongs is at column 12.
    const Path broken = folder.Write("c.json", "{\"LeaderboardUrl\": \"u\",\n  \"Server\" 1}");
    EXPECT_THAT([&] { Restart(broken); },
                ThrowsMessage<std::runtime_error>(
                    testing::AllOf(HasSubstr(broken.string() + " is not valid JSON"), HasSubstr("line 2, column 12"))));
    // Well formed as JSON, but too large for a double, so it is refused rather than read as
    // infinity.
    const Path huge = folder.Write("d.json", R"({"Score": 1e999})");
    EXPECT_THAT([&] { Restart(huge); },
                ThrowsMessage<std::runtime_error>(huge.string() + " is not valid JSON: "
                                                                  "number overflow parsing '1e999'"));
}

TEST_F(Storage, ASettingOfTheWrongTypeGivesTheDefaultAndIsLoggedOnce) {
    folder.Write("settings.json", R"({"music_v": "loud", "fst": 2.5, "name": 3})");
    Restart();
    std::vector<std::string> lines;
    SetLogSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    EXPECT_EQ(StoredSettings::GetInt("music_v", 7), 7);
    EXPECT_EQ(StoredSettings::GetInt("music_v", 7), 7);
    // The 2.5 is not cut to 2: a real gives the caller's default where a whole number is asked
    // for.
    EXPECT_EQ(StoredSettings::GetInt("fst", 1), 1);
    // A whole number read as a real and a key that is absent are both ordinary, so neither adds a
    // line to the log.
    EXPECT_EQ(StoredSettings::GetFloat("name"), 3);
    EXPECT_EQ(StoredSettings::GetString("absent", "none"), "none");
    // The sink writes to a local vector, so it is taken out before that goes out of scope.
    SetLogSink({});
    EXPECT_THAT(lines, testing::ElementsAre(HasSubstr("\"music_v\" is a text, not a whole number"),
                                            HasSubstr("\"fst\" is a real, not a whole number")));
}

TEST_F(Storage, TheDeviceIdIsRandomAndOutlivesAWipeOfTheSettings) {
    const std::string id = DeviceId();
    // The id has a file of its own, so wiping the settings and starting again leaves it as it was.
    StoredSettings::DeleteAll();
    Restart();
    EXPECT_EQ(DeviceId(), id);
    Files::Delete(folder.Path() / "device-id");
    // With its file gone the next call gives a new id without a restart, so the old one is not
    // held in memory.
    EXPECT_NE(DeviceId(), id);
    // The fixed 4 and the digit from 8, 9, a or b are the version and variant marks of a random
    // UUID.
    EXPECT_THAT(NewGuid(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
}

}  // namespace
}  // namespace fc::platform

/*
 * Checks that the files replaced within one frame reach the disk together or not at all. A helper
 * opens a frame and puts two files and a setting into its batch. The tests then end that batch by
 * the end of the frame, by a kill, or by a refused write that is tried again. One test instead
 * lays out by hand what an interrupted commit leaves and expects the next start to finish it.
 */
#include <gtest/gtest.h>

#include <csignal>

#include "platform/services.h"
#include "platform/storage/files.h"
#include "platform/storage/stored_settings.h"
#include "support/temp_folder.h"

namespace fc::platform {
namespace {

class FileBatchTest : public testing::Test {
protected:
    // Only the folder is resolved, as canonical fails on a name that does not exist yet.
    Path File(const char* name) const { return std::filesystem::canonical(folder.Path()) / name; }

    void WriteBatch(Services& services) const {
        services.BeginFrame();
        Files::BeginBatch();
        Files::Replace(File("coin"), "paid");
        Files::Replace(File("goods"), "given");
        StoredSettings::SetInt("count", 1);
    }

    TempFolder folder;
};

TEST_F(FileBatchTest, ReadsBackAtOnceAndLandsAtTheEndOfTheFrame) {
    Services services({folder.Path()});
    WriteBatch(services);
    EXPECT_EQ(Files::Read(File("coin")), "paid");
    EXPECT_FALSE(std::filesystem::exists(File("coin")));

    services.EndFrame();
    for (const char* name : {"coin", "goods", "settings.json"}) EXPECT_TRUE(std::filesystem::exists(File(name)));
}

TEST_F(FileBatchTest, AKillBeforeTheCommitLeavesNoneOfIt) {
    folder.Write("coin", "unpaid");
    const auto dieInBatch = [&] {
        Services services({folder.Path()});
        WriteBatch(services);
        StoredSettings::Flush();
        raise(SIGKILL);
    };
    // The statement runs in a child process, so the test outlives the kill. SIGKILL lets no
    // destructor run there, so the batch gets no orderly close.
    EXPECT_EXIT(dieInBatch(), testing::KilledBySignal(SIGKILL), "");

    const Services services({folder.Path()});
    EXPECT_EQ(Files::Read(File("coin")), "unpaid");
    EXPECT_FALSE(Files::Exists(File("goods")) || Files::Exists(File("goods.next")));
    EXPECT_FALSE(StoredSettings::HasKey("count"));
}

TEST_F(FileBatchTest, AKillDuringTheCommitIsCompletedAtTheNextStart) {
    folder.Write("coin", "paid");
    folder.Write("goods.next", "given");
    folder.Write("commit", "");

    const Services services({folder.Path()});
    EXPECT_EQ(Files::Read(File("goods")), "given");
    EXPECT_FALSE(Files::Exists(File("commit")));
}

TEST_F(FileBatchTest, OneFailedWriteHoldsBackTheRestUntilARetryOrTheClose) {
    const auto failOnce = [&](Services& services) {
        // Only "goods" is refused, yet "coin" must stay away too.
        Files::writeGate = [](const Path& file) { return file.filename() != "goods"; };
        WriteBatch(services);
        services.EndFrame();
        Files::writeGate = {};
        for (const char* name : {"coin", "coin.next", "goods"}) EXPECT_FALSE(std::filesystem::exists(File(name)));
    };
    {
        Services services({folder.Path()});
        failOnce(services);
        for (int frame = 0; frame < 60; ++frame) services.EndFrame();
        // remove gives true only for a file that was there, so this both checks the retry and
        // clears the way for the second failure, which the close must mend.
        for (const char* name : {"coin", "goods"}) EXPECT_TRUE(std::filesystem::remove(File(name)));
        failOnce(services);
    }
    EXPECT_EQ(Files::Read(File("coin")), "paid");
    EXPECT_EQ(Files::Read(File("goods")), "given");
}

}  // namespace
}  // namespace fc::platform

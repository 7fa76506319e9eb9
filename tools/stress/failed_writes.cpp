// At each write of a short game the playing process is copied. The write fails in the copy, which then plays on or
// quits; the first process takes its folder back and goes on as if nothing had happened.
#include <fmt/core.h>

#include "bot/bot.h"
#include "engine/base/strings.h"
#include "game/clock/time_controller.h"
#include "game/game_controller.h"
#include "platform/services.h"
#include "platform/storage/files.h"
#include "stress/process.h"
#include "stress/snapshot.h"
#include "stress/stress.h"
#include "support/temp_folder.h"
#include "tables/table_store.h"

namespace fc::stress {
namespace {

using platform::Files;

constexpr std::string_view kTip = "UIRoot/TipsWindow/textTips";
constexpr std::string_view kTipConfirm = "UIRoot/TipsWindow/Buttons/btnConfirm";
constexpr std::string_view kNotice = "无法写入存档文件";
constexpr int kFramesToCatchUp = 60;
constexpr int kMostFrames = 9000;
/// One copy in so many quits at once.
constexpr int kCopiesPerQuit = 4;

/// Unwinds the bot. It is no `std::exception`, so nothing on the way takes it for a fault.
struct WriteHasFailed {};

void Require(bool holds, const std::string& otherwise) {
    if (!holds) throw std::runtime_error(otherwise);
}

/// Every progress table that is loaded, in the spelling that the game writes.
Snapshot ProgressTables() {
    const TempFolder scratch;
    for (const TableFile* table : TableStore::AllTables()) {
        if (table->kind == TableKind::Progress) table->SaveTo(scratch.Path() / table->userName);
    }
    return Snapshot::Of(scratch.Path());
}

class Trial {
public:
    Trial(const Options& options, int stride) : folder(options.dataDir), driver(options), stride(stride) {}

    /// Plays from an empty folder to the free workshop.
    void Run();

private:
    bool AdmitWrite(const platform::Path& file);
    void CheckAftermath();
    void PlayOn();
    void QuitAtOnce();
    void RequireDiskUpToDate() const;

    std::filesystem::path folder;
    Driver driver;
    int stride;
    int writes = 0;
    int writesInStride = 0;
    bool wasRestarting = false;
    int copies = 0;
    int failures = 0;

    // In a copy.
    platform::Path failedFile;
    Snapshot beforeFailure;
    bool wasRetried = false;
};

void Trial::Run() {
    Files::writeGate = [this](const platform::Path& file) { return AdmitWrite(file); };
    try {
        Require(bot::Bot(driver).GetCalendarMoving(), "the short game stalls with no failure");
    } catch (const WriteHasFailed&) {
        ExitAfter(fmt::format("write {}, of {}", writes, failedFile.filename().string()), [this] { CheckAftermath(); });
    }
    Files::writeGate = {};
    fmt::print("{} of {} writes failed in turn\n", copies, writes);
    Require(failures == 0, fmt::format("{} of them did harm", failures));
}

bool Trial::AdmitWrite(const platform::Path& file) {
    wasRetried = wasRetried || file == failedFile;
    if (!failedFile.empty()) return true;
    ++writes;
    // A restart writes as its old scene goes, before the new one has the tables, and a stride would mostly miss that
    // moment: so the count starts afresh at each restart.
    const bool isRestarting = Tutorial::IsRestartGreeting() && !GameController::gameStart;
    if (isRestarting && !wasRestarting) writesInStride = 0;
    wasRestarting = isRestarting;
    if (writesInStride++ % stride != 0) return true;
    ++copies;
    beforeFailure = Snapshot::Of(folder);
    if (const std::optional<int> status = ForkAndWait()) {
        failures += *status != 0;
        beforeFailure.Restore(folder);
        return true;
    }
    failedFile = file;
    driver.afterFrame = [] { throw WriteHasFailed(); };
    return false;
}

void Trial::CheckAftermath() {
    driver.afterFrame = {};
    std::erase_if(beforeFailure.files, [](const auto& file) { return file.first.ends_with(Files::kStagedExtension); });
    const std::string changed = Snapshot::Of(folder).DifferencesFrom(beforeFailure);
    Require(changed.empty(), "the old save did not survive:" + changed);
    copies % kCopiesPerQuit == 0 ? QuitAtOnce() : PlayOn();
    RequireNoFault(driver);
}

void Trial::QuitAtOnce() {
    const GuidState tutorial = Tutorial::State();
    driver.Quit();

    // The first process still holds the folder's lock.
    const TempFolder copy;
    Snapshot::Of(folder).Restore(copy.Path());
    const platform::Services reopened({copy.Path()});
    TableStore::SetRootPath();
    const Snapshot held = ProgressTables();
    for (TableFile* table : TableStore::AllTables()) {
        if (table->IsLoaded()) table->Load(table->UserDataRoot());
    }
    const std::string stale =
        ProgressTables().DifferencesFrom(held) + (Tutorial::State() == tutorial ? "" : " settings");
    Require(stale.empty(), "the quit did not catch up:" + stale);
}

void Trial::PlayOn() {
    // Until the tables are in there is no game to lose, and nobody is told.
    const int noticesDue = TableStore::ConfigPlayerInfoMgr.IsLoaded() ? 1 : 0;
    int frames = 0;
    int notices = 0;
    bool wasInReach = false;
    driver.afterFrame = [&] {
        if (++frames == kFramesToCatchUp) RequireDiskUpToDate();
        const bool isInReach = driver.IsShowing(kTip) && Contains(driver.TextOf(kTip), kNotice) &&
                               (wasInReach || driver.CanTap(kTipConfirm));
        notices += isInReach && !wasInReach;
        wasInReach = isInReach;
    };

    bot::Bot bot(driver);
    const std::string date = TimeController::instance->DateText();
    const auto hasPlayedOn = [&] {
        return frames > kFramesToCatchUp && notices >= noticesDue && !wasInReach &&
               (noticesDue == 0 || TimeController::instance->DateText() != date);
    };
    const auto isOver = [&] { return hasPlayedOn() || frames > kMostFrames; };
    bot::Outcome outcome = bot.PlayUntil(isOver);
    // A new cycle or a restart after bankruptcy ends the bot's game, but play goes on in the new one.
    while (outcome != bot::Outcome::Stalled && !isOver()) outcome = bot.PlayUntil(isOver);
    const bool isStalled = outcome == bot::Outcome::Stalled;
    Require(!isStalled, "play does not go on; in reach:\n" + bot.DescribeScreen());
    Require(notices == noticesDue, fmt::format("the player was told {} times", notices));
}

void Trial::RequireDiskUpToDate() const {
    const Snapshot disk = Snapshot::Of(folder);
    Require(wasRetried, "the write was not tried again");
    for (const auto& [name, bytes] : disk.files) Require(Files::Read(folder / name) == bytes, name + " is behind");
}

}  // namespace

void FailEachWrite(const Options& options, const Request& request) { Trial(options, request.writeStride).Run(); }

}  // namespace fc::stress

// At a random moment the playing process is copied. The copy is killed within that frame, while the first process
// finishes the frame and so learns what the folder and the game would have held. Play then goes on from the wreck.
#include <fmt/core.h>
#include <sys/wait.h>

#include <algorithm>
#include <csignal>

#include "bot/bot.h"
#include "game/game_controller.h"
#include "platform/services.h"
#include "platform/storage/files.h"
#include "stress/holdings.h"
#include "stress/monkey.h"
#include "stress/process.h"
#include "stress/snapshot.h"
#include "stress/stress.h"

namespace fc::stress {
namespace {

using platform::Files;

/// Most frames write nothing and few hand anything over, so two kills in three wait for such a one.
enum class Aim { AnyFrame, Write, WriteOfGoods, Count };

constexpr int kLongestLifeFrames = 4000;
/// The fuse is lit at one of the frame's writes, and lasts about as long as one write and the renames that may follow.
constexpr int kLongestFuseMicroseconds = 80;
constexpr int kKillsPerRename = 2;
constexpr int kUsualWrites = 4;
/// The frame that loads the tables writes them all.
constexpr int kWritesOfLoading = 48;
/// A restart is over in a few frames that write, so one in so many of them is fatal whatever the aim.
constexpr int kRestartWritesPerKill = 3;
constexpr int kLongestBout = 30;

/// Unwinds the players. It is no `std::exception`, so nothing on the way takes it for a fault.
struct LifeIsOver {};

struct Moment {
    Snapshot folder;
    std::optional<Holdings> holdings;
};

/// One run of the game, from its start to its kill.
class Life {
public:
    /// `inherited` is what the game must hold once it has taken up the save.
    Life(const Options& options, std::optional<Holdings> inherited)
        : folder(options.dataDir), dice(*options.seed), driver(options), holdings(std::move(inherited)) {
        driver.afterFrame = [this] { AfterFrame(); };
        Files::writeGate = [this](const platform::Path&) {
            if (IsWriteFatal()) Strike();
            if (isVictim && writesUntilFuse-- == 0) DieIn(fuse);
            return true;
        };
    }
    ~Life() { Files::writeGate = {}; }

    void PlayUntilKilled();
    /// Checks that the save loads and holds what it should, and plays no further.
    void OnlyInherit();

    /// What the kill left, and the frame ends around it.
    Snapshot wreck;
    Moment before;
    Moment after;
    std::string stage;

private:
    void AfterFrame();
    void Observe();
    bool CanStrike() const { return isMortal && !hasStruck && driver.IsRunning(); }
    bool IsWriteFatal();
    void Strike();

    std::filesystem::path folder;
    RandomSource dice;
    Driver driver;
    /// At the last frame end.
    std::optional<Holdings> holdings;
    bool hasInherited = false;

    Aim aim = static_cast<Aim>(dice.Range(0, static_cast<int>(Aim::Count)));
    int framesLeft = dice.Range(0, dice.Range(1, kLongestLifeFrames));
    int favouriteTopic = dice.Range(0, std::numeric_limits<int>::max());
    bool isMortal = true;
    bool hasFrameWritten = false;
    bool hasStruck = false;
    bool isVictim = false;
    int writesUntilFuse = 0;
    std::chrono::microseconds fuse{dice.Range(0, kLongestFuseMicroseconds)};
};

void Life::PlayUntilKilled() try {
    Monkey monkey(driver, dice.Next());
    bot::Bot bot(driver);
    while (true) {
        int turns = dice.Range(0, kLongestBout);
        bot.PlayUntil([&] { return turns-- == 0; });
        for (int actions = dice.Range(0, kLongestBout); actions > 0 && driver.IsRunning(); --actions) monkey.Act();
    }
} catch (const LifeIsOver&) {
}

void Life::OnlyInherit() {
    isMortal = false;
    if (bot::Bot(driver).PlayUntil([&] { return hasInherited; }) == bot::Outcome::Stalled) {
        throw std::runtime_error("the save is never taken up");
    }
}

void Life::AfterFrame() {
    if (isVictim) raise(SIGKILL);
    RequireNoFault(driver);
    Observe();
    if (hasStruck) {
        after = {Snapshot::Of(folder), holdings};
        throw LifeIsOver();
    }
    hasFrameWritten = false;
    if (--framesLeft > 0 || !CanStrike()) return;
    const bool hasWaitedLongEnough = framesLeft < -kLongestLifeFrames;
    if (aim != Aim::AnyFrame && !hasWaitedLongEnough) return;
    Strike();
    if (isVictim) DieIn(fuse);
}

void Life::Observe() {
    std::optional<Holdings> now = Holdings::Now();
    if (!now) {
        // The title is back, after a quit or a restart.
        hasInherited = false;
        return;
    }
    if (!std::exchange(hasInherited, true) && holdings && holdings != now) {
        throw std::runtime_error("the save did not bring back what the game held:" + holdings->DifferencesFrom(*now));
    }
    holdings = std::move(now);
}

bool Life::IsWriteFatal() {
    if (std::exchange(hasFrameWritten, true) || !CanStrike()) return false;
    if (Tutorial::IsRestartGreeting() && dice.Range(0, kRestartWritesPerKill) == 0) return true;
    if (framesLeft > 0) return false;
    if (aim != Aim::WriteOfGoods) return true;
    const std::optional<Holdings> now = Holdings::Now();
    if (!now || !holdings || now->goods == holdings->goods) return false;

    // The wallet changes so often that it would hide the rest, so one topic has the first claim.
    const auto topic = std::next(now->goods.begin(), favouriteTopic % std::ssize(now->goods));
    return framesLeft < -kLongestLifeFrames / 2 || std::ranges::count(holdings->goods, *topic) == 0;
}

void Life::Strike() {
    hasStruck = true;
    before = {Snapshot::Of(folder), holdings};
    stage = Tutorial::IsRestartGreeting() ? "restart"
            : !GameController::gameStart  ? "opening"
            : !Tutorial::IsAccomplished() ? "tutorial"
                                          : "workshop";
    writesUntilFuse = dice.Range(0, GameController::gameStart ? kUsualWrites : kWritesOfLoading);
    const std::optional<int> status = ForkAndWait();
    isVictim = !status;
    if (isVictim && dice.Range(0, kKillsPerRename) == 0) DieAtRenameIn(folder);
    if (isVictim) return;
    if (!WIFSIGNALED(*status) || WTERMSIG(*status) != SIGKILL) std::abort();
    wreck = Snapshot::Of(folder);
    before.folder.Restore(folder);
}

/// The folder as the next start finds it.
Snapshot Recover(const Snapshot& wreck, const std::filesystem::path& folder) {
    wreck.Restore(folder);
    const platform::Services opening({folder});
    Snapshot recovered = Snapshot::Of(folder);
    std::erase_if(recovered.files, [](const auto& file) { return file.first.ends_with(".tmp"); });
    return recovered;
}

void RequireNothingSetAside(const Snapshot& folder) {
    for (const auto& [name, bytes] : folder.files) {
        if (name.find(".damaged") != std::string::npos) throw std::runtime_error("a file did not load: " + name);
    }
}

}  // namespace

void KillAgainAndAgain(const Options& options, const Request& request) {
    RandomSource seeds(*options.seed);
    std::optional<Holdings> held;
    std::map<std::string, int> tally;
    for (int kill = 0; kill < request.kills; ++kill) {
        Options ofLife = options;
        ofLife.seed = seeds.Next();
        auto life = std::make_unique<Life>(ofLife, held);
        life->PlayUntilKilled();
        const auto [wreck, before, after] = std::tuple(life->wreck, life->before, life->after);
        ++tally[life->stage];
        life.reset();

        // Whichever side this kill fell on, one a moment later would have left the frame's end.
        Life(ofLife, after.holdings).OnlyInherit();

        const Snapshot recovered = Recover(wreck, options.dataDir);
        recovered.Restore(options.dataDir);
        if (recovered != before.folder && recovered != after.folder) {
            throw std::runtime_error(fmt::format("the kill left a mixture; new:{}; old:{}",
                                                 recovered.DifferencesFrom(before.folder),
                                                 recovered.DifferencesFrom(after.folder)));
        }
        RequireNothingSetAside(recovered);
        tally["mid-write"] += wreck != recovered;
        tally["mid-commit"] += wreck.files.contains(std::string(Files::kCommitMarker));
        // A frame that wrote nothing must be held to its end: whatever it gave should have been written.
        held = recovered == after.folder ? after.holdings : before.holdings;
        if (!request.fileToLose.empty()) std::filesystem::remove(options.dataDir / request.fileToLose);
    }
    Life(options, held).OnlyInherit();
    RequireNothingSetAside(Snapshot::Of(options.dataDir));

    fmt::print("{} kills", request.kills);
    for (const auto& [what, count] : tally) fmt::print(", {} {}", count, what);
    fmt::print("\n");
}

}  // namespace fc::stress

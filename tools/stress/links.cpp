// A game is started once, so that its folder holds every stored file. Then each of them, and each name that play
// stages a write under, is replaced in turn by a link to itself, a link to nowhere, a link to a folder outside, a
// folder, a FIFO with or without a writer, a link to a device that never ends, a file that claims 4 GiB, a link to a
// file of the system that calls itself empty and never ends, or a link to a good copy outside, and the game is started
// on that and played a little, in a process of its own each time.
#include <fmt/core.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "bot/bot.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "game/game_controller.h"
#include "platform/storage/descriptor.h"
#include "platform/storage/files.h"
#include "platform/storage/stored_settings.h"
#include "stress/process.h"
#include "stress/snapshot.h"
#include "stress/stress.h"
#include "support/temp_folder.h"
#include "tables/table_store.h"

namespace fc::stress {
namespace {

namespace fs = std::filesystem;
using platform::Files;

enum class Planting {
    Loop,
    LinkToNowhere,
    LinkToFolder,
    Folder,
    Fifo,
    /// Open for writing in the case's own process, which never writes: a read that waits for the end waits for good.
    HeldFifo,
    LinkToEndless,
    /// A plain file that claims 4 GiB and holds none of it, as `truncate` makes.
    SparseFile,
    /// A link to a file of the system that says it is plain and empty, yet never ends.
    LinkToPagemap,
    /// The only planting that can be read: a link to a file outside that holds what the folder held under that name.
    /// It stays the last, since the cases count up to it.
    LinkToCopy,
};
constexpr int kPlantings = static_cast<int>(Planting::LinkToCopy) + 1;

constexpr std::string_view kSettings = "settings.json";
/// Reads without end, and so without bound on the memory that it fills.
constexpr std::string_view kEndless = "/dev/zero";
/// Its size is 0, so only a bound on what comes while it is read stops the read.
constexpr std::string_view kPagemap = "/proc/self/pagemap";
/// Far past `Files::kLargestStoredFile`, and more than the memory of many a machine: only a look at the size refuses it
/// in time. It takes no room on the disk.
constexpr off_t kSparseSize = off_t{4} << 30;
constexpr std::string_view kDeviceId = "device-id";
/// Of the settings: the player's id, which a first start makes from the device's id.
constexpr std::string_view kPlayerIdKey = "PlayerId";
// In play a table or the settings are written in a frame, and so in a batch: each file is staged beside its place
// under `Files::kStagedExtension`, and `Files::kCommitMarker` says that all are whole. Only a write between frames,
// such as the settings' last at the close, drafts under ".tmp"; the storage tests plant there.
constexpr std::string_view kTip = "UIRoot/TipsWindow/textTips";
constexpr std::string_view kSetAsideNotice = "存档文件无法读取";
constexpr std::string_view kFailedWriteNotice = "无法写入存档文件";

/// From the title to the workshop takes about 15 seconds of the game's.
constexpr int kMostFramesToWorkshop = 150 * 30;
constexpr int kTurnsOfPlay = 6;
/// A planting at a write waits for the game to write that file.
constexpr int kMostFramesToMeet = 300 * 30;
/// A notice waits while a window is open, and the tutorial opens one after another.
constexpr int kMostFramesToTell = 60 * 30;
/// A case that takes longer than this has hung, even under the sanitizers, where one takes a second or two.
constexpr unsigned kMostSecondsACase = 60;
/// The longest that the game may take to refuse a planting that only a bound on the read refuses, from the start of
/// the step that meets it, the game's start or a frame. That takes some milliseconds, and some hundredths of a second
/// under the sanitizers; a read to the end takes seconds and then all the memory.
constexpr std::chrono::duration<double> kMostSecondsToRefuse{1};

std::string Describe(Planting planting) {
    switch (planting) {
        case Planting::Loop: return "a link to itself";
        case Planting::LinkToNowhere: return "a link to nowhere";
        case Planting::LinkToFolder: return "a link to a folder outside";
        case Planting::Folder: return "a folder";
        case Planting::Fifo: return "a FIFO";
        case Planting::HeldFifo: return "a FIFO held open by a writer";
        case Planting::LinkToEndless: return fmt::format("a link to {}", kEndless);
        case Planting::SparseFile: return "a sparse file of 4 GiB";
        case Planting::LinkToPagemap: return fmt::format("a link to {}", kPagemap);
        case Planting::LinkToCopy: return "a link to a copy outside";
    }
    return "";
}

void Require(bool holds, const std::string& otherwise) {
    if (!holds) throw std::runtime_error(otherwise);
}

/// Whether a read gives the file or finds none, as against one that cannot be read.
bool IsReadable(Planting planting) { return planting == Planting::LinkToNowhere || planting == Planting::LinkToCopy; }

/// Whether only a bound on its read refuses the planting, since it is, or claims to be, a plain file.
bool IsBoundless(Planting planting) { return planting == Planting::SparseFile || planting == Planting::LinkToPagemap; }

std::string ReadWhole(const fs::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file).rdbuf();
    return std::move(bytes).str();
}

/// A first start has no player's id, and makes one from the device's: so that the start reads `device-id`, a case
/// there takes the id out of the settings.
void ForgetPlayerId(const fs::path& folder) {
    const fs::path file = folder / kSettings;
    if (!fs::is_regular_file(file)) return;
    nlohmann::ordered_json settings = nlohmann::ordered_json::parse(ReadWhole(file));
    settings.erase(kPlayerIdKey);
    std::ofstream(file, std::ios::binary) << settings.dump();
}

/// Whether the name is that of a table of the player's progress, which the start reads. Each other table it writes
/// afresh from the shipped one, whatever stands in its place.
bool IsProgress(const std::string& name) {
    return std::ranges::any_of(TableStore::AllTables(), [&](const TableFile* table) {
        return table->userName == name && table->kind == TableKind::Progress;
    });
}

bool IsSetAside(const fs::path& folder) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (entry.path().filename().native().find(".damaged") != std::string::npos) return true;
    }
    return false;
}

/// A name in the folder, and whether to plant there before the start or just before the game next writes the file that
/// it is the draft of. A draft planted before the start must first pass the start's recovery of a killed game's batch;
/// one planted as the game writes meets that very write.
struct Place {
    std::string name;
    /// The file of which this is a draft, or the marker itself; empty for a stored file.
    std::string drafted;
    bool isAtWrite = false;

    std::string Describe() const { return isAtWrite ? name + " at a write" : name; }
};

/// Where one case is played: the game's folder and, beside it, what the links point at.
class Room {
public:
    /// With the copy that a link may point at: what the folder held under the name planted at.
    explicit Room(const std::string& copy) : copy(copy), root(fs::canonical(folder.Path())) {
        fs::create_directory(Data());
        fs::create_directories(Outside() / "folder");
        std::ofstream(Outside() / "folder/kept") << "kept";
        std::ofstream(Outside() / "copy", std::ios::binary) << copy;
    }

    fs::path Data() const { return root / "data"; }
    fs::path Outside() const { return root / "outside"; }
    /// Written by the case's process, read by the one that waits for it.
    fs::path Outcome() const { return root / "outcome"; }
    const std::string& Copy() const { return copy; }

    /// Gives the writer of a FIFO held open, which is to stay open for as long as the case is played.
    std::unique_ptr<platform::Descriptor> Plant(Planting planting, const std::string& name) const {
        const fs::path place = Data() / name;
        fs::remove(place);
        switch (planting) {
            case Planting::Loop: fs::create_symlink(name, place); break;
            case Planting::LinkToNowhere: fs::create_symlink(Outside() / "elsewhere.json", place); break;
            case Planting::LinkToFolder: fs::create_directory_symlink(Outside() / "folder", place); break;
            case Planting::Folder:
                // With a file in it, so that it cannot be taken away as an empty folder.
                fs::create_directory(place);
                std::ofstream(place / "kept") << "kept";
                break;
            case Planting::Fifo:
            case Planting::HeldFifo: {
                const bool isMade = mkfifo(place.c_str(), S_IRUSR | S_IWUSR) == 0;
                Require(isMade, "no FIFO: " + platform::LastError().message());
                if (planting == Planting::Fifo) break;
                // Opened for reading too, so that the opening never waits for a reader.
                auto writer = std::make_unique<platform::Descriptor>(place, O_RDWR);
                Require(static_cast<bool>(*writer), "the FIFO cannot be held: " + platform::LastError().message());
                return writer;
            }
            case Planting::LinkToEndless: fs::create_symlink(kEndless, place); break;
            case Planting::SparseFile: {
                // It goes with the room, at the case's end, wherever the game has moved it within the folder.
                const platform::Descriptor file(place, O_WRONLY | O_CREAT | O_EXCL);
                const bool isMade = file && ftruncate(file.Number(), kSparseSize) == 0;
                Require(isMade, "no sparse file: " + platform::LastError().message());
                break;
            }
            case Planting::LinkToPagemap: {
                // Without it the link would lead nowhere, and the case would fail for a reason that is not the game's.
                std::error_code unknown;
                Require(fs::exists(kPagemap, unknown), fmt::format("this system has no {}", kPagemap));
                fs::create_symlink(kPagemap, place);
                break;
            }
            case Planting::LinkToCopy: fs::create_symlink(Outside() / "copy", place); break;
        }
        return nullptr;
    }

private:
    std::string copy;
    TempFolder folder;
    fs::path root;
};

/// One start on one planting, and a little play.
class Case {
public:
    Case(const Options& options, const Room& room, Place place, Planting planting)
        : options(options), room(room), place(std::move(place)), planting(planting) {
        this->options.dataDir = room.Data();
    }

    /// The log's sink points at the case.
    ~Case() {
        SetLogSink([](LogLevel, std::string_view) {});
    }

    /// Gives what the game did about it; throws at what is wrong.
    std::string Run();

private:
    using Clock = std::chrono::steady_clock;

    std::string Refused(const std::string& line) const;
    void RequireDue(const std::string& outcome) const;
    void RequireDeviceId() const;
    void RequireQuickRefusal() const;
    void NoteRefusal(std::string_view line);
    void PlayOn(Driver& driver);
    std::string Awaited() const;
    void WatchForWrite();
    void AfterFrame(Driver& driver);

    Options options;
    const Room& room;
    Place place;
    Planting planting;
    /// Of a FIFO held open, closed as the case ends.
    std::unique_ptr<platform::Descriptor> writer;
    Tracked watcher;
    int frames = 0;
    Clock::time_point stepBegun;
    /// From the start of the step to the game's first word on the planting: a line of the log that names it, or the
    /// refusal of the start.
    std::optional<Clock::duration> refusalTook;
    /// As the game first made it. A restart wipes the settings, and it is not made again until the next start.
    std::string playerId;
    /// Whether the write awaited has come. The start reads every stored file.
    bool isMet = Awaited().empty();
    bool hasReachedWorkshop = false;
    bool isWatchingWrites = true;
    bool isWriteNoticeDue = false;
    bool wasToldOfFailedWrite = false;
    bool wasToldOfSetAside = false;
};

std::string Case::Run() {
    const Snapshot before = Snapshot::Of(room.Outside());
    const auto requireOutsideUntouched = [&] {
        const std::string changed = Snapshot::Of(room.Outside()).DifferencesFrom(before);
        Require(changed.empty(), "written outside the folder:" + changed);
    };
    if (!Awaited().empty()) WatchForWrite();
    if (place.name == kDeviceId) ForgetPlayerId(options.dataDir);
    if (!place.isAtWrite) writer = room.Plant(planting, place.name);

    SetLogSink([this](LogLevel, std::string_view line) { NoteRefusal(line); });
    std::optional<Driver> driver;
    stepBegun = Clock::now();
    try {
        driver.emplace(options);
    } catch (const std::exception& refusal) {
        NoteRefusal(refusal.what());
        requireOutsideUntouched();
        RequireQuickRefusal();
        return Refused(refusal.what());
    }
    PlayOn(*driver);
    requireOutsideUntouched();
    RequireQuickRefusal();
    const bool isSetAside = IsSetAside(options.dataDir);
    Require(!isSetAside || wasToldOfSetAside, "the file was set aside, and the player was not told");
    // A stored file that the game has written is a plain file again: the write took the planting's place.
    std::error_code error;
    const bool isWritten =
        place.drafted.empty() ? fs::symlink_status(options.dataDir / place.name, error).type() == fs::file_type::regular
                              : isMet;
    const std::string outcome = isSetAside             ? "set aside"
                                : wasToldOfFailedWrite ? "told of a failed write"
                                : isWritten            ? "played on"
                                                       : "played on, never written";
    RequireDue(outcome);
    if (place.name == kDeviceId) RequireDeviceId();
    return outcome;
}

/// At a stored name, a table of progress that cannot be read is set aside with the tip, and the settings are refused
/// (see `Refused`) or played on. One that can be read, or is missing, is played on; the game reads the copy through the
/// link, but its write takes the link's place.
void Case::RequireDue(const std::string& outcome) const {
    if (!place.drafted.empty()) return;
    const bool isPlayedOn = outcome.starts_with("played on");
    if (IsReadable(planting)) {
        Require(isPlayedOn, "what can be read is " + outcome);
        // Even when it writes the copy's own bytes, the write must take the link's place.
        const bool isThroughLink = planting == Planting::LinkToCopy && isMet && outcome != "played on";
        Require(!isThroughLink, "the copy outside was written through the link");
    } else if (place.name == kSettings) {
        Require(isPlayedOn, "the settings are neither refused nor played on but " + outcome);
        // Too large to be the game's own, so no first start either.
        Require(!IsBoundless(planting), "the settings are " + outcome + ", not refused");
    } else if (IsProgress(place.name)) {
        Require(outcome == "set aside", "a table of progress that cannot be read is " + outcome + ", not set aside");
    }
}

/// The start has no player's id in the settings (see `ForgetPlayerId`), and so makes one from the device's id: that of
/// the file when it can be read, and otherwise a new one, which takes the file's place when it can.
void Case::RequireDeviceId() const {
    Require(!playerId.empty(), "the player has no id");
    const bool isOld = playerId.starts_with(Trim(room.Copy()));
    if (planting == Planting::LinkToCopy) {
        Require(isOld, "the device's id that can be read is not kept");
        return;
    }
    Require(!isOld, "the device's id that cannot be read is kept");
    const std::optional<std::string> written = Files::Read(options.dataDir / kDeviceId);
    Require(!written || playerId.starts_with(Trim(*written)), "the player's id is not made of the device's new one");
}

/// A read that went on to the end would hold the step that reads the file for seconds. The other tables are written
/// afresh unread, and a draft is not read at all: the start moves or drops what a killed game staged, and a write
/// takes its place.
void Case::RequireQuickRefusal() const {
    if (!IsBoundless(planting)) return;
    const bool isRead = place.name == kSettings || place.name == kDeviceId || IsProgress(place.name);
    Require(refusalTook || !isRead, "the game says nothing of the file");
    const std::chrono::duration<double> took = refusalTook.value_or(Clock::duration());
    Require(took <= kMostSecondsToRefuse, fmt::format("the file is refused only after {:.2f} s", took.count()));
}

/// The game's first word on a file that it cannot read is its refusal.
void Case::NoteRefusal(std::string_view line) {
    // The game shows a path escaped, which a folder's odd name would change.
    const std::string file = Escaped((options.dataDir / place.name).native());
    if (!refusalTook && Contains(line, file)) refusalTook = Clock::now() - stepBegun;
}

/// Without the settings there is no telling whether this is a first start, and guessing could wipe a save: of all the
/// stored files only they may keep the game from starting, and then with one line that says which file is to blame.
std::string Case::Refused(const std::string& line) const {
    Require(place.name == kSettings && !IsReadable(planting), "the start is refused: " + line);
    const bool isClear = !Contains(line, "\n") && !Contains(line, "filesystem error") && !Contains(line, "std::") &&
                         Contains(line, place.name);
    Require(isClear, "the start is refused with no clear line: " + line);
    return "refused";
}

void Case::PlayOn(Driver& driver) {
    Files::onWriteFailed.Add(watcher, [this](const platform::Path&) {
        // Until the workshop is first in sight, a failed write may be tried again without a word. Later, even one as a
        // restart reloads the scene, the player must hear of.
        isWriteNoticeDue = isWriteNoticeDue || (isWatchingWrites && hasReachedWorkshop);
    });
    driver.beforeFrame = [this] { stepBegun = Clock::now(); };
    driver.afterFrame = [&] { AfterFrame(driver); };
    bot::Bot bot(driver);
    const auto inReach = [&] {
        std::string screen = bot.DescribeScreen();
        std::ranges::replace(screen, '\n', ' ');
        return "; in reach: " + screen;
    };
    // A restart after bankruptcy or a new cycle ends the bot's game, but play goes on in the next.
    const auto play = [&](const std::function<bool()>& isDone) {
        const auto isOver = [&] { return !driver.IsRunning() || isDone(); };
        bot::Outcome outcome = bot::Outcome::Playing;
        while (outcome != bot::Outcome::Stalled && !isOver()) outcome = bot.PlayUntil(isOver);
        RequireNoFault(driver);
        Require(driver.IsRunning(), "the game has quit by itself");
        Require(outcome != bot::Outcome::Stalled, "play does not go on" + inReach());
    };

    play([&] { return GameController::gameStart || frames > kMostFramesToWorkshop; });
    Require(GameController::gameStart, "the workshop never comes" + inReach());
    const int lastFrameToMeet = frames + kMostFramesToMeet;
    play([&] { return isMet || frames > lastFrameToMeet; });
    int turns = kTurnsOfPlay;
    play([&] { return turns-- <= 0; });
    const int lastFrame = frames + kMostFramesToTell;
    play([&] { return !isWriteNoticeDue || wasToldOfFailedWrite || frames > lastFrame; });
    Require(!isWriteNoticeDue || wasToldOfFailedWrite, "a write failed, and the player was not told");

    isWatchingWrites = false;
    driver.beforeFrame = {};
    driver.afterFrame = {};
    driver.Quit();
    RequireNoFault(driver);
}

/// The file whose write play goes on to: that of the draft, or a stored one that links to a copy, since the write
/// must take the link's place and leave the copy as it is.
std::string Case::Awaited() const {
    return place.drafted.empty() && planting == Planting::LinkToCopy ? place.name : place.drafted;
}

void Case::WatchForWrite() {
    // The gate is asked just before the file, or its draft, is written. The run's end takes it away.
    Files::writeGate = [this](const platform::Path& file) {
        if (file.filename() != Awaited()) return true;
        if (place.isAtWrite && !isMet) writer = room.Plant(planting, place.name);
        isMet = true;
        return true;
    };
}

void Case::AfterFrame(Driver& driver) {
    ++frames;
    if (playerId.empty()) playerId = platform::StoredSettings::GetString(kPlayerIdKey);
    hasReachedWorkshop = hasReachedWorkshop || GameController::gameStart;
    RequireNoFault(driver);
    if (!driver.IsShowing(kTip)) return;
    const std::string tip = driver.TextOf(kTip);
    wasToldOfSetAside = wasToldOfSetAside || Contains(tip, kSetAsideNotice);
    wasToldOfFailedWrite = wasToldOfFailedWrite || Contains(tip, kFailedWriteNotice);
}

/// Starts the game on the save and gives the folder once every table is on the disk.
Snapshot FirstStart(const Options& options) {
    constexpr double kSecondsToSettle = 1;
    Driver driver(options);
    const auto areTablesIn = [&] {
        return std::ranges::all_of(TableStore::AllTables(), [&](const TableFile* table) {
            return fs::is_regular_file(options.dataDir / table->userName);
        });
    };
    const bot::Outcome outcome = bot::Bot(driver).PlayUntil(areTablesIn);
    Require(outcome != bot::Outcome::Stalled, "the tables never come");
    driver.Step(kSecondsToSettle);
    driver.Quit();
    RequireNoFault(driver);
    return Snapshot::Of(options.dataDir);
}

/// Every stored file of the folder, the settings whether or not there are any yet, and the drafts of two of them.
std::vector<Place> PlacesToPlant(const Snapshot& started, const std::vector<std::string>& chosen) {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : started.files) names.push_back(name);
    if (!started.files.contains(std::string(kSettings))) names.emplace_back(kSettings);
    std::vector<Place> places;
    for (const std::string& name : names) places.push_back({name});
    for (const bool isAtWrite : {false, true}) {
        for (const std::string& drafted : {std::string(kSettings), TableStore::ConfigPlayerInfoMgr.userName}) {
            places.push_back({drafted + std::string(Files::kStagedExtension), drafted, isAtWrite});
        }
        places.push_back({std::string(Files::kCommitMarker), std::string(Files::kCommitMarker), isAtWrite});
    }
    if (!chosen.empty())
        std::erase_if(places, [&](const Place& place) { return !std::ranges::count(chosen, place.name); });
    return places;
}

/// What the folder held under the name, or under that of the file that it is the draft of; the marker is empty.
std::string CopyFor(const Snapshot& started, const Place& place) {
    const auto held = started.files.find(place.drafted.empty() ? place.name : place.drafted);
    return held == started.files.end() ? "" : held->second;
}

/// In the case's own process: what the game did about the planting, or what went wrong, goes in the room's file.
[[noreturn]] void PlayCase(const Options& options, const Room& room, const Place& place, Planting planting) {
    alarm(kMostSecondsACase);
    std::ofstream outcome(room.Outcome());
    int code = EXIT_SUCCESS;
    try {
        Snapshot::Of(options.dataDir).Restore(room.Data());
        outcome << Case(options, room, place, planting).Run();
    } catch (const std::exception& error) {
        outcome << error.what();
        code = EXIT_FAILURE;
    }
    outcome.close();
    std::fflush(nullptr);
    // No destructor may run: the folders belong to the process that this one was copied from.
    _exit(code);
}

}  // namespace

void PlantLinks(const Options& options, const Request& request) {
    const Snapshot started = FirstStart(options);
    const std::vector<Place> places = PlacesToPlant(started, request.placesToPlant);
    std::map<std::string, int> tally;
    int cases = 0;
    for (int place = 0; place < std::ssize(places); ++place) {
        for (int kind = 0; kind < kPlantings; ++kind) {
            // The next game tries the next cases, so that so many games try each once.
            if ((place + kind + *options.seed) % request.caseStride != 0) continue;
            const auto planting = static_cast<Planting>(kind);
            const Room room(CopyFor(started, places[place]));
            const auto begun = std::chrono::steady_clock::now();
            const std::optional<int> status = ForkAndWait();
            if (!status) PlayCase(options, room, places[place], planting);
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begun;

            ++cases;
            const bool isFailed = *status != 0;
            const std::string outcome = !WIFSIGNALED(*status) ? ReadWhole(room.Outcome())
                                        : WTERMSIG(*status) == SIGALRM
                                            ? fmt::format("hangs for {} s", kMostSecondsACase)
                                            : strsignal(WTERMSIG(*status));
            const std::string line =
                fmt::format("\n  {} as {}: {}", places[place].Describe(), Describe(planting), outcome);
            if (request.isVerbose) fmt::print("{}, {:.2f} s", line, took.count());
            if (isFailed && !request.isVerbose) fmt::print("{}", line);
            ++tally[isFailed ? "failed" : outcome];
        }
    }
    const int failures = tally["failed"];
    fmt::print("{}{} cases", failures > 0 || request.isVerbose ? "\n" : "", cases);
    for (const auto& [what, times] : tally) fmt::print(", {} {}", times, what);
    fmt::print("\n");
    Require(failures == 0, fmt::format("{} of them failed", failures));
}

}  // namespace fc::stress

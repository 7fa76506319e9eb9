#include "platform/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <random>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "platform/quit_signal.h"
#include "platform/storage/descriptor.h"

namespace fc::platform {
namespace {

namespace fs = std::filesystem;

struct QueuedRead {
    Path file;
    std::shared_ptr<Transfer> transfer;
};

/// A folder as the run made it. Its path may lead elsewhere later, when a folder above is moved and another put in its
/// place, but the device and inode stay its own.
struct MadeFolder {
    Path path;
    dev_t device;
    ino_t inode;
};

Path writable;
Path shipped;
/// What `Open` had to make, outermost first. A run that leaves them empty takes them away again at the close, so that
/// a start that is refused leaves nothing behind.
std::vector<MadeFolder> madeFolders;
std::vector<QueuedRead> queuedReads;

/// How long a batch that could not be written waits before it is tried again.
constexpr int kRetryFrames = 30;

bool isInFrame = false;
bool isBatching = false;
/// The newest content of the files that have yet to reach the disk.
std::map<Path, std::string> batch;
int framesUntilRetry = 0;
/// The files whose last write failed. A full disk fails a file at every retry, and one line says so until it is
/// written again.
std::set<Path> failingFiles;

Path StagedPath(const Path& file) { return Path(file).concat(Files::kStagedExtension); }

/// Why a read gave nothing, where the system has no word for it.
enum class FileError { NotPlainFile = 1, ReadStopped };

class FileErrorCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "file"; }
    std::string message(int code) const override {
        return static_cast<FileError>(code) == FileError::ReadStopped ? "The read was stopped" : "Not a plain file";
    }
};

std::error_code MakeError(FileError error) {
    static const FileErrorCategory category;
    return {static_cast<int>(error), category};
}

/// What cannot be examined counts as missing.
bool IsFolder(const Path& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

/// A file itself, not a link to one.
bool IsFile(const Path& path) {
    std::error_code ignored;
    return fs::symlink_status(path, ignored).type() == fs::file_type::regular;
}

Path FindShippedFolder() {
    std::error_code ignored;
    const Path programFolder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    const Path installed = programFolder.parent_path() / "share/fourcandles";
    const Path beside = programFolder / "assets";
    return !IsFolder(beside) && IsFolder(installed) ? installed : beside;
}

/// How many names a draft that must have a name of its own tries before it gives up.
constexpr int kFreshDraftTries = 8;

/// Makes the file at a name that holds nothing, not even a link.
std::error_code WriteNew(const Path& file, std::string_view bytes) {
    Descriptor output(file, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    return output ? output.WriteAllAndClose(bytes) : LastError();
}

/// Whatever stands at the name is taken away first, and the file is made afresh: a link there is never followed, and
/// a file that shares its content with another under a second name never changes that other. A folder there stays,
/// and the write fails.
std::error_code WriteWhole(const Path& file, std::string_view bytes) {
    if (unlink(file.c_str()) != 0 && errno != ENOENT) return LastError();
    return WriteNew(file, bytes);
}

/// The error of a write that the test's gate holds back, as on a full disk.
std::error_code HeldBack(const Path& file) {
    const bool isHeld = Files::writeGate && !Files::writeGate(file);
    return isHeld ? std::make_error_code(std::errc::no_space_on_device) : std::error_code();
}

/// Writes the file's next content under another name.
std::error_code WriteDraft(const Path& file, const Path& draft, std::string_view bytes) {
    const std::error_code error = HeldBack(file);
    return error ? error : WriteWhole(draft, bytes);
}

/// Writes the file's next content beside it, under a name that nothing had, and sets `draft` to it once it is made.
/// A game's names are its own, but any folder may hold a name that a fixed draft's would take away.
std::error_code WriteFreshDraft(const Path& file, std::string_view bytes, Path& draft) {
    if (const std::error_code error = HeldBack(file)) return error;
    std::random_device entropy;
    std::error_code error;
    for (int attempt = 0; attempt < kFreshDraftTries; ++attempt) {
        const Path name = Path(file).concat(fmt::format(".tmp-{:08x}", entropy()));
        Descriptor output(name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
        error = output ? std::error_code() : LastError();
        if (error == std::errc::file_exists) continue;
        if (error) break;
        // Made, so that a write that fails half-way leaves a draft for the caller to take away.
        draft = name;
        return output.WriteAllAndClose(bytes);
    }
    return error;
}

/// Reports an error, and gives whether there was none.
bool WentWell(const Path& file, std::error_code error) {
    if (!error) return true;
    if (failingFiles.insert(file).second) {
        WriteLog(LogLevel::Error, fmt::format("Cannot write {}: {}", Escaped(file.native()), error.message()));
    }
    Files::onWriteFailed(file);
    return false;
}

/// The file is in its place, whole.
void NoteWritten(const Path& file) {
    if (failingFiles.erase(file) > 0) {
        WriteLog(LogLevel::Info, fmt::format("{} is written again", Escaped(file.native())));
    }
}

/// Makes the folder and those above it that are missing, and notes each that it makes.
std::error_code MakeFolders(const Path& folder) {
    std::error_code error;
    Path reached;
    for (const Path& part : fs::absolute(folder, error)) {
        reached /= part;
        struct stat made {};
        if (fs::create_directory(reached, error) && lstat(reached.c_str(), &made) == 0) {
            madeFolders.push_back({reached, made.st_dev, made.st_ino});
        }
        if (error) break;
    }
    return error;
}

/// Takes away the folders that `Open` made, innermost first, while each is still the very folder made and empty.
/// Whatever stands in one's place now, a file, a link or another folder, is not the run's to remove, and keeps the
/// folders above it too.
void RemoveMadeFolders() {
    for (auto folder = madeFolders.rbegin(); folder != madeFolders.rend(); ++folder) {
        struct stat now {};
        const bool isTheMadeOne =
            lstat(folder->path.c_str(), &now) == 0 && now.st_dev == folder->device && now.st_ino == folder->inode;
        if (!isTheMadeOne || rmdir(folder->path.c_str()) != 0) break;
    }
    madeFolders.clear();
}

/// Nothing is forced to the disk: that would stall the frame, and the rename alone is safe against a kill.
bool WriteAndRename(const Path& file, std::string_view bytes) {
    const Path temporary = file.string() + ".tmp";
    std::error_code error;
    // A link on the way is followed: the game names its folders itself, so such a link is the player's own
    // arrangement, as the writable folder may be one.
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
    if (!error) error = WriteDraft(file, temporary, bytes);
    if (!error) fs::rename(temporary, file, error);
    if (error) unlink(temporary.c_str());
    if (!error) NoteWritten(file);
    return WentWell(file, error);
}

bool MoveIntoPlace(const Path& file) {
    std::error_code error;
    fs::rename(StagedPath(file), file, error);
    if (error) unlink(StagedPath(file).c_str());
    if (!error) NoteWritten(file);
    return WentWell(file, error);
}

bool StageBatch() {
    return std::ranges::all_of(batch, [](const auto& entry) {
        const auto& [file, bytes] = entry;
        return WentWell(file, WriteDraft(file, StagedPath(file), bytes));
    });
}

/// What cannot be written stays in the batch. One file that fails keeps the others back, since a payment without its
/// goods is worse than neither.
void CommitBatch() {
    const Path marker = writable / Files::kCommitMarker;
    const bool needsMarker = batch.size() > 1;
    if (StageBatch() && (!needsMarker || WentWell(marker, WriteDraft(marker, marker, "")))) {
        if (needsMarker) NoteWritten(marker);
        std::erase_if(batch, [](const auto& entry) { return MoveIntoPlace(entry.first); });
    }
    if (needsMarker) unlink(marker.c_str());
    for (const auto& [file, bytes] : batch) unlink(StagedPath(file).c_str());
    framesUntilRetry = batch.empty() ? 0 : kRetryFrames;
}

}  // namespace

const Path& Files::WritableFolder() {
    if (writable.empty()) throw std::logic_error("The writable folder is not open.");
    return writable;
}

const Path& Files::ShippedFolder() {
    if (shipped.empty()) shipped = FindShippedFolder();
    return shipped;
}

bool Files::Exists(const Path& file) {
    std::error_code error;
    const fs::file_type type = fs::status(file, error).type();
    return batch.contains(file) || (type != fs::file_type::not_found && error != std::errc::filename_too_long);
}

std::optional<std::string> Files::Read(const Path& file) {
    std::error_code ignored;
    return Read(file, ignored);
}

std::optional<std::string> Files::Read(const Path& file, std::error_code& error) {
    return ReadOf(file, error, FileKind::Plain);
}

std::optional<std::string> Files::ReadOf(const Path& file, std::error_code& error, FileKind kind, size_t largest) {
    error.clear();
    if (const auto waiting = batch.find(file); waiting != batch.end()) return waiting->second;
    // Why what the name holds is not read, if it is not.
    const auto refusalOf = [kind](mode_t mode) {
        if (S_ISREG(mode) || (kind == FileKind::PlainOrPipe && S_ISFIFO(mode))) return std::error_code();
        return S_ISDIR(mode) ? std::make_error_code(std::errc::is_a_directory) : NotPlainFile();
    };
    // What is no file is not even opened: the opening alone wakes a program that waits to write to a FIFO, and may
    // start a device. A name that cannot be examined is left to the opening, which says why.
    struct stat found {};
    if (stat(file.c_str(), &found) == 0) error = refusalOf(found.st_mode);
    if (error) return std::nullopt;
    // A FIFO that takes the file's place after that look would hold the opening until something writes to it, and
    // the frame with it, so it is opened without waiting. What it turns out to be is then asked of the open file
    // itself, which no swap of names can change: a device may never end, and a pipe waits on its writer.
    const Descriptor input(file, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    struct stat opened {};
    if (!input || fstat(input.Number(), &opened) != 0) {
        // A socket cannot be opened at all, nor a device whose hardware is not there.
        error = errno == ENXIO ? NotPlainFile() : LastError();
        return std::nullopt;
    }
    error = refusalOf(opened.st_mode);
    if (error) return std::nullopt;
    // A sparse file may claim gigabytes that it never stored; it is refused before a byte is read.
    const auto isTooLarge = [largest](uintmax_t size) { return size > largest; };
    if (isTooLarge(opened.st_size)) error = std::make_error_code(std::errc::file_too_large);
    if (!error && fcntl(input.Number(), F_SETFL, fcntl(input.Number(), F_GETFL) & ~O_NONBLOCK) != 0) {
        error = LastError();
    }
    if (error) return std::nullopt;
    std::string bytes;
    bytes.reserve(opened.st_size);
    char chunk[1 << 15];
    while (const ssize_t count = read(input.Number(), chunk, sizeof chunk)) {
        // A signal that asks us to quit ends a read that waits on a pipe's writer.
        if (count < 0 && errno == EINTR && QuitSignal::WasRaised()) {
            error = ReadStopped();
            return std::nullopt;
        }
        if (count < 0 && errno != EINTR) {
            error = LastError();
            return std::nullopt;
        }
        if (count > 0) bytes.append(chunk, count);
        // Some files of the system call themselves empty and never end, and a pipe may go on for ever.
        if (isTooLarge(bytes.size())) {
            error = std::make_error_code(std::errc::file_too_large);
            return std::nullopt;
        }
    }
    return bytes;
}

std::error_code Files::NotPlainFile() { return MakeError(FileError::NotPlainFile); }

std::error_code Files::ReadStopped() { return MakeError(FileError::ReadStopped); }

std::string Files::CannotRead(const Path& file, std::error_code error) {
    return fmt::format("Cannot read {}: {}", Escaped(file.native()), error.message());
}

PendingTransfer Files::ReadAsync(const Path& file) {
    return queuedReads.emplace_back(QueuedRead{file, std::make_shared<Transfer>()}).transfer;
}

std::error_code Files::WriteNow(const Path& file, std::string_view bytes) {
    Path draft;
    std::error_code error = WriteFreshDraft(file, bytes, draft);
    if (!error) fs::rename(draft, file, error);
    if (error && !draft.empty()) unlink(draft.c_str());
    return error;
}

bool Files::Replace(const Path& file, std::string_view bytes, size_t largest) {
    if (bytes.size() > largest) return WentWell(file, std::make_error_code(std::errc::file_too_large));
    const bool joinsBatch = (isBatching || !batch.empty()) && file.parent_path() == writable;
    if (!joinsBatch) return WriteAndRename(file, bytes);
    batch[file] = bytes;
    return true;
}

void Files::BeginBatch() { isBatching = isInFrame; }

bool Files::Rename(const Path& file, const Path& renamed) {
    std::error_code error;
    fs::rename(file, renamed, error);
    return !error;
}

bool Files::Delete(const Path& file) {
    std::error_code error;
    batch.erase(file);
    fs::remove(file, error);
    return !error;
}

void Files::Open(const Path& writableFolder, const Path& shippedFolder) {
    shipped = shippedFolder;
    madeFolders.clear();
    std::error_code error = MakeFolders(writableFolder);
    if (!error && access(writableFolder.c_str(), W_OK | X_OK) != 0) error = LastError();
    if (!error) writable = fs::canonical(writableFolder, error);
    if (error) {
        RemoveMadeFolders();
        throw std::runtime_error(
            fmt::format("Cannot use the folder {}: {}", Escaped(writableFolder.native()), error.message()));
    }
}

void Files::BeginFrame() {
    isInFrame = true;
    for (const auto& [file, transfer] : std::exchange(queuedReads, {})) {
        std::error_code error;
        if (auto bytes = Read(file, error)) {
            transfer->body = std::move(*bytes);
        } else {
            transfer->error = CannotRead(file, error);
        }
        transfer->isDone = true;
    }
}

void Files::EndFrame() {
    isInFrame = isBatching = false;
    if (framesUntilRetry > 0) {
        --framesUntilRetry;
    } else if (!batch.empty()) {
        CommitBatch();
    }
}

/// Only files that a batch could have written are touched: whatever else bears such a name, a folder or a link, is
/// not the game's, and a write takes a link's place when it comes. A folder that cannot be read whole is left for a
/// later start: a committed batch moved only in part would lose the rest with its marker.
void Files::RecoverBatch() {
    const Path marker = writable / kCommitMarker;
    std::vector<Path> staged;
    std::error_code error;
    for (fs::directory_iterator entry(writable, error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        if (entry->path().extension() == kStagedExtension && IsFile(entry->path())) staged.push_back(entry->path());
    }
    if (error) return;
    const bool isCommitted = IsFile(marker);
    for (const Path& file : staged) {
        if (isCommitted) {
            MoveIntoPlace(Path(file).replace_extension());
        } else {
            Delete(file);
        }
    }
    if (isCommitted) Delete(marker);
}

void Files::Close() {
    if (!batch.empty()) CommitBatch();
    batch.clear();
    RemoveMadeFolders();
    failingFiles.clear();
    // A test's gate belongs to the run that it was set for.
    writeGate = nullptr;
    isInFrame = isBatching = false;
    framesUntilRetry = 0;
    queuedReads.clear();
    writable.clear();
    shipped.clear();
}

}  // namespace fc::platform

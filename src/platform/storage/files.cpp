#include "platform/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "platform/storage/descriptor.h"

namespace fc::platform {
namespace {

namespace fs = std::filesystem;

struct QueuedRead {
    Path file;
    std::shared_ptr<Transfer> transfer;
};

Path writable;
Path shipped;
std::vector<QueuedRead> queuedReads;

/// A batch writes each file beside its place. The marker says that all are whole, so moving them can be repeated.
constexpr std::string_view kStagedExtension = ".next";
constexpr std::string_view kCommitMarker = "commit";
bool isInFrame = false;
bool isBatching = false;
std::set<Path> staged;

Path StagedPath(const Path& file) { return Path(file).concat(kStagedExtension); }

/// Where the file's newest content is.
Path Newest(const Path& file) { return staged.contains(file) ? StagedPath(file) : file; }

std::error_code LastError() { return {errno, std::generic_category()}; }

Path FindShippedFolder() {
    const Path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    const Path installed = programFolder.parent_path() / "share/fourcandles";
    const Path beside = programFolder / "assets";
    return !fs::is_directory(beside) && fs::is_directory(installed) ? installed : beside;
}

std::error_code WriteWhole(const Path& file, std::string_view bytes) {
    Descriptor output(file, O_WRONLY | O_CREAT | O_TRUNC);
    if (!output) return LastError();
    while (!bytes.empty()) {
        const ssize_t written = write(output.Number(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return LastError();
        if (written > 0) bytes.remove_prefix(written);
    }
    // Some file systems report a full disk only now.
    return output.Close() ? std::error_code() : LastError();
}

/// Nothing is forced to the disk: that would stall the frame, and the rename alone is safe against a kill.
std::error_code WriteAndRename(const Path& file, std::string_view bytes) {
    std::error_code error;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
    if (error) return error;

    const Path temporary = file.string() + ".tmp";
    error = WriteWhole(temporary, bytes);
    if (!error) fs::rename(temporary, file, error);
    if (error) unlink(temporary.c_str());
    return error;
}

void ReportFailedWrite(const Path& file, std::error_code error) {
    WriteLog(LogLevel::Error, fmt::format("Cannot write {}: {}", file.string(), error.message()));
    Files::onWriteFailed(file);
}

void MoveIntoPlace(const Path& file) {
    std::error_code error;
    fs::rename(StagedPath(file), file, error);
    if (!error) return;
    unlink(StagedPath(file).c_str());
    ReportFailedWrite(file, error);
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
    // A file that we cannot even examine counts as present, so that nobody takes it for new and overwrites it.
    std::error_code ignored;
    return fs::status(Newest(file), ignored).type() != fs::file_type::not_found;
}

std::optional<std::string> Files::Read(const Path& file) {
    const Descriptor input(Newest(file), O_RDONLY);
    if (!input) return std::nullopt;
    std::string bytes;
    char chunk[1 << 15];
    while (const ssize_t count = read(input.Number(), chunk, sizeof chunk)) {
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) bytes.append(chunk, count);
    }
    return bytes;
}

PendingTransfer Files::ReadAsync(const Path& file) {
    return queuedReads.emplace_back(QueuedRead{file, std::make_shared<Transfer>()}).transfer;
}

bool Files::Replace(const Path& file, std::string_view bytes) {
    const bool isRefused = writeGate && !writeGate(file);
    const bool isStaged = isBatching && file.parent_path() == writable;
    const std::error_code error = isRefused ? std::make_error_code(std::errc::no_space_on_device)
                                            : WriteAndRename(isStaged ? StagedPath(file) : file, bytes);
    if (error) {
        ReportFailedWrite(file, error);
    } else if (isStaged) {
        staged.insert(file);
    }
    return !error;
}

void Files::BeginBatch() { isBatching = isInFrame; }

bool Files::Rename(const Path& file, const Path& renamed) {
    std::error_code error;
    fs::rename(file, renamed, error);
    return !error;
}

bool Files::Delete(const Path& file) {
    std::error_code error;
    if (staged.erase(file) > 0) fs::remove(StagedPath(file), error);
    fs::remove(file, error);
    return !error;
}

void Files::Open(const Path& writableFolder, const Path& shippedFolder) {
    shipped = shippedFolder;
    std::error_code error;
    fs::create_directories(writableFolder, error);
    if (!error && access(writableFolder.c_str(), W_OK | X_OK) != 0) error = LastError();
    if (error) {
        throw std::runtime_error(fmt::format("Cannot use the folder {}: {}", writableFolder.string(), error.message()));
    }
    writable = fs::canonical(writableFolder);
}

void Files::BeginFrame() {
    isInFrame = true;
    for (const auto& [file, transfer] : std::exchange(queuedReads, {})) {
        if (auto bytes = Read(file)) {
            transfer->body = std::move(*bytes);
        } else {
            transfer->error = "Cannot read " + file.string();
        }
        transfer->isDone = true;
    }
}

void Files::EndFrame() {
    isInFrame = isBatching = false;
    const std::set<Path> files = std::exchange(staged, {});
    const Path marker = writable / kCommitMarker;
    const bool needsMarker = files.size() > 1;
    // With no room for the marker the files still go into place: that is better than losing them all.
    if (needsMarker) WriteWhole(marker, "");
    for (const Path& file : files) MoveIntoPlace(file);
    if (needsMarker) Delete(marker);
}

void Files::RecoverBatch() {
    const Path marker = writable / kCommitMarker;
    const bool isCommitted = Exists(marker);
    const std::vector<Path> entries(fs::directory_iterator(writable), fs::directory_iterator{});
    for (const Path& entry : entries) {
        if (entry.extension() != kStagedExtension) continue;
        if (isCommitted) {
            MoveIntoPlace(Path(entry).replace_extension());
        } else {
            Delete(entry);
        }
    }
    Delete(marker);
}

void Files::Close() {
    EndFrame();
    queuedReads.clear();
    writable.clear();
    shipped.clear();
}

}  // namespace fc::platform

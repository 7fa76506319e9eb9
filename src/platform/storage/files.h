/// The writable folder, the read-only shipped folder, and the one way in which the game writes a file.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/base/event.h"
#include "platform/transfer.h"

namespace fc::platform {

using Path = std::filesystem::path;

class Files {
public:
    /// Absolute, with no trailing "/". Throws while no `Services` object is open.
    static const Path& WritableFolder();
    /// `assets` beside the executable or, when installed, `../share/fourcandles`.
    static const Path& ShippedFolder();

    /// Also true for a file that cannot be examined, so that nobody takes it for new and writes over it; false for a
    /// name too long for the file system, which can name nothing there.
    static bool Exists(const Path& file);
    /// What may be read at a name. A stored name holds a plain file; a device there may never end, and a pipe
    /// waits on its writer. A pipe that the user names for one reading, as a shell's `<(...)` gives, will do.
    enum class FileKind { Plain, PlainOrPipe };

    /// The most that a read of a stored file takes in, and that a write puts in one. A save may come from anyone, and
    /// the game's own files stay far below it: the largest that twenty years of play write is some 80 KB, and the
    /// longest journal and list of battles that the game keeps take a few hundred KB. A file past it cannot be read,
    /// and a read within it holds so little memory for so short a time that a start stays within some tens of MB of a
    /// normal one.
    static constexpr size_t kLargestStoredFile = size_t{2} << 20;
    /// The most that a read of a file of the shipped folder takes in, a picture, a sound, a scene or a dictionary, and
    /// that a picture to be shared may have. The shipped folder may be one that the command line names, so its files
    /// can come from anyone too. The largest shipped file is a piece of music of 2 MB, and no
    /// picture reaches 1 MB. This leaves room for an hour of music, and still keeps what one file can make the game
    /// hold well within a phone's memory.
    static constexpr size_t kLargestAsset = size_t{64} << 20;

    /// The whole file; nothing when it is missing, is no plain file once links are followed, is larger than
    /// `kLargestStoredFile`, or cannot be read.
    static std::optional<std::string> Read(const Path& file);
    /// The same, and when there is nothing, `error` says why.
    static std::optional<std::string> Read(const Path& file, std::error_code& error);
    /// The same for a file of the given kind and of at most `largest` bytes. The size is asked of the open file and
    /// counted while it is read, so that a file that lies about its size, as some of the system's own do, is caught
    /// too, with `std::errc::file_too_large`. A signal that asks the program to quit ends a read that waits, with
    /// `ReadStopped`.
    static std::optional<std::string> ReadOf(const Path& file, std::error_code& error, FileKind kind,
                                             size_t largest = kLargestStoredFile);
    /// The error of a read whose name holds something other than a plain file, such as a device or a FIFO.
    static std::error_code NotPlainFile();
    /// The error of a read that a signal to quit has stopped.
    static std::error_code ReadStopped();
    /// "Cannot read FILE: why", with the name escaped, since it may hold any bytes.
    static std::string CannotRead(const Path& file, std::error_code error);
    /// Done at the start of the next frame, in the order asked, whatever the speed of the disk.
    static PendingTransfer ReadAsync(const Path& file);

    /// Writes a temporary file and renames it, so a kill at any instant leaves the whole old or the whole new file.
    /// Missing folders are made. A failure keeps the old file, raises `onWriteFailed` and gives false. The log says
    /// once that a file cannot be written, however often it fails, and once more when it is written again. A link at
    /// the file's name or at a temporary one is replaced, never written through.
    /// More than `largest` bytes are not written, as on a full disk, since what could not be read again must not take
    /// the place of what can.
    static bool Replace(const Path& file, std::string_view bytes, size_t largest = kLargestStoredFile);
    /// Writes as `Replace` does, but at once, into a folder that must be there, and with no word in the log nor
    /// `onWriteFailed`: the error is the caller's to tell. The temporary file has a name that nothing had, so the file
    /// may be one of any folder, whose other names it leaves as they are.
    static std::error_code WriteNow(const Path& file, std::string_view bytes);
    /// Replaces any file that has the new name.
    static bool Rename(const Path& file, const Path& renamed);
    /// True when the file is gone, also when it never was there.
    static bool Delete(const Path& file);

    /// Holds back all that the rest of this frame replaces in the writable folder, stored settings included, and writes
    /// it at the frame's end: after a kill the next start finds all of it or none. If that fails, the batch stays open
    /// and is tried again soon and at the close, so `Replace` gives true for its files. Between frames it does nothing.
    static void BeginBatch();

    /// A batch writes each file beside its place, under this extension. The marker says that all are whole, so moving
    /// them can be repeated.
    static constexpr std::string_view kStagedExtension = ".next";
    static constexpr std::string_view kCommitMarker = "commit";

    /// Raised with the file at each failed write.
    static inline Event<const Path&> onWriteFailed;
    /// For tests: asked before each write, which fails as on a full disk when the answer is false.
    static inline std::function<bool(const Path&)> writeGate;

private:
    friend class Services;

    static void Open(const Path& writableFolder, const Path& shippedFolder);
    static void BeginFrame();
    static void EndFrame();
    /// Completes or discards the batch that a killed run left behind.
    static void RecoverBatch();
    static void Close();
};

}  // namespace fc::platform

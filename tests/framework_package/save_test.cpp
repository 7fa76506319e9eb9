/*
 * Saves and loads small objects through the booted SaveComponent and checks the bytes on disk, the
 * results and the log. Most damaged input is built by hand: FileOf() puts a header before a
 * payload, and LoadBytes() writes it to the slot that Save() then reads. A load that fails gives
 * none and says why in the log, except for a missing file, which is silent. Since the log gathers
 * until it is taken, a test empties it before the step whose message it checks.
 */
#include <sys/stat.h>

#include <climits>

#include <cereal/types/vector.hpp>
#include <nlohmann/json.hpp>

#include "framework_package/core/save_component.h"
#include "framework_package/core/setting_component.h"
#include "package_fixture.h"
#include "platform/codec/codec.h"
#include "platform/storage/descriptor.h"
#include "platform/storage/files.h"

namespace fc::package {
namespace {

using namespace std::string_literals;
using platform::Files;

// Four fields of four bytes: signature, main version, sub version and payload length.
constexpr size_t kHeaderBytes = 16;

// Goes through cereal for the binary saves and through the macro below for the JSON ones, so a new
// field has to be added to both and to the tests' byte arithmetic.
struct Hoard {
    std::string owner;
    std::vector<int> piles;

    bool operator==(const Hoard&) const = default;
    template <class Archive>
    void serialize(Archive& archive) {
        archive(owner, piles);
    }
};
// The conversions are found by argument lookup, so this has to stand in Hoard's own namespace.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Hoard, owner, piles)

struct Twin : Hoard {};

// Contains itself, so that a payload can ask the reader for any depth. A leaf is written as a bare
// count of zero.
struct Tree {
    std::vector<Tree> branches;

    template <class Archive>
    void serialize(Archive& archive) {
        archive(branches);
    }
};

const Hoard kHoard{"度姆", {1, 2, 3}};

// Keeps the low 32 bits, lowest byte first: 0x0102 gives 02 01 00 00.
std::string LittleEndian(size_t value) {
    return {static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
            static_cast<char>(value >> 24)};
}

// Both versions are zero. A given length goes into the header in place of the true one, to make a
// file that lies about its size.
std::string FileOf(const std::string& payload, std::optional<size_t> length = {}) {
    return "\x0F\x56\x30\x2C"s + LittleEndian(0) + LittleEndian(0) + LittleEndian(length.value_or(payload.size())) +
           payload;
}

// Boots in the constructor because Save() dereferences CoreMain::Save, which the launch supplies.
class PackageSave : public PackageTest {
protected:
    PackageSave() { Boot(); }

    static SaveComponent& Save() { return *CoreMain::Save; }
    std::optional<Hoard> LoadBytes(const std::string& bytes) {
        folder.Write("Save/slot", bytes);
        // Drops earlier messages, so that the next Take() gives only what this load said.
        log.Take();
        return Save().BinaryLoad<Hoard>("slot");
    }
};

TEST_F(PackageSave, WritesTheHeaderAndAPayloadThatGzipOpens) {
    Save().saveFileMainVersion = 0x0102;
    Save().saveFileSubVersion = 3;
    ASSERT_TRUE(Save().BinarySave("deep/slot", kHoard));
    const std::string file = Files::Read(folder.Path() / "Save/deep/slot").value();
    // Main version 0x0102 appears as 02 01 00 00 and sub version 3 as 03 00 00 00. The length
    // counts the payload alone, without the 16 bytes before it.
    EXPECT_EQ(file.substr(0, kHeaderBytes),
              "\x0F\x56\x30\x2C\x02\x01\0\0\x03\0\0\0"s + LittleEndian(file.size() - kHeaderBytes));

    // The gzip tool replaces payload.gz with its unpacked content under the name payload, which is
    // read next.
    const auto packed = folder.Write("payload.gz", file.substr(kHeaderBytes));
    ASSERT_EQ(std::system(fmt::format("gzip -d '{}'", packed.string()).c_str()), 0);
    EXPECT_EQ(Files::Read(folder.Path() / "payload"), BinaryObject::Serialize(kHoard));
    EXPECT_EQ(Save().BinaryLoad<Hoard>("deep/slot"), kHoard);
}

TEST_F(PackageSave, ReadsPlainPayloadsTailsAndWrongSignatures) {
    const std::string plain = BinaryObject::Serialize(kHoard);
    // A payload need not be packed. Bytes after the stated length are ignored, and a wrong
    // signature is logged but does not stop the load.
    EXPECT_EQ(LoadBytes(FileOf(plain)), kHoard);
    EXPECT_EQ(LoadBytes(FileOf(platform::Gzip(plain)) + "left over"), kHoard);
    EXPECT_EQ(LoadBytes("XXXX" + FileOf(plain).substr(4)), kHoard);
    EXPECT_EQ(log.Take(), "存档签名不正确\n");
    EXPECT_EQ(Save().BinaryLoad<Hoard>("missing"), std::nullopt);
    EXPECT_EQ(log.Take(), "");
}

TEST_F(PackageSave, GivesNoneForATruncatedOversizedOrForeignFile) {
    const std::string plain = BinaryObject::Serialize(kHoard);
    const std::string packed = platform::Gzip(plain);
    const std::string whole = FileOf(packed);
    // Cuts at each byte, so the file ends inside the header in some rounds and inside the payload
    // in the others.
    for (size_t length = 0; length < whole.size(); ++length)
        EXPECT_EQ(LoadBytes(whole.substr(0, length)), std::nullopt);

    // An empty Hoard ends in the eight-byte count of its piles. Below, that count is replaced by 1
    // << 30 in the low half and 0 in the high half, which promises items that the payload does not
    // have.
    const std::string noPiles = BinaryObject::Serialize(Hoard{});
    // Each file breaks one rule, and its message shows that this rule caught it. The zeros pack
    // into little, so only unpacking reveals their size. A Twin has the same fields as a Hoard, so
    // the fields alone could not tell them apart.
    const std::pair<std::string, const char*> cases[] = {
        {FileOf(packed, 0x7FFFFFFF), "shorter than it says"},
        {FileOf(packed, 0xFFFFFFFF), "shorter than it says"},
        {FileOf(packed.substr(0, packed.size() - 1)), "damaged"},
        {FileOf(platform::Gzip(plain + std::string(SaveComponent::kLargestPayload, '\0'))), "unpacks to more"},
        {FileOf(noPiles.substr(0, noPiles.size() - 8) + LittleEndian(1 << 30) + LittleEndian(0)), "more items"},
        {FileOf(BinaryObject::Serialize(Twin{kHoard})), "The save is no"},
    };
    for (const auto& [bytes, message] : cases) {
        EXPECT_EQ(LoadBytes(bytes), std::nullopt);
        EXPECT_THAT(log.Take(), HasSubstr(message));
    }
}

TEST_F(PackageSave, NeitherNestingNorAHugeFileExhaustsTheReader) {
    constexpr size_t kCountBytes = 8;
    const std::string bare = BinaryObject::Serialize(Tree{});
    const auto loadLevels = [&](int levels, size_t branchesEach) {
        // Cutting the final count leaves what comes before the root's branches. Each level then
        // adds one count, and eight zero bytes close the innermost tree: two levels of one branch
        // give the counts 1, 1, 0.
        std::string payload = bare.substr(0, bare.size() - kCountBytes);
        for (int i = 0; i < levels; ++i) payload += LittleEndian(branchesEach) + LittleEndian(0);
        folder.Write("Save/slot", FileOf(payload + std::string(kCountBytes, '\0')));
        return Save().BinaryLoad<Tree>("slot").has_value() ? "loaded" : log.Take();
    };
    EXPECT_EQ(loadLevels(50, 1), "loaded");
    // After the prefix come 51 counts, or 408 bytes. One claim of 300 branches could pass for that
    // size, but 50 of them add up to 15,000.
    EXPECT_THAT(loadLevels(50, 300), HasSubstr("more items")) << "each count is credible, but not their sum";
    // Has to end in a message before the recursion uses up the stack.
    EXPECT_THAT(loadLevels(200'000, 1), HasSubstr("nested too deeply"));

    Tree tall;
    // Each round wraps a copy of the tree in a new root, so the result is one level deeper than
    // the constant.
    for (int i = 0; i < BinaryObject::kDeepestNesting; ++i) tall.branches = {tall};
    EXPECT_FALSE(Save().BinarySave("slot", tall)) << "it could not be loaded again";

    // The slot still has the last file from loadLevels, as the refused save left it there. Growing
    // it makes the size alone the reason for refusal.
    std::filesystem::resize_file(folder.Path() / "Save/slot", 4 * SaveComponent::kLargestPayload);
    EXPECT_EQ(Save().BinaryLoad<Tree>("slot").has_value(), false);
    EXPECT_THAT(log.Take(), HasSubstr("too large"));
}

TEST_F(PackageSave, UpdatesAnOlderSubVersionAndRefusesAnOlderMainVersion) {
    const auto rename = [](Hoard& hoard, int subVersion) { hoard.owner = std::to_string(subVersion); };
    Save().BinarySave("slot", kHoard);
    // The sub versions are equal, so the updater does not run and the owner keeps its name.
    EXPECT_EQ(Save().BinaryLoad<Hoard>("slot", rename), kHoard);
    Save().saveFileSubVersion = 1;
    // The updater is given the sub version found in the file, 0, and not the current 1.
    EXPECT_EQ(Save().BinaryLoad<Hoard>("slot", rename).value().owner, "0");
    EXPECT_FALSE(Save().BinaryLoad<Twin>("slot", [](Twin&, int) { ADD_FAILURE() << "there is no object to update"; }));
    Save().saveFileMainVersion = 1;
    EXPECT_EQ(Save().BinaryLoad<Hoard>("slot"), std::nullopt);
    // Nothing took the log since the first save, so it has the messages of both the update and the
    // refusal.
    EXPECT_THAT(log.Take(), AllOf(HasSubstr("本地存档需要更新"), HasSubstr("本地存档太老，需要重新构建")));
}

TEST_F(PackageSave, AFailedWriteKeepsTheOldFileAndSaysSo) {
    Save().BinarySave("slot", kHoard);
    // The same name serves both formats, and both still read back below, so they do not share a
    // file.
    Save().JsonSave("slot", kHoard);
    Files::writeGate = [](const auto&) { return false; };
    EXPECT_FALSE(Save().BinarySave("slot", Hoard{}));
    EXPECT_ANY_THROW(Save().JsonSave("slot", Hoard{}));
    // The gate is static and would otherwise block the writes of later tests too.
    Files::writeGate = {};
    EXPECT_EQ(Save().BinaryLoad<Hoard>("slot"), kHoard);
    EXPECT_EQ(Save().JsonLoad<Hoard>("slot"), kHoard);
}

TEST_F(PackageSave, AFileThatCannotBeReadGivesNoneAtOnceWithTheReasonAndTheNextSaveTakesItsPlace) {
    namespace fs = std::filesystem;
    // The log names the file by this path, so the expected message is built from it.
    const fs::path file = Files::WritableFolder() / "Save/slot";
    fs::create_directories(file.parent_path());
    // A writer that never writes nor goes would keep a reader of the FIFO waiting for good.
    std::optional<platform::Descriptor> writer;
    // Each function puts something unreadable where the save belongs. The first link's target is
    // its own name, so following it never ends, and /dev/zero would supply bytes without end.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { fs::create_directory(file); }, "Is a directory"},
        {[&] { fs::create_symlink(file.filename(), file); }, "Too many levels of symbolic links"},
        {[&] { fs::create_symlink("/dev/zero", file); }, "Not a plain file"},
        {[&] {
             ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
             // Opened for both reading and writing, a FIFO does not wait on Linux for another
             // party.
             writer.emplace(file, O_RDWR);
         },
         "Not a plain file"},
    };
    for (const auto& [standIn, reason] : cases) {
        standIn();
        log.Take();
        EXPECT_EQ(Save().BinaryLoad<Hoard>("slot"), std::nullopt) << reason;
        EXPECT_EQ(log.Take(), "Cannot read " + file.string() + ": " + reason + "\n");
        // A folder stays, and whatever else stands there gives way to the save.
        const bool isFolder = fs::is_directory(fs::symlink_status(file));
        EXPECT_EQ(Save().BinarySave("slot", kHoard), !isFolder) << reason;
        fs::remove(file);
    }
}

TEST_F(PackageSave, SetsAFileAsideUnderAFreeNameOrSaysThatItCannot) {
    namespace fs = std::filesystem;
    Save().BinarySave("slot", kHoard);
    // A link that leads nowhere is something all the same.
    fs::create_symlink("nowhere", Files::WritableFolder() / "Save/slot.damaged");
    EXPECT_EQ(Save().SetAside("slot"), "slot.damaged-2");
    EXPECT_EQ(Save().BinaryLoad<Hoard>("slot.damaged-2"), kHoard);
    EXPECT_TRUE(fs::is_symlink(Files::WritableFolder() / "Save/slot.damaged"));
    EXPECT_THAT(log.Take(), HasSubstr("set aside as slot.damaged-2"));

    // As long as a write's temporary name lets it be. No name with the extension fits the file system, so none is
    // free, however far it counts.
    const std::string longest(NAME_MAX - std::string_view(".tmp").size(), 'x');
    Save().BinarySave(longest, kHoard);
    log.Take();
    EXPECT_EQ(Save().SetAside(longest), std::nullopt);
    EXPECT_THAT(log.Take(), HasSubstr("Cannot set aside"));
    EXPECT_EQ(Save().BinaryLoad<Hoard>(longest), kHoard);
}

TEST_F(PackageSave, AutoSaveCountsRealTime) {
    int saves = 0;
    CoreMain::Setting->PauseGame();
    // An interval of 9.5 seconds brings no save even after 11. One of 10 seconds does, just after
    // its time is up and although the game is paused.
    Save().EnableAutoSave([&] { ++saves; }, 9.5f);
    engine.Run(11);
    Save().EnableAutoSave([&] { ++saves; }, 10);
    engine.Run(10);
    EXPECT_EQ(saves, 0);
    Frames(2);
    EXPECT_EQ(saves, 1);
}

}  // namespace
}  // namespace fc::package

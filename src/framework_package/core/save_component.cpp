#include "framework_package/core/save_component.h"

#include <fmt/format.h>

#include <chrono>

#include "engine/base/faults.h"
#include "engine/base/strings.h"
#include "engine/scene/fields.h"
#include "engine/time/clock.h"
#include "framework_package/core/runtime_utilities.h"
#include "platform/storage/files.h"

namespace fc::package {
namespace {

namespace fs = std::filesystem;
using platform::Files;
using RuntimeUtilities::Zip;

constexpr int kIntBytes = 4;
constexpr int kByteBits = 8;
/// Leaves room for the header, for a payload that grows when it is packed, and for a tail.
constexpr size_t kLargestBinaryFile = 2 * SaveComponent::kLargestPayload;
constexpr char kTooLarge[] = "The save is too large.";
constexpr char kSetAsideExtension[] = ".damaged";

void AppendInt(std::string& bytes, int value) {
    for (int i = 0; i < kIntBytes; ++i) bytes += static_cast<char>(value >> (i * kByteBits));
}

std::string_view Take(std::string_view& rest, int count) {
    if (count < 0 || count > std::ssize(rest)) throw std::runtime_error("The save is shorter than it says.");
    return std::exchange(rest, rest.substr(count)).substr(0, count);
}

/// What is at the name itself, not where a link there leads; `none` when it cannot be examined.
fs::file_type TypeAt(const std::string& name) {
    std::error_code error;
    return fs::symlink_status(name, error).type();
}

int TakeInt(std::string_view& rest) {
    const std::string_view bytes = Take(rest, kIntBytes);
    uint32_t value = 0;
    for (int i = 0; i < kIntBytes; ++i) value |= uint32_t{static_cast<uint8_t>(bytes[i])} << (i * kByteBits);
    return static_cast<int>(value);
}

}  // namespace

std::optional<std::string> SaveComponent::SetAside(const std::string& fileName) const {
    const std::string file = dirPath + fileName;
    // A name is free only when not even a link that leads nowhere has it. One that cannot be examined ends the search,
    // since the folder would let no other be examined either.
    std::string aside = fileName + kSetAsideExtension;
    fs::file_type found = TypeAt(dirPath + aside);
    for (int number = 2; found != fs::file_type::not_found && found != fs::file_type::none; ++number) {
        aside = fmt::format("{}{}-{}", fileName, kSetAsideExtension, number);
        found = TypeAt(dirPath + aside);
    }
    if (found != fs::file_type::not_found || !Files::Rename(file, dirPath + aside)) {
        LogError("Cannot set aside {}.", Escaped(file));
        return std::nullopt;
    }
    LogWarning("{} could not be read and was set aside as {}.", Escaped(file), Escaped(aside));
    return aside;
}

void SaveComponent::EnableAutoSave(Action action, float interval) {
    if (!action || !(interval >= kShortestAutoSaveInterval)) return;
    LogInfo("开启自动保存");
    saveAction = std::move(action);
    autoSaveInterval = interval;
}

void SaveComponent::DeclareFields(Fields& fields) {
    fields("saveFileSignature", saveFileSignature);
    fields("saveFileMainVersion", saveFileMainVersion);
    fields("saveFileSubVersion", saveFileSubVersion);
}

void SaveComponent::OnCreate() {
    BrennicFrameworkComponent::OnCreate();
    dirPath = RuntimeUtilities::Path::GetProtectPath() + "/Save/";
}

void SaveComponent::OnFrame() {
    if (!saveAction) return;
    timeSinceLastAutoSave += Time::UnscaledDelta();
    if (timeSinceLastAutoSave <= autoSaveInterval + kTimeTolerance) return;

    LogInfo("开始自动保存");
    const auto start = std::chrono::steady_clock::now();
    // A copy, because the action may replace itself; one that throws waits for its next turn like any other.
    Faults::Contain(Action(saveAction));
    LogInfo("自动保存结束，耗时{:.1f}秒",
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    timeSinceLastAutoSave = 0;
}

bool SaveComponent::Attempt(const Action& action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        LogError("{}", Faults::Describe(error));
        return false;
    }
}

void SaveComponent::CheckSize(std::string_view payload) {
    if (payload.size() > kLargestPayload) throw std::runtime_error(kTooLarge);
}

void SaveComponent::Write(const std::string& fileName, std::string_view bytes) const {
    // A save larger than a read takes is refused as a failed write, since it could not be read again.
    if (!Files::Replace(dirPath + fileName, bytes, kLargestBinaryFile)) {
        throw std::runtime_error("Cannot write " + dirPath + fileName);
    }
}

std::optional<std::string> SaveComponent::Read(const std::string& fileName) const {
    if (!Files::Exists(dirPath + fileName)) return std::nullopt;
    std::error_code error;
    if (auto bytes = Files::ReadOf(dirPath + fileName, error, Files::FileKind::Plain, kLargestBinaryFile)) return bytes;
    throw std::runtime_error(Files::CannotRead(dirPath + fileName, error));
}

void SaveComponent::WritePayload(const std::string& fileName, std::string_view bytes) const {
    const std::string packed = Zip::Compress(bytes);
    std::string file;
    for (const int field :
         {saveFileSignature, saveFileMainVersion, saveFileSubVersion, static_cast<int>(packed.size())}) {
        AppendInt(file, field);
    }
    LogInfo("存档长度:{0}", packed.size());
    Write(fileName, file + packed);
}

std::optional<SaveComponent::Payload> SaveComponent::ReadPayload(const std::string& fileName) const {
    // The read refuses a file larger than the largest that a save writes.
    const std::optional<std::string> file = Read(fileName);
    if (!file) return std::nullopt;

    std::string_view rest = *file;
    if (TakeInt(rest) != saveFileSignature) LogError("存档签名不正确");
    const int mainVersion = TakeInt(rest);
    const int subVersion = TakeInt(rest);
    const int length = TakeInt(rest);
    if (mainVersion < saveFileMainVersion) throw std::runtime_error("本地存档太老，需要重新构建");

    const std::string_view stored = Take(rest, length);
    if (Zip::IsGZipHeader(stored)) return Payload{subVersion, Zip::Decompress(stored, kLargestPayload)};
    CheckSize(stored);
    return Payload{subVersion, std::string(stored)};
}

bool SaveComponent::NoticeOutdated(const Payload& payload) const {
    const bool isOutdated = payload.subVersion < saveFileSubVersion;
    if (isOutdated) LogWarning("本地存档需要更新");
    return isOutdated;
}

}  // namespace fc::package

/// Saves objects by file name, as JSON or in a binary file, and can call a save action at a fixed interval.
///
/// A binary file is four little-endian 32-bit integers (signature, main version, sub version, length of the payload)
/// and the payload, packed with gzip. Whatever follows that is ignored.
#pragma once

#include <optional>

#include "common/json.h"
#include "framework_package/core/binary_object.h"
#include "framework_package/core/registries.h"

namespace fc::package {

class SaveComponent : public BrennicFrameworkComponent {
public:
    /// In bytes, once unpacked.
    static constexpr size_t kLargestPayload = size_t{64} << 20;
    static constexpr float kShortestAutoSaveInterval = 10;

    /// Ends with "/".
    const std::string& DirPath() const { return dirPath; }

    /// Throws when the file cannot be written; the old one is then still there.
    template <class T>
    void JsonSave(const std::string& fileName, const T& object) const {
        Write(fileName + ".json", JsonText::ToJson(object));
    }

    /// Nothing when there is no such file. Throws when it is damaged or cannot be read.
    template <class T>
    std::optional<T> JsonLoad(const std::string& fileName) const {
        const auto json = Read(fileName + ".json");
        return json ? std::optional(JsonText::ToObject<T>(*json)) : std::nullopt;
    }

    /// A failure is logged, keeps the old file and gives false.
    template <class T>
    bool BinarySave(const std::string& fileName, const T& object) const {
        return Attempt([&] {
            const std::string bytes = BinaryObject::Serialize(object);
            // What could not be loaded again must not take the place of what can.
            CheckSize(bytes);
            BinaryObject::Deserialize<T>(bytes);
            WritePayload(fileName, bytes);
        });
    }

    /// Nothing when the file is missing and, with a line in the log, when it cannot be read, is too old, damaged or no
    /// T. `update` may change an object of an older sub version before it is returned.
    template <class T>
    std::optional<T> BinaryLoad(const std::string& fileName,
                                const std::function<void(T&, int subVersion)>& update = {}) const {
        std::optional<T> result;
        Attempt([&] {
            const std::optional<Payload> payload = ReadPayload(fileName);
            if (!payload) return;
            T object = BinaryObject::Deserialize<T>(payload->bytes);
            if (NoticeOutdated(*payload) && update) update(object, payload->subVersion);
            result = std::move(object);
        });
        return result;
    }

    /// Renames the file to "NAME.damaged", or "NAME.damaged-2" and so on, to a name that nothing has, so that a save
    /// that cannot be read is kept when a new one takes its place. A link is renamed, not what it leads to, and a
    /// folder is moved aside whole. Gives the new name within the save folder or, with a line in the log, nothing.
    std::optional<std::string> SetAside(const std::string& fileName) const;

    /// Counts real seconds. A missing action or too short an interval is ignored.
    void EnableAutoSave(Action action, float interval);

    void DeclareFields(Fields& fields) override;

    int saveFileSignature = 0x2C30560F;
    /// Files of a lower main version are refused.
    int saveFileMainVersion = 0;
    int saveFileSubVersion = 0;

private:
    struct Payload {
        int subVersion;
        std::string bytes;
    };

    void OnCreate() override;
    void OnFrame() override;

    /// Logs an exception and gives false.
    static bool Attempt(const Action& action);
    static void CheckSize(std::string_view payload);
    void Write(const std::string& fileName, std::string_view bytes) const;
    std::optional<std::string> Read(const std::string& fileName) const;
    void WritePayload(const std::string& fileName, std::string_view bytes) const;
    std::optional<Payload> ReadPayload(const std::string& fileName) const;
    bool NoticeOutdated(const Payload& payload) const;

    std::string dirPath;
    /// Empty while auto-save is off.
    Action saveAction;
    float autoSaveInterval = 0;
    double timeSinceLastAutoSave = 0;
};

}  // namespace fc::package

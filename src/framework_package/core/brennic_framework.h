/// The root of a scene that uses the package. Once its host calls `Launcher` it brings up the main side, the hot-fix
/// side and the language, and lets every component start.
#pragma once

#include "common/enum_names.h"
#include "engine/base/event.h"
#include "engine/base/type_table.h"
#include "engine/scene/component.h"
#include "engine/time/task.h"

namespace fc::package {

/// Where the hot-fix side's classes come from: the program itself, or the loaded script.
enum class LauncherMode { Editor, HotFix };
inline const EnumNames kLauncherModeNames = {"Editor", "HotFix"};

class BrennicFramework : public Component {
public:
    /// Raised every frame; each hot-fix component listens.
    static inline Event<> onUpdate;
    /// When set, awaited between the language and the components' `Launcher`s.
    static inline std::function<Task()> beforeOnLauncher;

    /// An exception in any step ends the sequence and fails the task.
    Task Launcher();
    /// Takes the stored language or, at the first launch, chooses and stores one; then loads its dictionary.
    Task InitLanguage();

    /// Makes an instance that lasts as long as this root, so that a reloaded scene starts afresh. It may give none.
    template <class T>
    Handle<T> CreateOwned(const Type& type, Tracked* argument = nullptr) {
        std::unique_ptr<T> instance = type->CreateInstance<T>(argument);
        const Handle<T> handle = instance.get();
        if (instance) owned.push_back(std::move(instance));
        return handle;
    }

    void DeclareFields(Fields& fields) override;

    // Both by their dotted names.
    std::string coreMainType = "Brennic.Framework.Runtime.CoreMain";
    std::string coreHotFixType = "Brennic.Framework.Runtime.HotFix.CoreHotFix";
    LauncherMode mode = LauncherMode::Editor;
    /// When off, only the types of the listed assemblies are collected.
    bool autoRegisterAssembly = true;
    std::vector<std::string> registerAssemblyList;

private:
    void OnFrame() override { onUpdate(); }
    void OnDestroy() override;

    Types CollectTypes() const;
    void StartHotFixSide(const Types& mainProjectTypes);
    void InvokeHotFix(std::string_view className, const std::string& method, const Arguments& arguments) const;

    std::vector<std::unique_ptr<Reflected>> owned;
};

}  // namespace fc::package

/// Holds the domain of the hot-update assembly, which is Lua source. The host loads it before the launcher runs.
#pragma once

#include <optional>

#include "framework_package/hotfix/script_domain.h"

namespace fc::package {

using DomainAction = std::function<void(ScriptDomain&)>;

/// A host's way to supply the four hooks of the wrapper.
class IBinding {
public:
    virtual ~IBinding() = default;
    virtual DomainAction InitializeCLRBingding() = 0;
    virtual DomainAction InitializeCLRManualBingding() = 0;
    virtual DomainAction DelegateRegister() = 0;
    virtual DomainAction RegisterCrossBindingAdaptor() = 0;
};

class HotFixRuntimeWrapper {
public:
    // The host's chances to give a freshly loaded domain more, in the order in which they are called.
    static inline DomainAction registerCrossBindingAdaptorCallback;
    static inline DomainAction clrBindingsInitializeCallback;
    static inline DomainAction clrManualBindingsInitializeCallback;
    static inline DomainAction delegateHelperRegisterCallback;

    /// Null before the first load and after `Close`. The domain outlives the scene, but not the run of the game.
    static const std::shared_ptr<ScriptDomain>& AppDomain() { return appDomain; }

    /// Makes a new domain and runs the source in it. A failure is logged and leaves the domain without the script's
    /// classes and `complete` uncalled. Source text carries its own line numbers, so the symbols are not read.
    static void LoadHotFixAssembly(std::string_view assembly, std::string_view debugSymbols, const Action& complete);
    /// Calls the hooks and gives the domain the JSON mapper.
    static void InitializeInterpreter();
    static void Close();

    /// The domain's classes at the first call of the run, even after another load. That call throws when there is no
    /// domain.
    static const Types& GetHotfixTypes();

private:
    /// Has the domain closed and its classes forgotten when the run ends.
    static void EndWithTheRun();

    static inline std::shared_ptr<ScriptDomain> appDomain;
    static inline std::optional<Types> hotfixTypeList;
    static inline bool endsWithTheRun = false;
};

}  // namespace fc::package

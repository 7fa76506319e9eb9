/*
 * Keeps one script domain for the whole program: loading replaces it, runs the source and then
 * lets the hooks and the JSON mapper extend it. The end of the run closes it and clears the static
 * state, so that the next run starts afresh.
 */
#include "framework_package/hotfix/hotfix_runtime_wrapper.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "framework_package/hotfix/script_library.h"

namespace fc::package {

void HotFixRuntimeWrapper::LoadHotFixAssembly(std::string_view assembly, std::string_view, const Action& complete) {
    EndWithTheRun();
    appDomain = std::make_shared<ScriptDomain>();
    try {
        appDomain->LoadAssembly(assembly);
    } catch (const std::exception& error) {
        LogError("加载热更DLL失败，请确保已经编译过热更DLL");
        return LogError("{}", error.what());
    }
    InitializeInterpreter();
    if (complete) complete();
}

void HotFixRuntimeWrapper::InitializeInterpreter() {
    // A reference of its own keeps the domain alive even if a hook closes or replaces it.
    const std::shared_ptr<ScriptDomain> domain = appDomain;
    if (!domain) return;
    for (const DomainAction& hook : {registerCrossBindingAdaptorCallback, clrBindingsInitializeCallback,
                                     clrManualBindingsInitializeCallback, delegateHelperRegisterCallback}) {
        if (hook) hook(*domain);
    }
    AddJsonMapper(domain->Scripts());
}

void HotFixRuntimeWrapper::Close() {
    // The member is emptied first, so whatever runs during the closing already finds no domain.
    if (const auto domain = std::exchange(appDomain, nullptr)) domain->Scripts().Close();
}

// The list survives `Close` and is dropped at the end of the run.
const Types& HotFixRuntimeWrapper::GetHotfixTypes() {
    if (hotfixTypeList) return *hotfixTypeList;
    if (!appDomain) throw std::runtime_error("No hot-update assembly has been loaded.");
    return hotfixTypeList.emplace(appDomain->LoadedTypes());
}

void HotFixRuntimeWrapper::EndWithTheRun() {
    // Registers one handler per run, however many loads there are.
    if (std::exchange(endsWithTheRun, true)) return;
    Engine::AtEnd([] {
        Close();
        hotfixTypeList.reset();
        endsWithTheRun = false;
    });
}

}  // namespace fc::package

/*
 * Runs one build step: it takes the step's parameter, starts both halves, waits frame by frame for
 * the asynchronous answer and reports success only if both succeeded.
 */
#include "framework_package/build/build_step.h"

#include <optional>

#include "engine/base/log.h"
#include "framework_package/core/registries.h"

namespace fc::package {

void BuildContext::PopPara() {
    currentPara.reset();
    if (paras.empty()) return;
    currentPara = std::move(paras.front());
    paras.pop_front();
}

Routine BuildConfigBase::Execute(BuildContext& context, Result result) {
    if (!result) result = [](bool) {};
    // Taken for a disabled step too, so the later steps still get the parameters queued for them.
    context.PopPara();
    ExecuteWhateverEnable(context);
    if (!enable) {
        result(true);
        LogInfo("跳过{0}", QualifiedName(typeid(*this)));
        co_return;
    }

    bool syncAnswer = false;
    // Shared, because the answer may come after the routine has been stopped.
    const auto asyncAnswer = std::make_shared<std::optional<bool>>();
    try {
        syncAnswer = SyncExecute(context);
        AsyncExecute(context, [asyncAnswer](bool succeeded) { *asyncAnswer = succeeded; });
    } catch (const std::exception& error) {
        // An exception counts as a failed answer, so the wait below ends.
        LogError("{}", error.what());
        *asyncAnswer = false;
    }
    while (!asyncAnswer->has_value()) co_await NextFrame();
    result(**asyncAnswer && syncAnswer);
}

}  // namespace fc::package

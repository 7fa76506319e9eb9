/// All that a script can do outside itself: write to the log, handle forms and scene objects, look texts up, map JSON.
#pragma once

#include "framework_package/hotfix/interpreter.h"
#include "framework_package/ui/message_receiver.h"

namespace fc::package {

void AddScriptLibrary(Interpreter& scripts);
/// `JsonMapper.ToJson` and `JsonMapper.ToObject`.
void AddJsonMapper(Interpreter& scripts);

/// Equal for one function, so that a script removes a receiver by naming it again.
MessageReceiver ReceiverOf(const ScriptRef& function);

}  // namespace fc::package

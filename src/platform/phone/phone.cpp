/*
 * Routes messages from the phone's side to a named scene object, and keeps track of which Phone
 * the game talks to.
 */
#include "platform/phone/phone.h"

#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "platform/phone/stand_in_phone.h"

namespace fc::platform {
namespace {

Phone* installed = nullptr;

}  // namespace

void SendNativeMessage(std::string_view objectName, std::string_view method, const std::string& message) {
    const Handle<Object> object = Scene::FindByName(objectName);
    // A missing object and one without a receiver end in the same warning.
    const auto receiver = object ? object->TryGet<NativeMessageReceiver>() : nullptr;
    if (!receiver) return LogWarning("Nobody takes the message {} for {}.", method, objectName);
    receiver->OnNativeMessage(method, message);
}

Phone& Phone::Current() { return installed ? *installed : StandInPhone(); }

// Just the pointer is kept, so the caller must keep the phone alive while it is installed.
void Phone::Install(Phone* phone) { installed = phone; }

}  // namespace fc::platform

/// A class on the phone's side that a build may lack: a call is then logged and does nothing. The class is looked up
/// at each call, because what holds this may outlive the phone of one run of the game.
#pragma once

#include "engine/base/log.h"
#include "platform/phone/phone.h"

namespace fc::framework {

class NativeClass {
public:
    explicit NativeClass(std::string_view name) : name(name) {}

    std::string Call(std::string_view method, const platform::NativeObject::Arguments& arguments = {}) const {
        if (platform::NativeObject* found = platform::Phone::Current().FindClass(name)) {
            return found->Call(method, arguments);
        }
        LogError("The Java class for {} is missing.", method);
        return {};
    }

private:
    std::string name;
};

}  // namespace fc::framework

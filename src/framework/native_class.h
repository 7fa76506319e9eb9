/// A class on the phone's side that a build may lack: a call is then logged and does nothing.
#pragma once

#include "engine/base/log.h"
#include "platform/phone/phone.h"

namespace fc::framework {

class NativeClass {
public:
    explicit NativeClass(std::string_view name) : found(platform::Phone::Current().FindClass(name)) {}

    std::string Call(std::string_view method, const platform::NativeObject::Arguments& arguments = {}) const {
        if (found) return found->Call(method, arguments);
        LogError("The Java class for {} is missing.", method);
        return {};
    }

private:
    platform::NativeObject* found;
};

}  // namespace fc::framework

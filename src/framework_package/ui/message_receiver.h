/// A callback for the messages of one key. Its copies are equal, so keep one to remove it by.
#pragma once

#include "framework_package/core/core_main.h"

namespace fc::package {

class MessageReceiver {
public:
    using Callback = std::function<void(const UserData&)>;

    /// Receivers that are given the same `identity` are equal too.
    template <std::convertible_to<Callback> Given>
    MessageReceiver(Given given, const void* identity = nullptr)
        : callback(std::make_shared<Callback>(std::move(given))), identity(identity ? identity : callback.get()) {}

    void Receive(const UserData& userData) const { (*callback)(userData); }
    bool operator==(const MessageReceiver& other) const { return identity == other.identity; }

private:
    std::shared_ptr<Callback> callback;
    const void* identity;
};

}  // namespace fc::package

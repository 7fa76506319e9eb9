/// Web requests that never block a frame. A request is done on a later frame at the earliest, and always ends: a
/// status of 400 or above, the time-out, an oversized reply and an address that is empty or not http(s) are failures.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/transfer.h"

namespace fc::platform {

/// Field names and values, in the order in which they are sent.
using Form = std::vector<std::pair<std::string, std::string>>;

class Http {
public:
    /// Runs at the start of a frame. Wrap it in `WhileAlive` when it refers to something in the scene.
    using Completion = std::function<void(const Transfer&)>;

    static PendingTransfer Get(const std::string& url, Completion onDone = {});
    static PendingTransfer Post(const std::string& url, const Form& form, Completion onDone = {});

    static bool IsBusy();
    /// Sleeps until the network has something for us, for callers whose frames take no real time.
    static void Wait(std::chrono::milliseconds atMost);

    static inline std::chrono::milliseconds timeout = std::chrono::seconds(10);
    static inline size_t maxReplySize = size_t{4} << 20;

private:
    friend class Services;

    static void Poll();
    static void Close();
};

}  // namespace fc::platform

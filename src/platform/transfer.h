/// The outcome of a read that completes on a later frame: a shipped file or a web request.
#pragma once

#include <memory>
#include <string>

namespace fc::platform {

struct Transfer {
    bool isDone = false;
    /// Empty unless the transfer failed.
    std::string error;
    std::string body;

    bool Failed() const { return !error.empty(); }
};

/// A routine keeps this and waits until `isDone`. Dropping it does not cancel the transfer.
using PendingTransfer = std::shared_ptr<const Transfer>;

}  // namespace fc::platform

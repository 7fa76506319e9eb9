/// A list of listeners. Each has an owner and is dropped when that is destroyed.
#pragma once

#include <vector>

#include "engine/base/faults.h"
#include "engine/base/handle.h"

namespace fc {

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    void Add(const Tracked& owner, Listener listener) {
        std::erase_if(entries, [](const Entry& entry) { return !entry.owner.IsAlive(); });
        entries.push_back({owner.Lifetime(), std::move(listener)});
    }

    /// Makes `listener` the only one.
    void Set(const Tracked& owner, Listener listener) {
        Clear();
        Add(owner, std::move(listener));
    }

    void Clear() { entries.clear(); }

    void operator()(Args... args) const {
        // A listener may add or clear listeners, so we walk a copy.
        for (const Entry& entry : std::vector<Entry>(entries)) {
            if (entry.owner.IsAlive()) Faults::Contain([&] { entry.listener(args...); });
        }
    }

private:
    struct Entry {
        Life owner;
        Listener listener;
    };

    std::vector<Entry> entries;
};

}  // namespace fc

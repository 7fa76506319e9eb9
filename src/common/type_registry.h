/// Holds at most one thing of each exact type, in the order of arrival. One that has been destroyed reads as absent.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/handle.h"

namespace fc {

template <class Base>
class TypeRegistry {
public:
    /// False when one of its type is there already; that one stays.
    bool Add(Base& entry) {
        if (Find(typeid(entry))) return false;
        std::erase_if(entries, [](const Handle<Base>& known) { return !known; });
        entries.emplace_back(entry);
        return true;
    }

    Handle<Base> Find(const std::type_info& type) const {
        for (const Handle<Base>& entry : entries) {
            if (const Base* known = entry.Get(); known && typeid(*known) == type) return entry;
        }
        return nullptr;
    }

    template <class T>
    Handle<T> Find() const {
        return static_cast<T*>(Find(typeid(T)).Get());
    }

    /// A copy of the list, safe to walk while it changes; it may hold empty handles.
    std::vector<Handle<Base>> All() const { return entries; }
    void Clear() { entries.clear(); }

private:
    std::vector<Handle<Base>> entries;
};

}  // namespace fc

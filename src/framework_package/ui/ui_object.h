/// A scene component that shows one value.
#pragma once

#include "framework_package/core/brennic_behaviour.h"
#include "framework_package/core/core_main.h"

namespace fc::package {

// Stores one value and calls the overridable Refresh after each change. The value is in place
// before Refresh runs, so an override reads the new one through Value, never the old one.
template <class T>
class UIObject : public BrennicBehaviour {
public:
    const T& Value() const { return value; }

    virtual void Init(T first, const UserData& = {}) { Show(std::move(first)); }
    virtual void UpdateData(T next, const UserData& = {}) { Show(std::move(next)); }
    virtual void Refresh() {}

private:
    void Show(T shown) {
        value = std::move(shown);
        Refresh();
    }

    T value{};
};

}  // namespace fc::package

/// The base of a scene component that owns assets loaded by address.
#pragma once

#include "engine/addressed_assets.h"
#include "engine/scene/component.h"

namespace fc::package {

/// Releases the loads in order and empties the list.
inline void ReleaseLoads(std::vector<AssetLoad>& loads) {
    for (const AssetLoad& load : std::exchange(loads, {})) load.Release();
}

class BrennicBehaviour : public Component {
public:
    void AddDependency(AssetLoad handle) { handles.push_back(std::move(handle)); }
    virtual void Release() { ReleaseLoads(handles); }

private:
    std::vector<AssetLoad> handles;
};

}  // namespace fc::package

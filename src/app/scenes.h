/// The scenes of the program, and the components that the layouts of each family may name.
#pragma once

#include <string>
#include <vector>

namespace fc {

std::vector<std::string> SceneNames();
/// Whether the scene is one of the game proper, which needs its tables.
bool IsLiveScene(const std::string& name);
/// Makes them loadable in the running engine.
void RegisterScenes();

}  // namespace fc

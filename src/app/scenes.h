/// The scenes of the program, and the components that the layouts of each family may name.
#pragma once

#include <string>
#include <vector>

namespace fc {

std::vector<std::string> SceneNames();
/// Makes them loadable in the running engine.
void RegisterScenes();

}  // namespace fc

/// What the program does for the rules before its first scene.
#pragma once

namespace fc {

class ComponentRegistry;

void RegisterGameComponents(ComponentRegistry& registry);

/// Forgets what lasts through the scene loads of one run. It matters where one process runs the game several times.
void BeginGameRun();

}  // namespace fc

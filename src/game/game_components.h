/// The components of the rules that a layout may name.
#pragma once

namespace fc {

class ComponentRegistry;

void RegisterGameComponents(ComponentRegistry& registry);

}  // namespace fc

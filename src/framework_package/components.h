/// What a scene family needs in order to use the package.
#pragma once

namespace fc {
class ComponentRegistry;
}

namespace fc::package {

/// Lets layouts name the package's components, and lists its classes in the type table.
void RegisterPackageComponents(ComponentRegistry& components);

}  // namespace fc::package

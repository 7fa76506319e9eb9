/// What the program does once to make the framework usable.
#pragma once

namespace fc {
class ComponentRegistry;
}

namespace fc::framework {

/// Lets layouts name the framework's components.
void RegisterFrameworkComponents(ComponentRegistry& components);

/// Has the advert back end started before the first scene is loaded.
void ScheduleFrameworkStartUp();

}  // namespace fc::framework

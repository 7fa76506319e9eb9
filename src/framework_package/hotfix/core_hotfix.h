/// The hot-fix side's core. It starts that side in the same way whether the classes are the program's or a script's.
#pragma once

#include "framework_package/hotfix/hotfix_component.h"

namespace fc::package {

class BrennicFramework;
class UIComponent;

class CoreHotFix : public Reflected {
public:
    static constexpr std::string_view kClassName = "Brennic.Framework.Runtime.HotFix.CoreHotFix";

    /// Empty when no form manager has been made.
    static inline Handle<UIComponent> UI;

    /// Makes a component of each direct subclass of the component base among `hotFixTypes`, and then the core. A class
    /// among them that has the core's name takes its place.
    static void StartGame(BrennicFramework& root, Type coreType, const Types& mainProjectTypes,
                          const Types& hotFixTypes);

    virtual void InitComponents();
};

namespace ReflectionExtension {

/// The first of the class's own attributes that is a T, or null.
template <class T>
const T* GetAttributeInInterpreter(const Type& member) {
    return member->Attribute<T>();
}

}  // namespace ReflectionExtension
}  // namespace fc::package

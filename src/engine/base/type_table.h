/// Classes by their dotted names, for code that finds and makes them at run time. One kind of descriptor serves the
/// program's own classes and those that a script declares.
#pragma once

#include <any>
#include <map>
#include <stdexcept>
#include <vector>

#include "engine/base/handle.h"

namespace fc {

struct TypeDescriptor;
using Type = std::shared_ptr<const TypeDescriptor>;
using Types = std::vector<Type>;
using Arguments = std::vector<std::any>;

/// The base of whatever is made through its descriptor.
class Reflected : public Tracked {
public:
    /// Known from this constructor on, so also to those of other base classes. Null for an object made in another way.
    const Type& GetType() const { return type; }

    /// Empties the handles to it ahead of its destruction.
    using Tracked::EndLife;

protected:
    Reflected();

private:
    Type type;
};

struct TypeDescriptor : std::enable_shared_from_this<TypeDescriptor> {
    /// Gets the constructor's one argument, or null.
    using Factory = std::function<std::unique_ptr<Reflected>(Tracked* argument)>;

    /// The name without its namespace.
    std::string Name() const { return fullName.substr(fullName.rfind('.') + 1); }

    /// The first of the class's own attributes that is a T, or null.
    template <class T>
    const T* Attribute() const {
        for (const std::any& attribute : attributes) {
            if (const T* found = std::any_cast<T>(&attribute)) return found;
        }
        return nullptr;
    }

    /// Null when the factory gives nothing. Throws when the class has no such constructor or is no T.
    template <class T = Reflected>
    std::unique_ptr<T> CreateInstance(Tracked* argument = nullptr) const {
        std::unique_ptr<Reflected> instance = Construct(argument);
        if (instance && !dynamic_cast<T*>(instance.get())) {
            throw std::runtime_error(fullName + " is no " + TypeName(typeid(T)));
        }
        return std::unique_ptr<T>(static_cast<T*>(instance.release()));
    }

    /// Throws when there is no such method.
    void InvokeStatic(const std::string& method, const Arguments& arguments) const;

    std::string fullName;
    /// Empty for a class with no base.
    std::string baseName;
    std::vector<std::any> attributes;
    Factory create;
    Factory createWithArgument;
    std::map<std::string, std::function<void(const Arguments&)>> staticMethods;
    /// Null for a script's class.
    const std::type_info* nativeType = nullptr;

private:
    std::unique_ptr<Reflected> Construct(Tracked* argument) const;
};

/// The program's own classes, in named units.
class TypeTable {
public:
    struct Assembly {
        std::string fullName;
        Types types;
    };

    /// Describes T, whose base is listed first, with its constructors from nothing and from an `Argument`. Describing
    /// a class again replaces it.
    template <class T, class Base = void, class Argument = void>
    static TypeDescriptor& Add(std::string_view assembly, std::string fullName, std::vector<std::any> attributes = {});

    static const std::vector<Assembly>& Assemblies();
    /// Null when there is none.
    static Type Find(std::string_view fullName);
    static Type Find(const std::type_info& nativeType);
    /// Throws when T is not listed.
    template <class T>
    static Type Of() {
        return Require(typeid(T));
    }

private:
    static TypeDescriptor& Insert(std::string_view assembly, const std::type_info& nativeType);
    static Type Require(const std::type_info& nativeType);
};

/// The first with that name, or null.
Type FindType(const Types& types, std::string_view fullName);

template <class T, class Base, class Argument>
TypeDescriptor& TypeTable::Add(std::string_view assembly, std::string fullName, std::vector<std::any> attributes) {
    TypeDescriptor& type = Insert(assembly, typeid(T));
    type.fullName = std::move(fullName);
    type.attributes = std::move(attributes);
    if constexpr (!std::is_void_v<Base>) type.baseName = Of<Base>()->fullName;
    if constexpr (std::derived_from<T, Reflected> && std::is_default_constructible_v<T>) {
        type.create = [](Tracked*) { return std::make_unique<T>(); };
    }
    if constexpr (!std::is_void_v<Argument>) {
        type.createWithArgument = [](Tracked* given) { return std::make_unique<T>(dynamic_cast<Argument&>(*given)); };
    }
    return type;
}

}  // namespace fc

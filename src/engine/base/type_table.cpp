/*
 * Keeps the descriptors of native classes, grouped by assembly, and makes objects through them. A
 * descriptor is listed while still blank and then filled in by the template that asked for it.
 * During construction the descriptor waits in a shared slot, from which the base constructor of
 * the new object takes it.
 */
#include "engine/base/type_table.h"

#include <algorithm>
#include <utility>

namespace fc {
namespace {

std::vector<TypeTable::Assembly> assemblies;
/// Handed from a descriptor to the object that its factory makes.
Type underConstruction;

template <class Test>
Type FindListed(Test test) {
    for (const TypeTable::Assembly& assembly : assemblies) {
        if (const auto found = std::ranges::find_if(assembly.types, test); found != assembly.types.end()) return *found;
    }
    return nullptr;
}

}  // namespace

// Taking the type also empties the slot, so a Reflected member built later in the same object gets
// null and not its owner's type.
Reflected::Reflected() : type(std::exchange(underConstruction, nullptr)) {}

void TypeDescriptor::InvokeStatic(const std::string& method, const Arguments& arguments) const {
    const auto found = staticMethods.find(method);
    if (found == staticMethods.end()) throw std::runtime_error(fullName + " has no static method " + method);
    found->second(arguments);
}

// The descriptor must be owned by a shared_ptr, as those from Insert are; otherwise
// shared_from_this throws.
std::unique_ptr<Reflected> TypeDescriptor::Construct(Tracked* argument) const {
    const Factory& factory = argument ? createWithArgument : create;
    if (!factory) {
        throw std::runtime_error(fullName + " has no constructor " + (argument ? "with" : "without") + " an argument");
    }

    // A factory may have something else made before its own object.
    struct Handover {
        // Runs after a throw as well. When a factory constructs another object first, this puts
        // the outer type back before the outer object's own constructor asks for it.
        ~Handover() { underConstruction = outer; }
        Type outer;
    } const handover{std::exchange(underConstruction, shared_from_this())};
    return factory(argument);
}

const std::vector<TypeTable::Assembly>& TypeTable::Assemblies() { return assemblies; }

Type TypeTable::Find(std::string_view fullName) {
    return FindListed([&](const Type& type) { return type->fullName == fullName; });
}

Type TypeTable::Find(const std::type_info& nativeType) {
    // Insert sets `nativeType` before it lists a descriptor, so there is something to compare.
    return FindListed([&](const Type& type) { return *type->nativeType == nativeType; });
}

TypeDescriptor& TypeTable::Insert(std::string_view assembly, const std::type_info& nativeType) {
    // Null for a new class, and the erase then finds nothing. A replaced descriptor lives on for
    // as long as objects made from it hold their Type.
    const Type replaced = Find(nativeType);
    for (Assembly& unit : assemblies) std::erase(unit.types, replaced);

    auto unit = std::ranges::find(assemblies, assembly, &Assembly::fullName);
    // Inserting may move the list, so the iterator must be taken anew.
    if (unit == assemblies.end()) unit = assemblies.insert(unit, {std::string(assembly)});
    const auto type = std::make_shared<TypeDescriptor>();
    type->nativeType = &nativeType;
    unit->types.push_back(type);
    return *type;
}

Type TypeTable::Require(const std::type_info& nativeType) {
    if (Type type = Find(nativeType)) return type;
    throw std::runtime_error(TypeName(nativeType) + " is not in the type table");
}

Type FindType(const Types& types, std::string_view fullName) {
    const auto found = std::ranges::find_if(types, [&](const Type& type) { return type->fullName == fullName; });
    return found == types.end() ? nullptr : *found;
}

}  // namespace fc

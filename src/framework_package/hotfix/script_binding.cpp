/*
 * Resolves what a script gives as a class, be it a class table, a dotted name or a weak
 * descriptor, to a live descriptor, and throws when there is none.
 */
#include "framework_package/hotfix/script_binding.h"

namespace fc::package {

Type ExpectType(const std::any& value) {
    const auto* classTable = std::any_cast<ScriptRef>(&value);
    const std::any key = classTable ? classTable->Get(kTypeMember) : value;
    const auto* name = std::any_cast<std::string>(&key);
    const Type type = name ? TypeTable::Find(*name) : Expect<Type::weak_type>(key, "a class").lock();
    if (!type) throw std::invalid_argument("there is no such class");
    return type;
}

}  // namespace fc::package

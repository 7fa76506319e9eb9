/// One hot-update assembly in its interpreter, with the classes that it declares. docs/package.md describes what a
/// script sees.
#pragma once

#include "framework_package/hotfix/interpreter.h"

namespace fc::package {

/// Makes the native half of an instance, whose virtual operations call the methods of `self`.
using AdaptorFactory = std::function<std::unique_ptr<Reflected>(const ScriptRef& self)>;

class ScriptDomain : public Tracked {
public:
    /// The package's own hot-fix classes, which stay native and are listed in every domain.
    static constexpr std::string_view kNativeAssembly = "Brennic.Framework.Runtime.HotFix";

    ScriptDomain();

    /// Runs the source. When that throws, none of its classes is listed.
    void LoadAssembly(std::string_view source);
    /// The native classes, and then the script's in the order of their declaration.
    Types LoadedTypes() const;
    /// Calls a static method of a listed class. Throws when there is none; does nothing once the domain is closed.
    void Invoke(std::string_view className, const std::string& method, const Arguments& arguments) const;

    /// Lets scripts derive from a native class, as the global of its name. `methods` are what they inherit.
    /// It also serves the classes that have named this base in quotes, which is how a script derives from one that a
    /// hook supplies after the script has run.
    void AddBaseClass(const Type& base, AdaptorFactory adaptor, const ScriptMembers& methods);
    Interpreter& Scripts() const { return *interpreter; }

private:
    /// The table of a native base, which is bare until `AddBaseClass` fills it.
    ScriptRef BaseTable(const std::string& fullName);

    std::shared_ptr<Interpreter> interpreter = std::make_shared<Interpreter>();
    std::map<std::string, ScriptRef> baseTables;
    Types declared;
};

}  // namespace fc::package

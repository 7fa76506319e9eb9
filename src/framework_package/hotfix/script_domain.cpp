/*
 * Declares a script's classes and makes their instances. The constructor fills the interpreter
 * with the library, the native bases and the global `class`, so all of them exist before
 * LoadAssembly runs a source. Each call of `class` makes a table that inherits from its base's and
 * lists a descriptor whose create function is Instantiate, bound to that table. An instance is
 * then a pair: a script table that inherits from the class, and a native adaptor that calls into
 * it.
 */
#include "framework_package/hotfix/script_domain.h"

#include "engine/base/strings.h"
#include "framework_package/hotfix/script_adaptors.h"
#include "framework_package/hotfix/script_binding.h"
#include "framework_package/hotfix/script_library.h"
#include "framework_package/ui/ui_config.h"

namespace fc::package {
namespace {

// Set on a native base's table only. A script class finds it by inheritance, however many script
// classes lie between.
const std::string kAdaptorMember = "__adaptor";

/// Weak, because a script class's descriptor refers to its table.
void LinkType(const ScriptRef& classTable, const Type& type) { classTable.Set(kTypeMember, std::weak_ptr(type)); }

/// Names of classes and templates become part of a file's path, and must not lead out of the templates' folder.
const std::string& CheckName(const std::string& name, const std::string& what) {
    // Single dots pass, as class names are dotted: "UI.Main" is accepted, while "../Main" and
    // "A..B" throw. A null character would cut the path short wherever it is read as a C string.
    const bool isSound = !Contains(name, "..") && name.find('\0') == std::string::npos;
    if (!isSound) throw std::invalid_argument("that is no name of " + what);
    return name;
}

std::vector<std::any> ReadAttributes(const std::any& given) {
    std::vector<std::any> attributes;
    if (!given.has_value()) return attributes;
    // Members come in no order, so neither do the attributes. A key that is no string throws.
    for (const auto& [key, value] : FromScript<ScriptRef>(given).Members()) {
        const std::string name = FromScript<std::string>(key);
        if (name == "ComponentConfig") {
            attributes.emplace_back(ComponentConfigAttribute{FromScript<std::string>(value)});
        } else if (name == "UITemplateName") {
            attributes.emplace_back(UITemplateName{CheckName(FromScript<std::string>(value), "a template")});
        } else {
            throw std::invalid_argument("there is no attribute " + name);
        }
    }
    return attributes;
}

std::unique_ptr<Reflected> Instantiate(const ScriptRef& classTable, Tracked* config) {
    // Checked first, because a closed interpreter gives empty results and the lookup of the
    // adaptor below would throw instead.
    if (!classTable.Owner().IsOpen()) return nullptr;
    const ScriptRef self = classTable.Owner().NewTable();
    self.InheritFrom(classTable);
    std::unique_ptr<Reflected> instance = Expect<AdaptorFactory>(classTable.Get(kAdaptorMember), "a class")(self);
    // Must precede Construct, which may already call inherited functions; those find the native
    // half through this member.
    self.Set(kNativeMember, Handle(*instance));

    const auto* component = dynamic_cast<Component*>(config);
    self.CallMethod("Construct", {component ? Handle(component->Self()) : std::any()});
    return instance;
}

ScriptRef DeclareClass(Types& declared, const std::string& fullName, const ScriptRef& base,
                       const std::any& attributes) {
    // Compares with the script's own classes only, not with the native ones.
    if (FindType(declared, fullName)) throw std::invalid_argument(fullName + " is declared twice");
    const ScriptRef classTable = base.Owner().NewTable();
    classTable.InheritFrom(base);

    const auto type = std::make_shared<TypeDescriptor>();
    type->fullName = CheckName(fullName, "a class");
    // The base needs a descriptor by now, even if its table is still bare.
    type->baseName = ExpectType(base)->fullName;
    type->attributes = ReadAttributes(attributes);
    type->create = type->createWithArgument = std::bind_front(Instantiate, classTable);
    LinkType(classTable, type);
    // Listed last, so a bad name, base or attribute that throws above leaves no half-made class
    // behind.
    declared.push_back(type);
    return classTable;
}

}  // namespace

ScriptDomain::ScriptDomain() {
    AddScriptLibrary(*interpreter);
    AddBaseClasses(*this);
    // The function lives in the interpreter, which any script reference can keep alive after the
    // domain, hence a handle and not a plain `this`.
    const auto declare = [domain = Handle(this)](const std::string& fullName, const std::any& base,
                                                 const std::any& attributes) {
        const auto* baseName = std::any_cast<std::string>(&base);
        const ScriptRef baseTable = baseName ? domain->BaseTable(*baseName) : Expect<ScriptRef>(base, "a class");
        return DeclareClass(domain->declared, fullName, baseTable, attributes);
    };
    interpreter->Globals().Set("class", Bind(declare));
}

void ScriptDomain::LoadAssembly(std::string_view source) {
    try {
        interpreter->Run(source, "HotFix");
    } catch (const std::exception&) {
        // Drops the classes of earlier successful loads as well.
        declared.clear();
        throw;
    }
}

Types ScriptDomain::LoadedTypes() const {
    const auto native = std::ranges::find(TypeTable::Assemblies(), kNativeAssembly, &TypeTable::Assembly::fullName);
    Types types = native == TypeTable::Assemblies().end() ? Types() : native->types;
    types.insert(types.end(), declared.begin(), declared.end());
    return types;
}

void ScriptDomain::Invoke(std::string_view className, const std::string& method, const Arguments& arguments) const {
    if (!interpreter->IsOpen()) return;
    const Type type = FindType(LoadedTypes(), className);
    if (!type) throw std::runtime_error("The domain has no class " + std::string(className) + ".");
    type->InvokeStatic(method, arguments);
}

void ScriptDomain::AddBaseClass(const Type& base, AdaptorFactory adaptor, const ScriptMembers& methods) {
    // The same table that a quoted name has already been given, so classes declared earlier
    // inherit the methods as soon as they are set.
    const ScriptRef classTable = BaseTable(base->fullName);
    for (const auto& [name, method] : methods) classTable.Set(name, method);
    classTable.Set(kAdaptorMember, std::move(adaptor));
    interpreter->Globals().Set(base->Name(), classTable);
}

ScriptRef ScriptDomain::BaseTable(const std::string& fullName) {
    // A name that is already present keeps its first table, and the new one made for the call is
    // discarded.
    return baseTables.try_emplace(fullName, interpreter->NewTable({{kTypeMember, fullName}})).first->second;
}

}  // namespace fc::package

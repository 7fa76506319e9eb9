#include "framework_package/hotfix/script_domain.h"

#include "framework_package/hotfix/script_adaptors.h"
#include "framework_package/hotfix/script_binding.h"
#include "framework_package/hotfix/script_library.h"
#include "framework_package/ui/ui_config.h"

namespace fc::package {
namespace {

const std::string kAdaptorMember = "__adaptor";

/// Weak, because a script class's descriptor refers to its table.
void LinkType(const ScriptRef& classTable, const Type& type) { classTable.Set(kTypeMember, std::weak_ptr(type)); }

std::vector<std::any> ReadAttributes(const std::any& given) {
    std::vector<std::any> attributes;
    if (!given.has_value()) return attributes;
    for (const auto& [key, value] : FromScript<ScriptRef>(given).Members()) {
        const std::string name = FromScript<std::string>(key);
        if (name == "ComponentConfig") {
            attributes.emplace_back(ComponentConfigAttribute{FromScript<std::string>(value)});
        } else if (name == "UITemplateName") {
            attributes.emplace_back(UITemplateName{FromScript<std::string>(value)});
        } else {
            throw std::invalid_argument("there is no attribute " + name);
        }
    }
    return attributes;
}

std::unique_ptr<Reflected> Instantiate(const ScriptRef& classTable, Tracked* config) {
    if (!classTable.Owner().IsOpen()) return nullptr;
    const ScriptRef self = classTable.Owner().NewTable();
    self.InheritFrom(classTable);
    std::unique_ptr<Reflected> instance = Expect<AdaptorFactory>(classTable.Get(kAdaptorMember), "a class")(self);
    self.Set(kNativeMember, Handle(*instance));

    const auto* component = dynamic_cast<Component*>(config);
    self.CallMethod("Construct", {component ? Handle(component->Self()) : std::any()});
    return instance;
}

ScriptRef DeclareClass(Types& declared, const std::string& fullName, const ScriptRef& base,
                       const std::any& attributes) {
    if (FindType(declared, fullName)) throw std::invalid_argument(fullName + " is declared twice");
    const ScriptRef classTable = base.Owner().NewTable();
    classTable.InheritFrom(base);

    const auto type = std::make_shared<TypeDescriptor>();
    type->fullName = fullName;
    type->baseName = ExpectType(base)->fullName;
    type->attributes = ReadAttributes(attributes);
    type->create = type->createWithArgument = std::bind_front(Instantiate, classTable);
    LinkType(classTable, type);
    declared.push_back(type);
    return classTable;
}

}  // namespace

ScriptDomain::ScriptDomain() {
    AddScriptLibrary(*interpreter);
    AddBaseClasses(*this);
    const auto declare = [list = std::weak_ptr(declared)](const std::string& fullName, const ScriptRef& base,
                                                          const std::any& attributes) {
        return DeclareClass(*std::shared_ptr(list), fullName, base, attributes);
    };
    interpreter->Globals().Set("class", Bind(declare));
}

void ScriptDomain::LoadAssembly(std::string_view source) {
    try {
        interpreter->Run(source, "HotFix");
    } catch (const std::exception&) {
        declared->clear();
        throw;
    }
}

Types ScriptDomain::LoadedTypes() const {
    const auto native = std::ranges::find(TypeTable::Assemblies(), kNativeAssembly, &TypeTable::Assembly::fullName);
    Types types = native == TypeTable::Assemblies().end() ? Types() : native->types;
    types.insert(types.end(), declared->begin(), declared->end());
    return types;
}

void ScriptDomain::Invoke(std::string_view className, const std::string& method, const Arguments& arguments) const {
    if (!interpreter->IsOpen()) return;
    const Type type = FindType(LoadedTypes(), className);
    if (!type) throw std::runtime_error("The domain has no class " + std::string(className) + ".");
    type->InvokeStatic(method, arguments);
}

void ScriptDomain::AddBaseClass(const Type& base, AdaptorFactory adaptor, const ScriptMembers& methods) {
    const ScriptRef classTable = interpreter->NewTable(methods);
    classTable.Set(kAdaptorMember, std::move(adaptor));
    classTable.Set(kTypeMember, base->fullName);
    interpreter->Globals().Set(base->Name(), classTable);
}

}  // namespace fc::package

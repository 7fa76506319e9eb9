// An adaptor's virtual operations call the script's methods. What a script does not override it inherits from its
// base's table, whose functions call the native base directly; so `UIFormBase.OnOpen(self, data)` is a call to the
// base.
#include "framework_package/hotfix/script_adaptors.h"

#include "framework_package/hotfix/core_hotfix.h"
#include "framework_package/hotfix/script_binding.h"
#include "framework_package/hotfix/script_library.h"
#include "framework_package/ui/ui_base.h"

namespace fc::package {
namespace {

/// Sub-panels are released recursively, so a script must not chain them without end.
constexpr int kDeepestGroup = 64;

// Shared by the adaptors whatever their native base, so a dynamic_cast to it tells a scripted
// instance from one that is all native.
struct ScriptSide {
    ScriptRef self;
    /// For a sub-panel: how many elements it lies within.
    int depth = 0;
};

template <class Base>
class Adaptor : public Base, public ScriptSide {
public:
    explicit Adaptor(const ScriptRef& self) : ScriptSide{self} {}

protected:
    template <class... Args>
    void Call(const std::string& method, const Args&... arguments) const {
        // The method is looked up in the table at each call, its result is dropped, and an error
        // in it passes on to the native caller.
        self.CallMethod(method, {std::any(arguments)...});
    }

    // An empty action becomes nil, which a script can test for. Handed on to the base's function,
    // that nil turns into an empty Action again.
    std::any AsFunction(const Action& action) const { return action ? Bind(action) : std::any(); }
};

class ComponentAdaptor : public Adaptor<BrennicFrameworkHotFixComponent> {
    using Adaptor::Adaptor;
    void Update() override { Call("Update"); }
    void Launcher() override { Call("Launcher"); }
};

class CoreAdaptor : public Adaptor<CoreHotFix> {
    using Adaptor::Adaptor;
    void InitComponents() override { Call("InitComponents"); }
};

// What forms and sub-panels have in common. Adaptor<Base> depends on the template parameter, so
// Call is found only through `this->`; FormAdaptor and GroupAdaptor derive from a concrete class
// and can name it plainly.
template <class Base>
class ElementAdaptor : public Adaptor<Base> {
    using Adaptor<Base>::Adaptor;
    void InstallField() override { this->Call("InstallField"); }
    void InitSubUIGroup(const UserData& data) override { this->Call("InitSubUIGroup", data); }
    void UpdateSubUIGroup() override { this->Call("UpdateSubUIGroup"); }
    void OpenSubUIGroup(const UserData& data) override { this->Call("OpenSubUIGroup", data); }
    void OnInit(const UserData& data) override { this->Call("OnInit", data); }
    void OnUpdate() override { this->Call("OnUpdate"); }
    void OnOpen(const UserData& data) override { this->Call("OnOpen", data); }
    void DisposeSubUIGroup() override { this->Call("DisposeSubUIGroup"); }
    void OnRelease() override { this->Call("OnRelease"); }
};

class FormAdaptor : public ElementAdaptor<UIFormBase> {
    using ElementAdaptor::ElementAdaptor;
    void OnReopen(const UserData& data) override { Call("OnReopen", data); }
    void Refresh(const UserData& data) override { Call("Refresh", data); }
    void SetActive(bool active) override { Call("SetActive", active); }
    void OnClose(const UserData& data, const Action& complete) override { Call("OnClose", data, AsFunction(complete)); }
    void OnSortOrderChanged(int sortingOrder) override { Call("OnSortOrderChanged", sortingOrder); }
    void OnDispose() override { Call("OnDispose"); }
};

class GroupAdaptor : public ElementAdaptor<UIGroupBase> {
    using ElementAdaptor::ElementAdaptor;
    void OnFormOpen(const UserData& data) override { Call("OnFormOpen", data); }
    void Open(const UserData& data) override { Call("Open", data); }
    void Close(const UserData& data, const Action& complete) override { Call("Close", data, AsFunction(complete)); }
    void OnClose(const UserData& data) override { Call("OnClose", data); }
};

/// A sub-panel that a script has made, which is released with the element that made it.
struct OwnedGroup : IDisposable {
    explicit OwnedGroup(std::unique_ptr<UIGroupBase> group) : group(std::move(group)) {}
    // Release runs here, while the memory stays until the last pointer to this holder goes.
    void Dispose() override { group->Release(); }

    std::unique_ptr<UIGroupBase> group;
};

std::any CreateGroup(UIBase& owner, const Type& type, Object& object) {
    // The cast throws std::bad_cast for an owner that is all native. A form lies at 0, so its
    // sub-panel gets 1; an owner at 63 may still make one at 64, but an owner at 64 may not. The
    // check comes before CreateInstance, so a refused sub-panel is never constructed.
    const int depth = dynamic_cast<ScriptSide&>(owner).depth + 1;
    if (depth > kDeepestGroup) throw std::invalid_argument("the sub-panels are nested too deeply");
    std::unique_ptr<UIGroupBase> created = type->CreateInstance<UIGroupBase>();
    UIGroupBase* group = created.get();
    // Nothing has been added to the owner at this point, and the script receives nil.
    if (!group) return {};
    // Sub-panels that this one makes from now on count from this depth.
    if (auto* script = dynamic_cast<ScriptSide*>(group)) script->depth = depth;
    // Ownership moves to the element before the scene object is bound, so a sub-panel whose
    // binding throws is still released with its owner. `group` stays valid, because only the
    // unique_ptr moves, not the instance.
    owner.AddDependency(std::make_shared<OwnedGroup>(std::move(created)));
    group->BindSceneObject(object);
    return ScriptSideOf(group);
}

/// Adds the operations that do nothing in the base, so that an override may call them all the same.
ScriptMembers WithIdle(ScriptMembers methods, std::initializer_list<const char*> idle) {
    // These come after the given methods, and AddBaseClass lets the last entry of a name win. A
    // name listed as idle must therefore not be one that has a real body, or the body would be
    // lost. The bound lambda takes no parameters, so BindFunction drops whatever the script
    // passes.
    for (const char* name : idle) methods.emplace_back(name, Bind([] {}));
    return methods;
}

template <class Base>
ScriptMembers ElementMethods(const ScriptMembers& own) {
    // The calls are qualified with Base:: to bypass virtual dispatch. A plain self.OnOpen(data)
    // would enter the adaptor's override, which calls the script's OnOpen, which may call this
    // function again, without end.
    ScriptMembers methods = {
        {"SceneObject", Bind([](Base& self) { return Handle(self.SceneObject()); })},
        {"CreateGroup", Bind(CreateGroup)},
        {"RegisterUIMessageReceiver", Bind([](Base& self, const std::string& key, const ScriptRef& function) {
             self.RegisterUIMessageReceiver(key, ReceiverOf(function));
         })},
        {"RemoveUIMessageReceiver", Bind([](Base& self, const std::string& key, const ScriptRef& function) {
             self.RemoveUIMessageReceiver(key, ReceiverOf(function));
         })},
        {"SendUIMessage",
         Bind([](Base& self, const std::string& key, const UserData& data) { self.SendUIMessage(key, data); })},
        {"OnInit", Bind([](Base& self, const UserData& data) { self.Base::OnInit(data); })},
        {"OnUpdate", Bind([](Base& self) { self.Base::OnUpdate(); })},
        {"OnOpen", Bind([](Base& self, const UserData& data) { self.Base::OnOpen(data); })},
    };
    // The shared methods go first and the class's own after them, so an own entry would replace a
    // shared one of the same name.
    methods.insert(methods.end(), own.begin(), own.end());
    return WithIdle(methods, {"InstallField", "InitSubUIGroup", "UpdateSubUIGroup", "OpenSubUIGroup",
                              "DisposeSubUIGroup", "OnRelease"});
}

ScriptMembers FormMethods() {
    using Form = UIFormBase;
    // The flags are set through functions because a script's `self` is a table: assigning needMask
    // there would only add a member to the table and leave the native field as it was.
    const ScriptMembers own = {
        {"SetNeedMask", Bind([](Form& self, bool value) { self.needMask = value; })},
        {"SetFitSafeArea", Bind([](Form& self, bool value) { self.fitSafeArea = value; })},
        {"SetLock", Bind([](Form& self, bool value) { self.lock = value; })},
        {"OnReopen", Bind([](Form& self, const UserData& data) { self.Form::OnReopen(data); })},
        {"SetActive", Bind([](Form& self, bool active) { self.Form::SetActive(active); })},
        {"OnClose", Bind([](Form& self, const UserData& data, const Action& then) { self.Form::OnClose(data, then); })},
    };
    return WithIdle(ElementMethods<Form>(own), {"Refresh", "OnSortOrderChanged", "OnDispose"});
}

// For a sub-panel it is Open and Close that have a native body and OnClose that is idle, whereas a
// form's OnClose has a native body of its own.
ScriptMembers GroupMethods() {
    using Group = UIGroupBase;
    const ScriptMembers own = {
        {"Open", Bind([](Group& self, const UserData& data) { self.Group::Open(data); })},
        {"Close", Bind([](Group& self, const UserData& data, const Action& then) { self.Group::Close(data, then); })},
    };
    return WithIdle(ElementMethods<Group>(own), {"OnFormOpen", "OnClose"});
}

template <class Base, class Derived>
void AddBase(ScriptDomain& domain, const ScriptMembers& methods) {
    // The lambda is the factory that Instantiate later calls with the new instance's table.
    // Derived keeps that table, and its overrides call into it.
    domain.AddBaseClass(
        TypeTable::Of<Base>(), [](const ScriptRef& self) { return std::make_unique<Derived>(self); }, methods);
}

}  // namespace

// Every operation that an adaptor overrides needs an entry in its base's table, real or idle.
// Without one, a script that does not define the operation would have it skipped silently, native
// body included, and a script's explicit call to the base would find no function.
void AddBaseClasses(ScriptDomain& domain) {
    AddBase<BrennicFrameworkHotFixComponent, ComponentAdaptor>(domain, WithIdle({}, {"Update", "Launcher"}));
    AddBase<CoreHotFix, CoreAdaptor>(
        domain, {{"InitComponents", Bind([](CoreHotFix& self) { self.CoreHotFix::InitComponents(); })}});
    AddBase<UIFormBase, FormAdaptor>(domain, FormMethods());
    AddBase<UIGroupBase, GroupAdaptor>(domain, GroupMethods());
}

// A null instance gives an empty result too, since dynamic_cast passes null through.
std::any ScriptSideOf(const Reflected* instance) {
    const auto* script = dynamic_cast<const ScriptSide*>(instance);
    return script ? script->self : std::any();
}

}  // namespace fc::package

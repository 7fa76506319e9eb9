/*
 * Puts logging, text lookup, form handling and scene-object calls within reach of scripts, as
 * global tables and as methods on object handles. AddScriptLibrary installs them; most entries are
 * small functions wrapped by Bind that forward to the UI component or to the object they are
 * called on. Calls the other way start from a ScriptRef captured in a native callback, so a form,
 * a button or a message can run a script function later. Installing does not touch the UI
 * component, which is looked up when a form function is called.
 */
#include "framework_package/hotfix/script_library.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/graphics/image.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "framework_package/hotfix/core_hotfix.h"
#include "framework_package/hotfix/script_adaptors.h"
#include "framework_package/hotfix/script_binding.h"
#include "framework_package/localization/localization_component.h"
#include "framework_package/ui/ui_component.h"

namespace fc::package {
namespace {

// Dereferences the pointer anew on each call. The tables can therefore be built before the UI
// component is set, but a script may use them only afterwards.
UIComponent& Forms() { return *CoreHotFix::UI; }

UIComponent::Callback<UIFormBase> FormCallback(const std::any& function) {
    // A script that leaves the callback out gets an empty one.
    if (!function.has_value()) return {};
    // The conversion sits in the capture, so it runs when the script makes its call and not when
    // the form arrives.
    return [function = FromScript<ScriptRef>(function)](UIFormBase& form) { function.Call({ScriptSideOf(&form)}); };
}

void OpenForm(const Type& type, const std::any& mode, const UserData& data, const std::any& onOpen) {
    // A mode left out means Cover. Otherwise the value is one that the script took from its
    // OpenMode table.
    Forms().Open(type, mode.has_value() ? Expect<OpenMode>(mode, "an OpenMode") : OpenMode::Cover, data,
                 FormCallback(onOpen));
}

void CloseForm(const Type& type, const UserData& data, const Action& onClosed, bool ignoreOpenMode, bool ignoreLock) {
    // The braces fill the options by position. The last two are both bool, so exchanging them
    // would still compile.
    Forms().Close(type, {data, onClosed, ignoreOpenMode, ignoreLock});
}

ScriptMembers FormFunctions() {
    return {
        {"Open", Bind(OpenForm)},
        {"Load", Bind([](const Type& type, const UserData& data, const std::any& onLoad) {
             Forms().Load(type, data, FormCallback(onLoad));
         })},
        {"Close", Bind(CloseForm)},
        {"CloseAll", Bind([](bool ignoreLock) { Forms().CloseAll(ignoreLock); })},
        {"Release", Bind([](const Type& type) { Forms().Release(type); })},
        {"ReleaseAll", Bind([](bool ignoreLock) { Forms().ReleaseAll(ignoreLock); })},
        {"Get", Bind([](const Type& type) { return ScriptSideOf(Forms().Get(type).Get()); })},
        {"Has", Bind([](const Type& type) { return static_cast<bool>(Forms().Get(type)); })},
        {"RegisterUIMessageReceiver", Bind([](const std::string& key, const ScriptRef& function) {
             Forms().RegisterUIMessageReceiver(key, ReceiverOf(function));
         })},
        {"RemoveUIMessageReceiver", Bind([](const std::string& key, const ScriptRef& function) {
             Forms().RemoveUIMessageReceiver(key, ReceiverOf(function));
         })},
        {"SendUIMessage", Bind(UIBase::SendUIMessage)},
    };
}

// The first parameter is the object that the script calls the method on. Find wraps its result in
// a Handle because the methods are attached to that type, which lets a script go on calling them
// on what it found.
ScriptMembers ObjectMethods() {
    return {
        {"Name", Bind([](Object& object) { return object.name; })},
        {"Find", Bind([](Object& object, const std::string& path) { return Handle(object.Find(path)); })},
        {"SetActive", Bind([](Object& object, bool active) { object.SetActive(active); })},
        {"SetText", Bind([](Object& object, const std::string& text) { object.Get<Text>().Set(text); })},
        {"SetSprite", Bind([](Object& object, const std::string& path) { object.Get<Image>().SetSprite(path); })},
        {"WhenClicked", Bind([](Object& object, const ScriptRef& function) {
             // The closure copies the function, as the reference it came in by does not outlast
             // this call.
             object.Get<Button>().onClick.Add(object, [function] { function.Call(); });
         })},
    };
}

/// Takes a key and any number of values to fill in.
std::any LookUpText(const ScriptRef& toText, const Arguments& arguments) {
    const std::string key = FromScript<std::string>(arguments.at(0));
    // A lone key returns the text as it stands, with placeholders such as "{0}" left in place.
    if (arguments.size() == 1) return CoreMain::Loc->GS(key);
    std::vector<std::string> values;
    // Starts behind the key, so argument 1 fills "{0}" and argument 2 fills "{1}". Each value goes
    // through the script's own tostring and reads as the script would print it.
    for (size_t i = 1; i < arguments.size(); ++i) {
        values.push_back(FromScript<std::string>(toText.Call({arguments[i]})));
    }
    return CoreMain::Loc->GS(key, values);
}

}  // namespace

void AddScriptLibrary(Interpreter& scripts) {
    const ScriptRef globals = scripts.Globals();
    // Takes the raw arguments because their number varies. It holds the interpreter by reference,
    // so the interpreter must outlive it, and it fetches tostring at each call, so a script's
    // replacement takes effect.
    const NativeFunction lookUp = [&scripts](const Arguments& arguments) {
        return LookUpText(FromScript<ScriptRef>(scripts.Globals().Get("tostring")), arguments);
    };
    const auto component = [](const Type& type) {
        return ScriptSideOf(BrennicFrameworkHotFixComponent::GetFrameworkComponent(type).Get());
    };
    // The line is passed as a value and not as the format, so braces in it are printed unchanged.
    globals.Set("Log", Bind([](const std::string& line) { LogInfo("{}", line); }));
    globals.Set("GetFrameworkComponent", Bind(component));
    globals.Set("Loc", scripts.NewTable({{"GS", lookUp}}));
    globals.Set("UI", scripts.NewTable(FormFunctions()));
    globals.Set("OpenMode", scripts.NewTable({{"Cover", OpenMode::Cover},
                                              {"CloseOther", OpenMode::CloseOther},
                                              {"TopSwitch", OpenMode::TopSwitch}}));
    scripts.SetMethods(typeid(Handle<Object>), scripts.NewTable(ObjectMethods()));

    // So that the seed on the command line governs scripts too.
    const std::any seed = FromScript<ScriptRef>(globals.Get("math")).Get("randomseed");
    // This takes one number from the engine's generator, so moving the call among other draws
    // changes what they get.
    FromScript<ScriptRef>(seed).Call({Random::Range(0, std::numeric_limits<int>::max())});
}

// A closure cannot be compared, so the function's identity travels beside it.
MessageReceiver ReceiverOf(const ScriptRef& function) {
    return {[function](const UserData& data) { function.Call({data}); }, function.Identity()};
}

}  // namespace fc::package

/*
 * Holds the loaded scene in one file-wide State and leads its components through each frame. An
 * enabled component is queued by Schedule, gets its first frame in RunFirstFrames and then sits in
 * `stepping`, which the fixed, normal and late steps walk. EndFrame performs a requested load,
 * thins out that list and frees what was destroyed, so running handlers never lose their objects'
 * memory midway. Step callbacks and notifications run inside Faults::Contain.
 */
#include "engine/scene/scene.h"

#include <optional>
#include <stdexcept>

#include "engine/base/faults.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/layout_builder.h"
#include "engine/widgets/text.h"

namespace fc {
namespace {

struct State {
    // The scenes of one family share a registry; `std::less<>` allows lookups by string_view.
    std::map<std::string, std::shared_ptr<const ComponentRegistry>, std::less<>> families;
    std::vector<Action> beforeFirstScene;
    std::string name;
    std::optional<std::string> nextName;

    std::unique_ptr<Object> root;
    std::unique_ptr<Object> templates;
    std::vector<std::unique_ptr<Tracked>> graveyard;

    /// Enabled since the last first-frame step; from there they move on to `stepping`.
    std::vector<Handle<Component>> newlyEnabled;
    std::vector<Handle<Component>> stepping;
};

State state;

void SortByStepOrder(std::vector<Handle<Component>>& components) {
    // Empty handles must go first, because the sort reads the step order through each handle.
    std::erase_if(components, [](const auto& component) { return !component; });
    std::ranges::stable_sort(components, {}, [](const auto& component) { return component->StepOrder(); });
}

template <class Test>
Handle<Object> FindShowing(Test test) {
    Handle<Object> found;
    // Starting at the root and skipping inactive branches reaches showing objects only. The first
    // match in tree order wins, though the walk still runs to its end.
    Scene::Root().Visit(false, [&](Object& object) {
        if (!found && test(object)) found = object;
    });
    return found;
}

template <class Notify>
void NotifyRunning(Notify notify) {
    // Collected first, since a callback may change the tree, which Visit does not allow. Each
    // component is checked again just before its turn.
    std::vector<Handle<Component>> all;
    Scene::Root().Visit(false, [&](Object& object) {
        for (const auto& component : object.Components()) all.emplace_back(*component);
    });
    for (const auto& component : all) {
        if (component && component->IsRunning()) Faults::Contain([&] { notify(*component); });
    }
}

}  // namespace

void Scene::AddFamily(const std::vector<std::string>& sceneNames, const ComponentRegistry& components) {
    const auto shared = std::make_shared<const ComponentRegistry>(components);
    for (const std::string& name : sceneNames) state.families[name] = shared;
}

bool Scene::Exists(std::string_view name) { return state.families.contains(name); }

void Scene::BeforeFirstScene(Action step) { state.beforeFirstScene.push_back(std::move(step)); }

// Only the last request in a frame counts. An unknown name throws later, from EndFrame.
void Scene::Load(std::string name) { state.nextName = std::move(name); }

void Scene::LoadNow(const std::string& name) {
    if (!Exists(name)) throw std::runtime_error("there is no scene \"" + name + "\"");
    for (const auto& object : Root().Children()) {
        if (object && !object->isKept) object->Destroy();
    }
    Templates().DestroyChildren();
    Text::SetTranslator({});
    state.name = name;
    // The list is emptied before it runs, so later loads do not repeat these steps.
    for (const Action& step : std::exchange(state.beforeFirstScene, {})) Faults::Contain(step);

    LayoutBuilder::BuildScene(name);
    // Kept objects that are already showing are passed over.
    Root().Refresh();
}

const std::string& Scene::Name() { return state.name; }

const ComponentRegistry& Scene::Components() {
    static const ComponentRegistry engineOnly;
    const auto family = state.families.find(state.name);
    return family == state.families.end() ? engineOnly : *family->second;
}

Object& Scene::Root() {
    if (!state.root) {
        state.root.reset(new Object(""));
        // Refresh never sets this flag on a parentless object, so without this line nothing in the
        // scene would show. Templates leaves it false for the opposite effect.
        state.root->showing = true;
    }
    return *state.root;
}

Object& Scene::Templates() {
    if (!state.templates) state.templates.reset(new Object(""));
    return *state.templates;
}

Handle<Object> Scene::FindByTag(std::string_view tag) {
    return FindShowing([&](const Object& object) { return object.tag == tag; });
}

Handle<Object> Scene::FindByName(std::string_view name) {
    return FindShowing([&](const Object& object) { return object.name == name; });
}

void Scene::Schedule(Component& component) {
    // `isScheduled` means that the component is in `newlyEnabled` or `stepping`, so hiding and
    // showing it within a frame adds no second entry.
    if (!std::exchange(component.isScheduled, true)) state.newlyEnabled.emplace_back(component);
}

void Scene::Bury(std::unique_ptr<Tracked> remains) { state.graveyard.push_back(std::move(remains)); }

void Scene::RunFirstFrames() {
    if (state.newlyEnabled.empty()) return;
    // A first frame may enable more components. They land in the emptied queue and get their turn
    // in another round of this same call.
    while (!state.newlyEnabled.empty()) {
        auto batch = std::exchange(state.newlyEnabled, {});
        SortByStepOrder(batch);
        for (const auto& handle : batch) {
            Component* component = handle.Get();
            if (!component) continue;
            // One that has stopped meanwhile is dropped with its flag cleared, so that enabling it
            // again queues it anew.
            component->isScheduled = component->isRunning;
            if (!component->isRunning) continue;
            state.stepping.push_back(handle);
            // Happens once per component; one that is enabled again goes straight back to
            // stepping.
            if (!std::exchange(component->hadFirstFrame, true)) Faults::Contain([&] { component->OnFirstFrame(); });
        }
    }
    // Each round was sorted only within itself, so the joined list needs sorting too.
    SortByStepOrder(state.stepping);
}

void Scene::RunFixedSteps() { RunStep(&Component::wantsFixedStep, &Component::OnFixedStep); }

void Scene::RunFrames() { RunStep(&Component::wantsFrame, &Component::OnFrame); }

void Scene::RunLateFrames() { RunStep(&Component::wantsLateFrame, &Component::OnLateFrame); }

void Scene::RunStep(bool Component::*isWanted, void (Component::*step)()) {
    // Components enabled during the walk go to `newlyEnabled`, so this list does not change under
    // the loop.
    for (const auto& handle : state.stepping) {
        Component* component = handle.Get();
        if (component && component->*isWanted && component->isRunning) Faults::Contain([&] { (component->*step)(); });
    }
}

void Scene::EndFrame() {
    // Cleared before loading, so a Load called meanwhile waits for the next frame's end. Loading
    // comes first here, so the old scene's objects are freed below in the same frame.
    if (const auto name = std::exchange(state.nextName, {})) LoadNow(*name);

    std::erase_if(state.stepping, [](const auto& handle) {
        Component* c = handle.Get();
        // The assignment is intended: whoever leaves the list, stopped or wanting no step, also
        // loses the flag and can be scheduled again.
        return !c || !(c->isScheduled = c->isRunning && (c->wantsFixedStep || c->wantsFrame || c->wantsLateFrame));
    });
    // A routine's locals may refer to its owner, so they go first.
    Routines::DropEnded();
    state.graveyard.clear();
}

void Scene::NotifyFocus(bool hasFocus) {
    NotifyRunning([hasFocus](Component& component) { component.OnFocusChanged(hasFocus); });
}

void Scene::NotifyQuit() {
    NotifyRunning([](Component& component) { component.OnQuit(); });
}

void Scene::Reset() {
    // Kept objects go too, and their last callbacks still find a working State.
    Root().DestroyChildren();
    Routines::Reset();
    Text::SetTranslator({});
    state = {};
}

}  // namespace fc

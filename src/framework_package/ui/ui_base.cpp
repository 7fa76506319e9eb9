/*
 * Binds forms and sub-panels to their scene objects and gives back what they took when they are
 * let go. Binding finds the widgets, OnInit secures a form's canvas and passes the data on to its
 * sub-panels, and opening and closing show and hide the scene object. An element records its
 * message registrations, loads and disposables for Release, which empties the lists of receivers
 * and disposables before walking them, so that a nested call repeats nothing.
 */
#include "framework_package/ui/ui_base.h"

#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "framework_package/core/brennic_behaviour.h"
#include "framework_package/hotfix/core_hotfix.h"
#include "framework_package/ui/ui_component.h"

namespace fc::package {

// A sub-panel that its form never released must not be called once it is gone.
UIBase::~UIBase() { RemoveAllReceivers(); }

void UIBase::BindSceneObject(Object& object) {
    sceneObject = object;
    InstallField();
}

void UIBase::RegisterUIMessageReceiver(const std::string& key, const MessageReceiver& receiver) {
    if (!CoreHotFix::UI) return;
    CoreHotFix::UI->RegisterUIMessageReceiver(key, receiver);
    // The manager is recorded with the receiver, so that RemoveAllReceivers goes to the one that
    // took it, whatever CoreHotFix::UI holds by then.
    registeredUIMessageReceivers.push_back({CoreHotFix::UI, key, receiver});
}

void UIBase::RemoveUIMessageReceiver(const std::string& key, const MessageReceiver& receiver) {
    if (CoreHotFix::UI) CoreHotFix::UI->RemoveUIMessageReceiver(key, receiver);
    const auto recorded = std::ranges::find_if(registeredUIMessageReceivers, [&](const Registration& registration) {
        return registration.key == key && registration.receiver == receiver;
    });
    // One record goes per call, so a receiver registered twice under a key needs two calls, or a
    // Release.
    if (recorded != registeredUIMessageReceivers.end()) registeredUIMessageReceivers.erase(recorded);
}

void UIBase::SendUIMessage(const std::string& key, const UserData& userData) {
    if (CoreHotFix::UI) CoreHotFix::UI->SendUIMessage(key, userData);
}

void UIBase::Release() {
    DisposeSubUIGroup();
    RemoveAllReceivers();
    ReleaseLoads(handles);
    for (const auto& disposable : std::exchange(disposables, {})) {
        if (disposable) Faults::Contain([&] { disposed.emplace_back(disposable)->Dispose(); });
    }
    OnRelease();
}

void UIBase::RemoveAllReceivers() {
    for (const auto& [manager, key, receiver] : std::exchange(registeredUIMessageReceivers, {})) {
        if (manager) manager->RemoveUIMessageReceiver(key, receiver);
    }
}

Canvas& UIFormBase::FormCanvas() const { return *canvas; }

void UIFormBase::SortOrderChange(int position) {
    // Place 3 gives 300 and place 4 gives 400, so 301 to 399 stay free of other forms.
    canvas->sortingOrder = position * kSortingOrdersAForm;
    OnSortOrderChanged(canvas->sortingOrder);
}

void UIFormBase::OnInit(const UserData& userData) {
    // Every canvas has a sorting order of its own and takes touches, so having one is enough.
    canvas = SceneObject().TryGet<Canvas>();
    if (!canvas) canvas = SceneObject().Add<Canvas>();
    if (fitSafeArea) SceneObject().SetOffsetMax({0, -kSafeAreaInset});
    InitSubUIGroup(userData);
}

void UIFormBase::Dispose() {
    // Comes first, so OnDispose runs when the sub-panels, receivers and disposables have already
    // been let go.
    Release();
    OnDispose();
}

void UIFormBase::OnOpen(const UserData& userData) {
    SetActive(true);
    OpenSubUIGroup(userData);
}

void UIFormBase::OnClose(const UserData&, const Action& complete) {
    SetActive(false);
    if (complete) complete();
}

void UIGroupBase::Open(const UserData& userData) {
    SceneObject().Show();
    OnOpen(userData);
}

void UIGroupBase::Close(const UserData& userData, const Action& complete) {
    SceneObject().Hide();
    if (complete) complete();
    OnClose(userData);
}

void MaskUIForm::SetColor(Color color, bool catchesInput) {
    if (!background) return;
    background->color = color;
    background->blocksTouches = catchesInput;
}

void MaskUIForm::InstallField() { background = SceneObject().TryGetInChildren<Image>(/*inactiveToo=*/true); }

}  // namespace fc::package

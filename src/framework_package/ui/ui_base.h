/// The bases of forms and their sub-panels: plain objects that are bound to a scene object.
///
/// A form's life: InstallField, OnInit, OnOpen; OnUpdate each frame while it is open; OnClose, OnReopen ...; OnRelease,
/// OnDispose. A form passes these on to its sub-panels itself, from the `...SubUIGroup` operations.
#pragma once

#include "engine/addressed_assets.h"
#include "engine/scene/object.h"
#include "framework_package/ui/message_receiver.h"

namespace fc {
class Canvas;
class Image;
}  // namespace fc

namespace fc::package {

class UIComponent;
struct HandleUIForm;

class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

class UIBase : public Reflected {
public:
    ~UIBase() override;

    /// Then calls `InstallField`.
    void BindSceneObject(Object& object);
    Object& SceneObject() const { return *sceneObject; }

    // These do nothing while there is no form manager. A receiver is removed when the element is released.
    void RegisterUIMessageReceiver(const std::string& key, const MessageReceiver& receiver);
    void RemoveUIMessageReceiver(const std::string& key, const MessageReceiver& receiver);
    static void SendUIMessage(const std::string& key, const UserData& userData = {});

    void AddDependency(AssetLoad handle) { handles.push_back(std::move(handle)); }
    void AddDependency(std::shared_ptr<IDisposable> disposable) { disposables.push_back(std::move(disposable)); }
    /// Lets go of sub-panels, receivers, assets and disposables, in this order, and calls `OnRelease`.
    void Release();

    /// Finds the element's widgets.
    virtual void InstallField() {}
    virtual void InitSubUIGroup(const UserData&) {}
    virtual void UpdateSubUIGroup() {}
    virtual void OpenSubUIGroup(const UserData&) {}
    virtual void OnInit(const UserData&) {}
    virtual void OnUpdate() {}
    virtual void DisposeSubUIGroup() {}
    virtual void OnRelease() {}

private:
    struct Registration {
        Handle<UIComponent> manager;
        std::string key;
        MessageReceiver receiver;
    };

    void RemoveAllReceivers();

    Handle<Object> sceneObject;
    std::vector<AssetLoad> handles;
    std::vector<std::shared_ptr<IDisposable>> disposables;
    /// Kept in memory, as a sub-panel may be what releases its form.
    std::vector<std::shared_ptr<IDisposable>> disposed;
    std::vector<Registration> registeredUIMessageReceivers;
};

class UIFormBase : public UIBase, public IDisposable {
public:
    static constexpr int kSortingOrdersAForm = 100;
    static constexpr float kSafeAreaInset = 150;

    /// Known from `OnInit` on.
    Canvas& FormCanvas() const;
    /// Gives the canvas the sorting order of that place in the list of open forms.
    void SortOrderChange(int position);

    void OnInit(const UserData& userData) override;
    void OnUpdate() override { UpdateSubUIGroup(); }
    void Dispose() override;
    virtual void OnOpen(const UserData& userData);
    virtual void OnReopen(const UserData& userData) { OnOpen(userData); }
    virtual void Refresh(const UserData&) {}
    virtual void SetActive(bool active) { SceneObject().SetActive(active); }
    virtual void OnClose(const UserData& userData, const Action& complete);
    virtual void OnSortOrderChanged(int /*sortingOrder*/) {}
    virtual void OnDispose() {}

    // The manager sets these when the template has loaded.
    HandleUIForm* handleUIForm = nullptr;
    std::string formKey;

    /// Puts the shared mask under the form when it opens.
    bool needMask = false;
    /// Lowers the form's top edge; set it before `OnInit`.
    bool fitSafeArea = false;
    /// Keeps the form from being closed, unless the caller ignores the lock.
    bool lock = false;

protected:
    UIFormBase() = default;

private:
    Handle<Canvas> canvas;
};

class UIGroupBase : public UIBase {
public:
    void OnInit(const UserData& userData) override { InitSubUIGroup(userData); }
    void OnUpdate() override { UpdateSubUIGroup(); }
    virtual void OnFormOpen(const UserData&) {}
    virtual void Open(const UserData& userData);
    /// `complete` runs before `OnClose`.
    virtual void Close(const UserData& userData, const Action& complete);
    virtual void OnOpen(const UserData&) {}
    virtual void OnClose(const UserData&) {}

protected:
    UIGroupBase() = default;
};

/// Dims whatever lies under a form.
class MaskUIForm : public UIFormBase {
public:
    /// Does nothing when the template has no image.
    void SetColor(Color color, bool catchesInput);

    void InstallField() override;

private:
    Handle<Image> background;
};

}  // namespace fc::package

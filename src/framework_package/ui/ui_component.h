/// The form manager. It keeps one form of each class, loads its template by address, stacks the open forms with the
/// shared mask under those that ask for it, and relays messages by key.
#pragma once

#include "framework_package/hotfix/hotfix_component.h"
#include "framework_package/ui/ui_base.h"
#include "framework_package/ui/ui_config.h"

namespace fc::package {

enum class UIFromStatus { None, Loading, Open, Close };

enum class OpenMode {
    /// On top; nothing else changes.
    Cover,
    /// Every open form that is not locked closes first.
    CloseOther,
    /// The top form closes first, and comes back when this one closes.
    TopSwitch,
};

/// What the manager knows of one form class.
struct HandleUIForm {
    /// Takes the bound form, has it initialised and fires `complete`, once.
    void OnComplete(std::unique_ptr<UIFormBase> form, const UserData& initData);

    Type type;
    UIFromStatus status = UIFromStatus::None;
    AssetLoad asyncOperationHandle;
    /// Null until the template has loaded.
    std::unique_ptr<UIFormBase> uiFormBase;
    // Those of the latest request.
    OpenMode openMode = OpenMode::Cover;
    UserData userData;
    /// The form that this one replaced by `TopSwitch`.
    std::weak_ptr<HandleUIForm> switchHandleUIForm;
    std::vector<std::function<void(UIFormBase&)>> complete;
};

struct CloseRequest {
    UserData userData;
    /// Runs whether or not the form closes, unless the manager does not know its class.
    Action onClosed;
    /// Brings no replaced form back.
    bool ignoreOpenMode = false;
    bool ignoreLock = false;
};

class UIComponent : public BrennicFrameworkHotFixComponent {
public:
    template <class T>
    using Callback = std::function<void(T&)>;

    explicit UIComponent(UIConfig& config);
    ~UIComponent() override;

    // ---- Opening. The callback gets the form just before its `OnOpen` or `OnReopen`.

    void Open(const Type& type, OpenMode mode, UserData userData = {}, Callback<UIFormBase> onOpen = {});
    template <class T>
    void Open(OpenMode mode = OpenMode::Cover, UserData userData = {}, Callback<T> onOpen = {}) {
        Open(TypeTable::Of<T>(), mode, std::move(userData), Widen(std::move(onOpen)));
    }

    /// Loads a form ahead of its opening. For one that is loaded or loading, only the callback is served.
    void Load(const Type& type, UserData userData = {}, Callback<UIFormBase> onLoad = {});
    template <class T>
    void Load(UserData userData = {}, Callback<T> onLoad = {}) {
        Load(TypeTable::Of<T>(), std::move(userData), Widen(std::move(onLoad)));
    }

    // ---- Closing keeps a form loaded; releasing closes and destroys it. A form that is still loading has no lock.

    void Close(const Type& type, const CloseRequest& request = {});
    void Close(const UIFormBase& form, const CloseRequest& request = {}) { Close(form.GetType(), request); }
    template <class T>
    void Close(const CloseRequest& request = {}) {
        Close(TypeTable::Of<T>(), request);
    }
    /// Brings no replaced form back, now or later.
    void CloseAll(bool ignoreLock = false);

    void Release(const Type& type);
    void Release(const UIFormBase& form) { Release(form.GetType()); }
    template <class T>
    void Release() {
        Release(TypeTable::Of<T>());
    }
    /// Keeps the mask.
    void ReleaseAll(bool ignoreLock = false);

    // ---- The open forms. The mask counts once for each form that it lies under.

    Handle<UIFormBase> Get(const Type& type) const;
    template <class T>
    Handle<T> Get() const {
        return dynamic_cast<T*>(Get(TypeTable::Of<T>()).Get());
    }
    template <class T>
    bool Has() const {
        return static_cast<bool>(Get<T>());
    }
    /// From the bottom up.
    std::vector<Handle<UIFormBase>> GetAll() const;
    int GetOpeningFormCount() const { return static_cast<int>(openPool.size()); }

    // ---- Messages

    void RegisterUIMessageReceiver(const std::string& key, MessageReceiver receiver);
    void RemoveUIMessageReceiver(const std::string& key, const MessageReceiver& receiver);
    /// In the order of registration.
    void SendUIMessage(const std::string& key, const UserData& userData = {});

    /// Updates the open forms from the top down.
    void Update() override;

private:
    using Entry = std::shared_ptr<HandleUIForm>;
    using Entries = std::vector<Entry>;

    template <class T>
    static Callback<UIFormBase> Widen(Callback<T> callback) {
        if (!callback) return {};
        return [callback = std::move(callback)](UIFormBase& form) { callback(dynamic_cast<T&>(form)); };
    }

    Entry Find(const Type& type) const;
    std::string TemplateAddress(const std::string& name) const;
    /// The instance gets `objectName`, unless that is empty.
    Entry StartLoading(const Type& type, const std::string& address, Object& parent, std::string objectName,
                       UserData userData);
    void FinishLoading(const Entry& entry, const std::string& objectName, const UserData& userData);
    void LoadMask();
    Entry StartLoadingToOpen(const Type& type, const UserData& userData);
    void OpenOnceLoaded(const Entry& entry, Callback<UIFormBase> onOpen);
    void Reopen(const Entry& entry, OpenMode previousMode, const Callback<UIFormBase>& onOpen);

    /// A passive append leaves the other forms as they are, whatever the mode.
    void AppendUIFormToOpenPool(const Entry& entry, bool passive);
    void ApplyOpenMode(const Entry& entry);
    void RemoveFromOpenPool(const Entry& entry);
    void MoveMaskDown();
    void Park(const Entry& entry) const;

    void CloseEntry(const Entry& entry, const CloseRequest& request);
    void BringBackReplaced(const Entry& entry);
    /// The form no longer waits to come back.
    void DropSwitchLinksTo(const Entry& entry);
    /// The pool's entries, newest first, less the mask and those that the lock protects.
    Entries Unprotected(bool ignoreLock) const;
    void Discard(const Entry& entry);

    Handle<UIConfig> uiConfig;
    /// Every form that is loaded or loading, oldest first.
    Entries pool;
    /// From the bottom up. An entry of the mask lies directly below its form.
    Entries openPool;
    /// The forms that wait to come back from a `TopSwitch`, in the order in which they were replaced.
    Entries switchedUIForms;
    /// Null until it has loaded.
    Entry mask;
    /// Kept in memory to the next frame, as a form may release itself.
    Entries discarded;
    std::map<std::string, std::vector<MessageReceiver>> messageReceivers;
};

}  // namespace fc::package

/*
 * Takes each form class through loading, opening, closing and release by the status of its one
 * shared entry in pool. Opening starts a load if there is no entry; once the template is there,
 * queued actions put the form into openPool, where its place sets its sorting order. Closing takes
 * it out and parks the instance for reuse, while Discard disposes of it. Forms may open, close or
 * release forms from their callbacks, so loops that call them walk copies, and later steps check
 * status and lists again.
 */
#include "framework_package/ui/ui_component.h"

#include "engine/base/log.h"
#include "engine/graphics/canvas.h"

namespace fc::package {
namespace {

using Status = UIFromStatus;

template <class List>
List Reversed(const List& list) {
    return {list.rbegin(), list.rend()};
}

template <class List>
bool Holds(const List& list, const typename List::value_type& item) {
    return std::ranges::find(list, item) != list.end();
}

[[noreturn]] void ThrowBadStatus(const HandleUIForm& handle) {
    throw std::out_of_range(
        fmt::format("{} has the status {}.", handle.type->fullName, static_cast<int>(handle.status)));
}

}  // namespace

void HandleUIForm::OnComplete(std::unique_ptr<UIFormBase> form, const UserData& initData) {
    // The entry owns the form before OnInit runs, while the status is still Loading, so an Open of
    // this class from OnInit joins the queue that is run below.
    uiFormBase = std::move(form);
    uiFormBase->handleUIForm = this;
    uiFormBase->formKey = type->fullName;
    uiFormBase->OnInit(initData);
    // An action that releases the form empties the list.
    while (!complete.empty()) {
        // Moved out and erased before it runs, because Discard clears the list and would otherwise
        // destroy the action while it executes.
        const auto action = std::move(complete.front());
        complete.erase(complete.begin());
        Faults::Contain([&] { action(*uiFormBase); });
    }
}

UIComponent::UIComponent(UIConfig& config) : uiConfig(config) {
    LoadMask();
    LogInfo("Create UIConfig");
}

// The forms must not call back into a manager that is half gone.
UIComponent::~UIComponent() { EndLife(); }

// ---- Loading

void UIComponent::Load(const Type& type, UserData userData, Callback<UIFormBase> onLoad) {
    Entry entry = Find(type);
    if (!entry) {
        entry = StartLoading(type, TemplateAddress(type->Name()), *uiConfig->root, "", std::move(userData));
        // Queued before onLoad, so the callback finds the form parked and with the status Close.
        // An Open that arrives during the load queues behind it and takes the form back out of
        // standBy.
        entry->complete.push_back([this, type](UIFormBase&) { Park(Find(type)); });
    }
    if (!onLoad) return;
    if (entry->status == Status::Loading) return entry->complete.push_back(std::move(onLoad));
    onLoad(*entry->uiFormBase);
}

UIComponent::Entry UIComponent::Find(const Type& type) const {
    const auto found =
        std::ranges::find_if(pool, [&](const Entry& entry) { return entry->type->fullName == type->fullName; });
    return found == pool.end() ? nullptr : *found;
}

std::string UIComponent::TemplateAddress(const std::string& name) const {
    return uiConfig->templatePath + "/" + name + ".prefab";
}

UIComponent::Entry UIComponent::StartLoading(const Type& type, const std::string& address, Object& parent,
                                             std::string objectName, UserData userData) {
    const Entry entry = pool.emplace_back(std::make_shared<HandleUIForm>());
    entry->type = type;
    entry->status = Status::Loading;
    entry->asyncOperationHandle = AddressedAssets::Instantiate(address, parent);
    // Discarding an entry calls its load off, so this runs only for one that is still in the pool.
    entry->asyncOperationHandle.Done().Then(WhileAlive([this, type, objectName, userData](const Task& load) {
        const Entry loaded = Find(type);
        // Whatever throws here, such as a missing class or a failing OnInit, discards the entry
        // with its waiting callbacks unrun; the next Open starts a new load.
        try {
            load.await_resume();
            FinishLoading(loaded, objectName, userData);
        } catch (const std::exception& error) {
            LogError("The form {} could not be loaded: {}", type->fullName, error.what());
            Discard(loaded);
        }
    }));
    return entry;
}

void UIComponent::FinishLoading(const Entry& entry, const std::string& objectName, const UserData& userData) {
    Object& instance = *entry->asyncOperationHandle.Instance();
    if (!objectName.empty()) instance.name = objectName;
    std::unique_ptr<UIFormBase> form = entry->type->CreateInstance<UIFormBase>();
    if (!form) throw std::runtime_error("its class is no longer there");
    form->BindSceneObject(instance);
    entry->OnComplete(std::move(form), userData);
}

void UIComponent::LoadMask() {
    const Type type = TypeTable::Of<MaskUIForm>();
    const Entry entry = StartLoading(type, uiConfig->maskUiFormTemplate, *uiConfig->standBy, "", {});
    entry->complete.push_back([this, type](UIFormBase& form) {
        form.lock = true;
        mask = Find(type);
        // The mask keeps this status even while it lies in openPool, so CloseEntry returns at once
        // on it; it leaves with the form above it, or by Discard.
        mask->status = Status::Close;
    });
}

// ---- Opening

void UIComponent::Open(const Type& type, OpenMode mode, UserData userData, Callback<UIFormBase> onOpen) {
    // By name, as the pool goes by name and a script may declare any.
    if (type->fullName == TypeTable::Of<MaskUIForm>()->fullName) {
        return LogWarning("The mask opens only under another form.");
    }
    Entry entry = Find(type);
    if (!entry) entry = StartLoadingToOpen(type, userData);

    switch (entry->status) {
        case Status::None: return;
        case Status::Open: return LogWarning("界面已经被打开");
        case Status::Loading:
            entry->openMode = mode;
            entry->userData = std::move(userData);
            return OpenOnceLoaded(entry, std::move(onOpen));
        case Status::Close:
            entry->userData = std::move(userData);
            return Reopen(entry, std::exchange(entry->openMode, mode), onOpen);
    }
    ThrowBadStatus(*entry);
}

UIComponent::Entry UIComponent::StartLoadingToOpen(const Type& type, const UserData& userData) {
    const std::string name = type->Name();
    const auto* attribute = type->Attribute<UITemplateName>();
    const std::string templateName = attribute ? attribute->name : name;
    const std::string objectName = templateName == name ? name : name + "(" + templateName + ")";
    return StartLoading(type, TemplateAddress(templateName), *uiConfig->root, objectName, userData);
}

void UIComponent::OpenOnceLoaded(const Entry& entry, Callback<UIFormBase> onOpen) {
    // Each request captures its own data but not its mode. Opened with A and then B during one
    // load, the form is placed once, by the second mode, and gets OnOpen with A and then with B.
    // The type is captured instead of the entry, which would keep itself alive through its own
    // queue.
    entry->complete.push_back([this, type = entry->type, userData = entry->userData, onOpen](UIFormBase& form) {
        const Entry loaded = Find(type);
        AppendUIFormToOpenPool(loaded, /*passive=*/false);
        if (onOpen) onOpen(form);
        if (loaded->status == Status::Open) form.OnOpen(userData);
    });
}

void UIComponent::Reopen(const Entry& entry, OpenMode previousMode, const Callback<UIFormBase>& onOpen) {
    const auto waiting = std::ranges::find(switchedUIForms, entry);
    const bool comesBack = waiting != switchedUIForms.end();
    if (comesBack) {
        // Walks a copy because DropSwitchLinksTo erases from the same list. If B replaced A and C
        // replaced B, opening A drops the links to A and B and then closes C, which brings nothing
        // back.
        for (const Entry& cut : Entries(waiting, switchedUIForms.end())) DropSwitchLinksTo(cut);
        if (!openPool.empty()) {
            const Entry top = openPool.back();
            top->switchHandleUIForm.reset();
            CloseEntry(top, {});
        }
        // If B replaced A and C replaced B, opening B closes C and leaves B its TopSwitch and its
        // link to A. With the mode of the new request, say Cover, closing B would no longer bring
        // A back.
        entry->openMode = previousMode;
    }
    AppendUIFormToOpenPool(entry, comesBack);
    if (onOpen) onOpen(*entry->uiFormBase);
    if (entry->status == Status::Open) entry->uiFormBase->OnReopen(entry->userData);
}

// ---- The open list

void UIComponent::AppendUIFormToOpenPool(const Entry& entry, bool passive) {
    // An entry that was discarded, or is open already, is left alone. The status turns to Open
    // before other forms close, so that a Close of this one from their OnClose takes effect.
    if (!Holds(pool, entry) || std::exchange(entry->status, Status::Open) == Status::Open) return;
    if (!passive) ApplyOpenMode(entry);
    // The forms that have just closed may have closed this one too.
    if (entry->status != Status::Open || Holds(openPool, entry)) return;

    const bool isMasked = mask && entry->uiFormBase->needMask;
    if (isMasked) openPool.push_back(mask);
    openPool.push_back(entry);
    entry->uiFormBase->SceneObject().SetParent(*uiConfig->root);
    if (isMasked) {
        mask->uiFormBase->SceneObject().SetParent(*uiConfig->root);
        mask->uiFormBase->OnReopen({});
    }
    // The mask gets a number for each of its entries, and the last one stays. With A, mask, B,
    // mask, C the places are 0 to 4, so the mask ends at 300, right below C at 400.
    int position = 0;
    for (const Entry& open : Entries(openPool)) {
        if (Holds(openPool, open)) Faults::Contain([&] { open->uiFormBase->SortOrderChange(position++); });
    }
}

void UIComponent::ApplyOpenMode(const Entry& entry) {
    if (entry->openMode == OpenMode::CloseOther) {
        for (const Entry& open : Reversed(openPool)) CloseEntry(open, {});
    } else if (entry->openMode == OpenMode::TopSwitch && !openPool.empty()) {
        const Entry top = openPool.back();
        // The link is set before the top closes, and ignoreOpenMode keeps the top's own replaced
        // form away, so a chain of switches unwinds one form at a time.
        entry->switchHandleUIForm = top;
        switchedUIForms.push_back(top);
        CloseEntry(top, {.ignoreOpenMode = true});
    }
}

void UIComponent::RemoveFromOpenPool(const Entry& entry) {
    const auto place = std::ranges::find(openPool, entry);
    if (place == openPool.end()) return;
    // Counts as 1 in the iterator arithmetic: taking B from A, mask, B erases both B and the mask
    // entry below it.
    const bool isMasked = place != openPool.begin() && *(place - 1) == mask;
    openPool.erase(place - isMasked, place + 1);
    if (isMasked) MoveMaskDown();
}

void UIComponent::MoveMaskDown() {
    const auto highest = std::find(openPool.rbegin(), openPool.rend(), mask);
    if (highest == openPool.rend()) {
        mask->uiFormBase->OnClose({}, {});
        return Park(mask);
    }
    // Closing renumbers nothing, so the place that counts is the one that the form above was last given.
    const Canvas& above = (*highest.base())->uiFormBase->FormCanvas();
    // When C leaves A, mask, B, mask, C, the form above the remaining mask entry is B at 200, and
    // 200 / 100 - 1 puts the mask at place 1, which is 100.
    mask->uiFormBase->SortOrderChange(above.sortingOrder / UIFormBase::kSortingOrdersAForm - 1);
}

void UIComponent::Park(const Entry& entry) const {
    entry->status = Status::Close;
    if (const auto instance = entry->asyncOperationHandle.Instance()) instance->SetParent(*uiConfig->standBy);
}

Handle<UIFormBase> UIComponent::Get(const Type& type) const {
    const Entry entry = Find(type);
    return Holds(openPool, entry) ? entry->uiFormBase.get() : nullptr;
}

std::vector<Handle<UIFormBase>> UIComponent::GetAll() const {
    std::vector<Handle<UIFormBase>> forms;
    for (const Entry& entry : openPool) forms.emplace_back(*entry->uiFormBase);
    return forms;
}

void UIComponent::Update() {
    // Discarded entries are let go here, before the open forms are updated, and not inside the
    // call in which a form released itself.
    discarded.clear();
    for (const Entry& entry : Reversed(openPool)) {
        if (Holds(openPool, entry)) Faults::Contain([&] { entry->uiFormBase->OnUpdate(); });
    }
}

// ---- Closing and releasing

void UIComponent::Close(const Type& type, const CloseRequest& request) {
    const Entry entry = Find(type);
    if (!entry) return;
    CloseEntry(entry, request);
    if (request.onClosed) request.onClosed();
}

void UIComponent::CloseAll(bool ignoreLock) {
    for (const Entry& entry : Unprotected(ignoreLock)) {
        CloseEntry(entry, {.ignoreOpenMode = true, .ignoreLock = ignoreLock});
    }
    // Closing with ignoreOpenMode leaves the links in place, also those of locked forms that stay
    // open, and a later Close would follow them.
    for (const Entry& entry : pool) entry->switchHandleUIForm.reset();
    switchedUIForms.clear();
}

void UIComponent::Release(const Type& type) {
    const Entry entry = Find(type);
    if (!entry) return;
    CloseEntry(entry, {.ignoreLock = true});
    Discard(entry);
}

void UIComponent::ReleaseAll(bool ignoreLock) {
    for (const Entry& entry : Unprotected(ignoreLock)) {
        CloseEntry(entry, {.ignoreOpenMode = true, .ignoreLock = true});
        Discard(entry);
    }
}

void UIComponent::CloseEntry(const Entry& entry, const CloseRequest& request) {
    switch (entry->status) {
        case Status::None: entry->status = Status::Close; return;
        case Status::Close: return;
        case Status::Loading: return Discard(entry);
        case Status::Open:
            if (entry->uiFormBase->lock && !request.ignoreLock) return;
            // First, so that a form that closes or releases itself from `OnClose` finds that done.
            entry->status = Status::Close;
            Faults::Contain([&] { entry->uiFormBase->OnClose(request.userData, {}); });
            // A form opened again from its OnClose never left openPool, and removing it now would
            // undo that.
            if (entry->status == Status::Open) return;
            RemoveFromOpenPool(entry);
            Park(entry);
            if (!request.ignoreOpenMode && entry->openMode == OpenMode::TopSwitch) BringBackReplaced(entry);
            return;
    }
    ThrowBadStatus(*entry);
}

void UIComponent::BringBackReplaced(const Entry& entry) {
    const Entry replaced = std::exchange(entry->switchHandleUIForm, {}).lock();
    if (!replaced) return;
    DropSwitchLinksTo(replaced);
    // A locked form has stayed open all along.
    if (replaced->status != Status::Close) return;
    AppendUIFormToOpenPool(replaced, /*passive=*/true);
    if (replaced->status == Status::Open) replaced->uiFormBase->OnReopen(replaced->userData);
}

void UIComponent::DropSwitchLinksTo(const Entry& entry) {
    std::erase(switchedUIForms, entry);
    for (const Entry& other : pool) {
        if (other->switchHandleUIForm.lock() == entry) other->switchHandleUIForm.reset();
    }
}

UIComponent::Entries UIComponent::Unprotected(bool ignoreLock) const {
    Entries entries = Reversed(pool);
    std::erase(entries, Find(TypeTable::Of<MaskUIForm>()));
    if (ignoreLock) return entries;
    std::erase_if(entries, [](const Entry& entry) { return entry->uiFormBase && entry->uiFormBase->lock; });
    return entries;
}

void UIComponent::Discard(const Entry& entry) {
    // Leaving the pool first makes a repeated Discard from OnRelease or OnDispose end at this
    // line. The entry passed in must not be a reference into pool or openPool, since erasing would
    // shift another entry into it.
    if (std::erase(pool, entry) == 0) return;
    discarded.push_back(entry);
    entry->status = Status::Close;
    entry->complete.clear();
    DropSwitchLinksTo(entry);
    if (entry == mask) std::erase(openPool, std::exchange(mask, nullptr));
    RemoveFromOpenPool(entry);
    if (UIFormBase* form = entry->uiFormBase.get()) {
        Faults::Contain([form] { form->Dispose(); });
        form->EndLife();
    }
    // Comes last, so that Dispose runs while the entry still holds the loaded instance.
    entry->asyncOperationHandle.Release();
}

// ---- Messages

void UIComponent::RegisterUIMessageReceiver(const std::string& key, MessageReceiver receiver) {
    messageReceivers[key].push_back(std::move(receiver));
}

void UIComponent::RemoveUIMessageReceiver(const std::string& key, const MessageReceiver& receiver) {
    const auto known = messageReceivers.find(key);
    if (known == messageReceivers.end()) return;
    // The latest registration goes, so that the others keep their turns.
    std::vector<MessageReceiver>& receivers = known->second;
    const auto found = std::find(receivers.rbegin(), receivers.rend(), receiver);
    // A reverse iterator's base lies one element further on, hence std::next: removing a from a,
    // b, a erases index 2 and leaves a, b.
    if (found != receivers.rend()) receivers.erase(std::next(found).base());
}

void UIComponent::SendUIMessage(const std::string& key, const UserData& userData) {
    // Stays valid while receivers run, since keys are never erased and a map's iterators survive
    // insertion.
    const auto known = messageReceivers.find(key);
    if (known == messageReceivers.end()) return;
    // A receiver may release the form of a later one.
    for (const MessageReceiver& receiver : std::vector(known->second)) {
        // A receiver removed during the send is skipped, and one added during it waits for the
        // next message.
        if (Holds(known->second, receiver)) receiver.Receive(userData);
    }
}

}  // namespace fc::package

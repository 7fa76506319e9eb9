/*
 * Keeps the scene tree consistent while objects are created, copied, moved, hidden and destroyed.
 * A parent owns its children and each child points back at it, while `showing` is derived from
 * `active` and the ancestors. Create, SetActive, SetParent and Destroy change links or flags first
 * and then call Refresh, which works out `showing` downwards and lets the affected components
 * react. Those callbacks may change the tree again, so Refresh walks Handles rather than pointers.
 * Sizes and transforms are not cached; they are worked out through the parents on each call.
 */
#include "engine/scene/object.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/base/strings.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"

namespace fc {

Object::Object(std::string name) : name(std::move(name)) {}

Object::~Object() = default;

Object& Object::Create(std::string name, Object* parent) {
    Object& object = (parent ? *parent : Scene::Root()).AddChild(std::move(name));
    object.Refresh();
    return object;
}

Object& Object::AddChild(std::string childName) {
    Object& child = *children.emplace_back(new Object(std::move(childName)));
    child.parent = this;
    return child;
}

// The copy grows under Templates, which never shows, so its components get no callbacks before
// their fields are filled. Fields need a second pass because a component may refer to something
// later in the subtree, whose counterpart `copies` must already know. SetParent then brings the
// copy to life.
Object& Object::Clone(Object* newParent) const {
    // Built aside, so that cloning an object into itself comes to an end.
    std::vector<std::pair<const Object*, Object*>> pairs;
    Object& copy = CopyInto(Scene::Templates(), pairs);

    CopyMap copies;
    for (const auto& [from, to] : pairs) {
        copies[from] = to;
        // CopyInto attaches components in the source's order, so index i means the same component
        // on both sides.
        for (size_t i = 0; i < from->components.size(); ++i)
            copies[from->components[i].get()] = to->components[i].get();
    }
    for (const auto& [from, to] : pairs) {
        for (size_t i = 0; i < from->components.size(); ++i) {
            FieldsOf(*to->components[i]).CopyFrom(FieldsOf(*from->components[i]), copies);
        }
    }
    copy.name += "(Clone)";
    copy.SetParent(newParent);
    return copy;
}

Object& Object::CopyInto(Object& newParent, std::vector<std::pair<const Object*, Object*>>& pairs) const {
    Object& copy = newParent.AddChild(name);
    pairs.emplace_back(this, &copy);
    copy.tag = tag;
    copy.active = active;
    copy.anchorMin = anchorMin;
    copy.anchorMax = anchorMax;
    copy.pivot = pivot;
    copy.anchoredPosition = anchoredPosition;
    copy.sizeDelta = sizeDelta;
    copy.scale = scale;
    copy.rotation = rotation;
    copy.depth = depth;
    for (const auto& component : components) copy.Attach(component->factory).enabled = component->enabled;
    for (const auto& child : children) child->CopyInto(copy, pairs);
    return copy;
}

void Object::Destroy() {
    if (isDying || !parent) return;
    std::vector<Handle<Component>> doomed;
    // The whole branch is marked before any callback runs, so SetParent refuses to move a part of
    // it out and a nested Destroy returns at once.
    Visit(true, [&](Object& object) {
        object.isDying = true;
        for (const auto& component : object.components) doomed.emplace_back(*component);
    });
    Refresh();
    for (const auto& component : doomed) {
        if (component) component->Retire();
    }
    // Handles stay good through the last callbacks, and go empty together.
    Visit(true, [](Object& object) {
        object.EndLife();
        for (const auto& component : object.components) component->EndLife();
    });
    Scene::Bury(Detach());
}

void Object::DestroyAfter(float seconds) {
    Tweener(*this).Delay(seconds, [this] { Destroy(); }).SetUnscaled(false);
}

void Object::DestroyChildren() {
    // From the last, so that a long list is not shifted for every row.
    const auto doomed = Children();
    // One child's callbacks may destroy another, which leaves its handle empty. Children added
    // meanwhile are not in the list and stay.
    for (auto child = doomed.rbegin(); child != doomed.rend(); ++child) {
        if (*child) (*child)->Destroy();
    }
}

void Object::KeepAcrossScenes() {
    // Scene::LoadNow looks at `isKept` only on the root's direct children, hence the move.
    SetParent(nullptr, Keep::PlaceOnScreen);
    isKept = true;
}

// Needs a parent. It runs no callbacks, and the caller must give the object a new holder or bury
// it.
std::unique_ptr<Object> Object::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    parent->children.erase(place);
    parent = nullptr;
    return self;
}

void Object::SetActive(bool value) {
    if (std::exchange(active, value) != value) Refresh();
}

// All due components are created before any is enabled, so an enabling callback can rely on its
// neighbours. The stable sort leaves equal step orders in tree order.
void Object::Refresh() {
    std::vector<Handle<Component>> changed;
    CollectChanged(changed);
    std::ranges::stable_sort(changed, {}, [](const Handle<Component>& component) { return component->StepOrder(); });
    // Any of these callbacks may hide or destroy the rest, so each step looks at the state afresh.
    for (const auto step : {&Component::CreateIfDue, &Component::EnableOrDisable}) {
        for (const auto& component : changed) {
            if (component) (component.Get()->*step)();
        }
    }
}

void Object::CollectChanged(std::vector<Handle<Component>>& changed) {
    // A root has no parent to derive `showing` from, so its flag stays as it is and the walk goes
    // on to its children.
    if (parent || isDying) {
        const bool shows = active && !isDying && parent->showing;
        // Descendants depend on the ancestors only through this flag, so an unchanged one ends the
        // walk. Hiding a parent thus skips a child that was already inactive, and that child's
        // `timesHidden` stays put.
        if (std::exchange(showing, shows) == shows) return;
        if (!shows) ++timesHidden;
    }
    for (const auto& component : components) {
        if (component->IsAlive()) changed.emplace_back(*component);
    }
    for (const auto& child : children) child->CollectChanged(changed);
}

Handle<Object> Object::Parent() const { return parent && parent->parent ? parent : nullptr; }

void Object::SetParent(Object* newParent, Keep keep) {
    Object& holder = newParent ? *newParent : Scene::Root();
    if (isDying || !parent || parent == &holder) return;
    if (holder.IsWithin(*this)) throw std::logic_error(Path() + " cannot become its own descendant");

    // Both depend on the old parent, so they are measured before Detach.
    const Affine world = ToWorld();
    const Vec2 size = Size();
    holder.children.push_back(Detach());
    parent = &holder;
    if (keep == Keep::PlaceOnScreen) {
        const Affine local = holder.ToWorld().Inverse() * world;
        // A negative determinant means a mirrored transform. Axes (-1, 0) and (0, 1) give -1 < 0,
        // so the flip goes into the x scale.
        const bool isMirrored = local.xAxis.x * local.yAxis.y < local.xAxis.y * local.yAxis.x;
        scale = local.Scale() * Vec2(isMirrored ? -1 : 1, 1);
        // The y axis serves because the flip was put on x. An axis of (-1, 0) gives atan2(1, 0),
        // which is 90 degrees; one without length has no direction, so the old rotation stays.
        if (scale.y > 0) rotation = std::atan2(-local.yAxis.x, local.yAxis.y) / kRadiansPerDegree;
        // Under stretching anchors the same `sizeDelta` means another size here. A width of 180
        // from a parent of 200 with -20 becomes 80 under a parent of 100.
        SetSize(size);
        SetLocalPosition(local.origin);
    }
    Refresh();
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Object& Object::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw std::out_of_range(fmt::format("{} has no child {}", Path(), index));
    return *children[index];
}

std::vector<Handle<Object>> Object::Children() const {
    std::vector<Handle<Object>> handles;
    handles.reserve(children.size());
    for (const auto& child : children) handles.emplace_back(*child);
    return handles;
}

int Object::SiblingIndex() const {
    // Searched from the end, where a newly added child is found at once.
    int index = parent ? parent->ChildCount() - 1 : 0;
    while (index > 0 && parent->children[index].get() != this) --index;
    return index;
}

void Object::SetSiblingIndex(int index) {
    if (!parent) return;
    Object& holder = *parent;
    // Taken out first, so the clamp counts only the others: with four children, the largest int
    // becomes 3, the end of the remaining three. The parent stays the same, so no Refresh is
    // needed.
    std::unique_ptr<Object> self = Detach();
    holder.children.insert(holder.children.begin() + std::clamp(index, 0, holder.ChildCount()), std::move(self));
    parent = &holder;
}

std::string Object::Path() const {
    if (!parent) return name;
    const auto siblings = parent->children.begin();
    // With two earlier siblings called "Row", the third becomes "Row[3]". TryFind compares whole
    // names and gives such a suffix no special meaning.
    const auto earlier = std::count_if(siblings, siblings + SiblingIndex(), [&](auto& s) { return s->name == name; });
    const std::string own = earlier > 0 ? fmt::format("{}[{}]", name, earlier + 1) : name;
    return parent->parent ? parent->Path() + "/" + own : own;
}

Object& Object::Find(std::string_view path) const {
    if (const auto found = TryFind(path)) return *found;
    throw std::out_of_range(fmt::format("{} has no child \"{}\"", Path(), path));
}

// The first sibling with a matching name wins. From a top-level object ".." reaches the scene's
// root, and another ".." gives an empty handle.
Handle<Object> Object::TryFind(std::string_view path) const {
    auto* object = const_cast<Object*>(this);
    for (const std::string_view step : Split(path, '/')) {
        if (step == "..") {
            object = object->parent;
        } else if (step != ".") {
            const auto child = std::ranges::find_if(object->children, [&](const auto& c) { return c->name == step; });
            object = child == object->children.end() ? nullptr : child->get();
        }
        if (!object) return nullptr;
    }
    return object;
}

void Object::ThrowMissing(const std::type_info& type) const {
    throw std::out_of_range(fmt::format("{} has no {}", Path(), TypeName(type)));
}

void Object::Visit(bool inactiveToo, const std::function<void(Object&)>& visit) const {
    visit(const_cast<Object&>(*this));
    for (const auto& child : children) {
        if (inactiveToo || child->active) child->Visit(inactiveToo, visit);
    }
}

Component& Object::Add(ComponentFactory factory) {
    Component& component = Attach(factory);
    component.CreateIfDue();
    component.EnableOrDisable();
    return component;
}

// Runs no callbacks, which lets CopyInto build a branch quietly; Add starts the component itself.
// The object is set only after construction, so a component's constructor cannot use it.
Component& Object::Attach(ComponentFactory factory) {
    Component& component = *components.emplace_back(factory());
    component.object = this;
    component.factory = factory;
    return component;
}

Vec2 Object::Size() const { return anchorMin == anchorMax || !parent ? sizeDelta : SizeIn(parent->Size()); }

Vec2 Object::LocalPosition(const Rect& parentRect) const {
    // The reference point lies between the anchors at the pivot's fraction: anchors 0.2 and 0.6
    // with pivot 0.5 give 0.4 of the parent's rectangle.
    return parentRect.At(anchorMin + (anchorMax - anchorMin) * pivot) + anchoredPosition;
}

void Object::SetWorldPosition(Vec2 position) {
    SetLocalPosition(parent ? parent->ToWorld().Inverse()(position) : position);
}

Affine Object::ToWorld() const {
    const Affine local = Affine::From(LocalPosition(), scale, rotation);
    return parent ? parent->ToWorld() * local : local;
}

void Object::SetOffsets(Vec2 min, Vec2 max) {
    // The inverse of OffsetMin and OffsetMax. Offsets 10 and -10 with pivot 0.5 give a `sizeDelta`
    // of -20 and a position of 10 - 10 = 0, a margin of 10 on both sides when stretched.
    sizeDelta = max - min;
    anchoredPosition = min + sizeDelta * pivot;
}

void Object::Stretch() {
    anchorMin = Vec2(0);
    anchorMax = Vec2(1);
    SetOffsets(Vec2(0), Vec2(0));
}

}  // namespace fc

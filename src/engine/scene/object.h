/// A node of the scene tree: a named rectangle with children and components. The scene owns it; keep a Handle.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/handle.h"
#include "engine/base/math.h"

namespace fc {

class Component;
using ComponentFactory = std::unique_ptr<Component> (*)();

template <class T>
std::unique_ptr<Component> MakeComponent() {
    return std::make_unique<T>();
}

/// What an object keeps when it gets another parent.
enum class Keep { LocalPlace, PlaceOnScreen };

class Object final : public Tracked {
public:
    /// An active object at the end of `parent`'s children, or at the top of the scene.
    static Object& Create(std::string name, Object* parent = nullptr);
    ~Object() override;

    /// Copies the subtree with the declared fields of its components; references within it lead into the copy.
    Object& Clone(Object* parent = nullptr) const;
    Object& Clone(Object& parent) const { return Clone(&parent); }
    /// Takes effect at once, even from the object's own handler; the memory lasts to the end of the frame.
    void Destroy();
    /// After that much scaled time.
    void DestroyAfter(float seconds);
    void DestroyChildren();
    /// Moves the object to the top of the scene, where it outlives scene loads.
    void KeepAcrossScenes();

    // ---- Activity

    bool IsActive() const { return active; }
    /// Active, and so are all its ancestors.
    bool IsShowing() const { return showing; }
    void SetActive(bool value);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    /// Changes whenever the object stops showing.
    int TimesHidden() const { return timesHidden; }

    // ---- Tree. Later siblings are drawn over earlier ones and get touches first.

    /// Empty at the top of the scene.
    Handle<Object> Parent() const;
    void SetParent(Object* newParent, Keep keep = Keep::LocalPlace);
    void SetParent(Object& newParent, Keep keep = Keep::LocalPlace) { SetParent(&newParent, keep); }
    /// True of the object itself too.
    bool IsWithin(const Object& ancestor) const;

    int ChildCount() const { return static_cast<int>(children.size()); }
    Object& Child(int index) const;
    /// A copy of the list, safe to walk while the tree changes.
    std::vector<Handle<Object>> Children() const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    /// The names from the top joined by "/"; a name that repeats among siblings gets "[2]", "[3]" ...
    std::string Path() const;

    // ---- Lookup. Find and Get throw when there is none; their Try forms give an empty handle.

    /// Follows child names joined by "/", active or not; ".." is the parent.
    Object& Find(std::string_view path) const;
    Handle<Object> TryFind(std::string_view path) const;
    template <class T>
    T& Find(std::string_view path) const {
        return Find(path).Get<T>();
    }

    template <class T>
    T& Get() const {
        if (T* found = First<T>()) return *found;
        ThrowMissing(typeid(T));
    }
    template <class T>
    Handle<T> TryGet() const {
        T* found = First<T>();
        return found ? Handle<T>(found, dynamic_cast<const Tracked*>(found)->Lifetime()) : nullptr;
    }
    /// On this object or the nearest ancestor that has one.
    template <class T>
    Handle<T> TryGetInParents() const {
        const Object* object = this;
        while (object->parent && !object->First<T>()) object = object->parent;
        return object->TryGet<T>();
    }
    /// On this object and its active descendants, in tree order.
    template <class T>
    std::vector<Handle<T>> AllInChildren(bool inactiveToo = false) const {
        std::vector<Handle<T>> found;
        Visit(inactiveToo, [&](const Object& object) {
            if (auto component = object.TryGet<T>()) found.push_back(component);
        });
        return found;
    }
    template <class T>
    Handle<T> TryGetInChildren(bool inactiveToo = false) const {
        const auto all = AllInChildren<T>(inactiveToo);
        return all.empty() ? nullptr : all.front();
    }
    /// Calls `visit` for this object and its descendants, which it must leave in place.
    void Visit(bool inactiveToo, const std::function<void(Object&)>& visit) const;

    /// On a showing object the component is created and enabled before this returns.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(&MakeComponent<T>));
    }
    Component& Add(ComponentFactory factory);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // ---- Place, with y up. World units are screen pixels under a screen canvas and the camera's units elsewhere.

    Vec2 Size() const;
    void SetSize(Vec2 size) { sizeDelta += size - Size(); }
    /// The object's rectangle around its own pivot.
    Rect LocalRect() const { return RectOfSize(Size()); }
    /// The same, for a caller that knows the parent's.
    Rect LocalRect(const Rect& parentRect) const { return RectOfSize(SizeIn(parentRect.Size())); }

    /// From the parent's pivot to this one's.
    Vec2 LocalPosition() const { return LocalPosition(ParentRect()); }
    Vec2 LocalPosition(const Rect& parentRect) const;
    void SetLocalPosition(Vec2 position) { anchoredPosition += position - LocalPosition(); }
    Vec2 WorldPosition() const { return ToWorld().origin; }
    void SetWorldPosition(Vec2 position);
    Affine ToWorld() const;

    /// From the lower left anchor to the lower left corner, and likewise for the upper right.
    Vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return anchoredPosition + sizeDelta * (1.0f - pivot); }
    void SetOffsets(Vec2 min, Vec2 max);
    void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }
    /// Makes the object cover its parent.
    void Stretch();

    std::string name;
    std::string tag;

    /// Fractions of the parent's rectangle. Where they differ the object stretches with the parent.
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    /// From the anchors to the pivot.
    Vec2 anchoredPosition{0};
    /// The size beyond what the anchors span.
    Vec2 sizeDelta{0};
    Vec2 scale{1};
    /// Degrees, anticlockwise.
    float rotation = 0;
    /// Adds up along the tree. Of two world graphics with one sorting order, the smaller depth is in front.
    float depth = 0;

private:
    friend class Component;
    friend class LayoutBuilder;
    friend class Scene;

    explicit Object(std::string name);

    template <class T>
    T* First() const {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    /// A child that is not showing yet; Refresh brings it to life.
    Object& AddChild(std::string childName);
    Component& Attach(ComponentFactory factory);
    std::unique_ptr<Object> Detach();
    Object& CopyInto(Object& newParent, std::vector<std::pair<const Object*, Object*>>& pairs) const;
    /// Brings `showing` and the components' states in line with the tree.
    void Refresh();
    void CollectChanged(std::vector<Handle<Component>>& changed);

    Rect ParentRect() const { return parent ? parent->LocalRect() : Rect(); }
    Vec2 SizeIn(Vec2 parentSize) const { return parentSize * (anchorMax - anchorMin) + sizeDelta; }
    Rect RectOfSize(Vec2 size) const { return {-size * pivot, size * (1.0f - pivot)}; }

    Object* parent = nullptr;
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;
    int timesHidden = 0;
    bool active = true;
    bool showing = false;
    bool isKept = false;
    bool isDying = false;
};

}  // namespace fc

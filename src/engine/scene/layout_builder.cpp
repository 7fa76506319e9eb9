/*
 * Turns expanded layout elements into objects and components, in three passes over a private stage
 * object. The first pass makes every object and component and notes the elements as pending, the
 * second reads their fields, and the third calls OnLoaded. A field may therefore refer to an
 * object that stands further down in the layout, and OnLoaded finds all fields read. The objects
 * move to the scene or to the templates only after the last pass, so an error before that destroys
 * them together with the stage.
 */
#include "engine/scene/layout_builder.h"

#include <fmt/core.h>

#include "engine/base/strings.h"
#include "engine/resources.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"

namespace fc {
namespace {

using Attribute = LayoutElement::Attribute;

/// Templates may refer to templates, but not round in a circle.
constexpr int kDeepestTemplates = 16;
// Counts the LayoutBuilders alive at this moment, whatever layout they build. It is a plain int,
// so builders must all be used from one thread.
int buildsUnderWay = 0;

// What AddObject reads itself, and ReadFields therefore skips on an element that makes an object.
// An attribute added to ReadPlace must be listed here too, or ReadFields will look for a component
// field of that name.
constexpr std::string_view kObjectAttributes[] = {"name",  "tag",    "active", "anchor", "pivot",    "at",   "size",
                                                  "width", "height", "inset",  "scale",  "rotation", "depth"};

struct AnchorPreset {
    std::string_view name;
    Vec2 min;
    Vec2 max;
};

// Heights count upward, so the top is at y 1. Where min and max agree on an axis the object is
// tied to a point; where they differ it stretches, as "stretch-x" does from 0 to 1 at half height.
constexpr AnchorPreset kAnchorPresets[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}}, {"top", {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},       {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},        {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},          {"bottom-left", {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}},       {"stretch", {0, 0}, {1, 1}},
    {"stretch-x", {0, 0.5f}, {1, 0.5f}},    {"stretch-y", {0.5f, 0}, {0.5f, 1}},
    {"stretch-top", {0, 1}, {1, 1}},        {"stretch-bottom", {0, 0}, {1, 0}},
    {"stretch-left", {0, 0}, {0, 1}},       {"stretch-right", {1, 0}, {1, 1}},
};

/// Gives an error that does not know its place in the layout this one.
template <class Step>
void At(LayoutPlace place, std::string_view subject, Step step) {
    try {
        step();
    } catch (const LayoutError&) {
        // Passed on untouched, because its place was set closer to the mistake. This handler must
        // come first: a LayoutError is also a std::exception and would get a second, vaguer place
        // in front.
        throw;
    } catch (const std::exception& error) {
        throw LayoutError(place, fmt::format("{}: {}", subject, error.what()));
    }
}

/// The object of that name in the smallest subtree around `from` that has one.
Object& FindNearest(Object& from, std::string_view name) {
    // Each round searches one subtree breadth first, beginning with its top, and then climbs to
    // the parent. Among several objects of the same name in that subtree, the one with the fewest
    // levels above it wins.
    for (Handle<Object> around = from; around; around = around->TryFind("..")) {
        std::vector<Object*> queue{around.Get()};
        // Goes by index because the queue grows inside the loop, which may move its storage.
        for (size_t i = 0; i < queue.size(); ++i) {
            Object& object = *queue[i];
            if (object.name == name) return object;
            for (int child = 0; child < object.ChildCount(); ++child) queue.push_back(&object.Child(child));
        }
    }
    throw std::runtime_error(fmt::format("no object is named \"{}\"", name));
}

/// The value of an attribute, of a <List> or of one of its <Item>s.
class Source : public FieldSource {
public:
    // Keeps references and a view, so a Source must not outlive the object, the text or the
    // element it was made from.
    Source(Object& object, Object& top, std::string_view text, const LayoutElement* element = nullptr)
        : object(object), top(top), text(text), element(element) {}

    std::string Text() const override { return std::string(text); }

    Object& Resolve(std::string_view reference) const override {
        if (reference.starts_with('@')) return Resources::GetTemplate(reference.substr(1));
        if (reference.starts_with('/')) return top.Find(reference.substr(1));
        if (!reference.starts_with('#')) return object.Find(reference);
        // For "#panel/title" the slash is at 6, which gives the name "panel" and the path
        // "./title". Without a slash the length takes its place, and the path is just ".".
        const size_t slash = std::min(reference.find('/'), reference.size());
        return FindNearest(object, reference.substr(1, slash - 1)).Find("." + std::string(reference.substr(slash)));
    }

    void ForEachItem(const std::function<void(const FieldSource&)>& read) const override {
        // An attribute is split at its commas, so "a, b" gives "a" and "b". A <List> arrives with
        // empty text and is read from its children; an empty attribute has no element either and
        // gives no items.
        if (!text.empty()) {
            for (const std::string_view item : Split(text, ',')) read(Source(object, top, Trim(item)));
        } else if (element) {
            for (const LayoutElement& item : element->children) {
                if (item.tag != "Item") throw LayoutError(item.place, "a <List> holds only <Item>s");
                At(item.place, "Item", [&] { read(Source(object, top, item.text, &item)); });
            }
        }
    }

    void ReadRecord(const Fields& fields) const override {
        // The element is null when the value came from an attribute, which has no attributes of
        // its own to fill the record from.
        if (!element) throw std::runtime_error("a record must be written as an <Item>");
        for (const Attribute& attribute : element->attributes) ReadAttribute(fields, attribute);
        ReadLists(fields);
    }

    void ReadAttribute(const Fields& fields, const Attribute& attribute) const {
        ReadField(fields, attribute.name, attribute.place, Source(object, top, attribute.value));
    }

    void ReadLists(const Fields& fields) const {
        for (const LayoutElement& list : element->children) {
            // Other children are passed over: below an object they are objects and components,
            // which AddObject has already made.
            if (list.tag == "List")
                ReadField(fields, list.Require("field"), list.place, Source(object, top, {}, &list));
        }
    }

private:
    void ReadField(const Fields& fields, std::string_view name, LayoutPlace place, const Source& source) const {
        const Fields::Field* field = fields.Find(name);
        if (!field) throw LayoutError(place, fmt::format("<{}> has no field {}", element->tag, name));
        At(place, name, [&] { field->read(*field, source); });
    }

    Object& object;
    Object& top;
    std::string_view text;
    const LayoutElement* element;
};

template <class Value>
bool ReadIfGiven(const LayoutElement& element, Object& object, std::string_view name, Value& value) {
    // Without the attribute the value stays as it was, so the defaults of the object stand.
    const Attribute* attribute = element.Find(name);
    if (attribute)
        At(attribute->place, name, [&] { field_detail::Read(value, Source(object, object, attribute->value)); });
    return attribute;
}

void ReadAnchors(const LayoutElement& element, Object& object) {
    const Attribute* anchor = element.Find("anchor");
    if (!anchor) return;
    if (const auto* preset = std::ranges::find(kAnchorPresets, anchor->value, &AnchorPreset::name);
        preset != std::end(kAnchorPresets)) {
        object.anchorMin = preset->min;
        object.anchorMax = preset->max;
        // The pivot follows the preset: "top-left" puts it at (0, 1), "stretch" at (0.5, 0.5).
        object.pivot = (preset->min + preset->max) / 2.0f;
        return;
    }
    // Edges only carries the four numbers here: left and top become the minimum, right and bottom
    // the maximum. The pivot is left alone.
    Edges numbers;
    ReadIfGiven(element, object, "anchor", numbers);
    object.anchorMin = {numbers.left, numbers.top};
    object.anchorMax = {numbers.right, numbers.bottom};
}

void ReadPlace(const LayoutElement& element, Object& object) {
    // The order decides what wins: a "pivot" overrides the one that an anchor preset sets, and
    // "width" or "height" overrides its half of "size". The inset comes last because it starts
    // from the offsets that the other attributes lead to.
    ReadAnchors(element, object);
    ReadIfGiven(element, object, "pivot", object.pivot);
    ReadIfGiven(element, object, "at", object.anchoredPosition);
    ReadIfGiven(element, object, "size", object.sizeDelta);
    ReadIfGiven(element, object, "width", object.sizeDelta.x);
    ReadIfGiven(element, object, "height", object.sizeDelta.y);
    ReadIfGiven(element, object, "scale", object.scale);
    ReadIfGiven(element, object, "rotation", object.rotation);
    ReadIfGiven(element, object, "depth", object.depth);

    Edges inset;
    if (!ReadIfGiven(element, object, "inset", inset)) return;
    Vec2 min = object.OffsetMin();
    Vec2 max = object.OffsetMax();
    // An inset counts only along a stretched axis. With "stretch-x" and an inset of "8", the x
    // offsets become 8 and -8, while the y offsets go back unchanged.
    if (object.anchorMin.x != object.anchorMax.x) std::tie(min.x, max.x) = std::pair(inset.left, -inset.right);
    if (object.anchorMin.y != object.anchorMax.y) std::tie(min.y, max.y) = std::pair(inset.bottom, -inset.top);
    object.SetOffsets(min, max);
}

/// The fields of the object's first component that has that one.
Fields FieldsHolding(const Object& object, std::string_view name) {
    for (const auto& component : object.Components()) {
        if (Fields fields = FieldsOf(*component); fields.Find(name)) return fields;
    }
    return {};
}

// A name turns a component's element into an object that carries the component; without one, the
// component belongs to the object around it.
bool IsObject(const LayoutElement& element) { return element.tag == "Object" || element.Find("name"); }

}  // namespace

LayoutBuilder::LayoutBuilder(std::string_view name) : elements(ReadLayout(name)), stage(new Object("")) {
    // Checked before the count goes up, because no destructor runs for a constructor that throws,
    // and the count would stay too high. With 16 builders alive, the next is refused.
    if (buildsUnderWay >= kDeepestTemplates) throw LayoutError({LayoutPath(name)}, "the template refers to itself");
    ++buildsUnderWay;
}

LayoutBuilder::~LayoutBuilder() { --buildsUnderWay; }

void LayoutBuilder::BuildScene(std::string_view name) {
    LayoutBuilder builder(name);
    builder.Build();
    builder.MoveObjectsTo(Scene::Root());
}

Object& LayoutBuilder::BuildTemplate(std::string_view name) {
    LayoutBuilder builder(name);
    // Counts the elements left after expansion, so an <If> or <Repeat> at the top is fine as long
    // as it yields one.
    if (builder.elements.size() != 1) throw LayoutError({LayoutPath(name)}, "a template must hold exactly one object");
    builder.Build();
    Object& built = builder.stage->Child(0);
    builder.MoveObjectsTo(Scene::Templates());
    return built;
}

void LayoutBuilder::Build() {
    for (const LayoutElement& element : elements) AddObject(element, *stage);
    for (const Pending& pending : pendings) ReadFields(pending);
    // An object's own entry follows those of everything inside it, so OnLoaded reaches the
    // contents before the component that holds them.
    for (const auto& [element, object, component] : pendings) {
        if (Component* loaded = component) At(element->place, element->tag, [&] { loaded->OnLoaded(); });
    }
}

void LayoutBuilder::AddObject(const LayoutElement& element, Object& parent) {
    Object& object = parent.AddChild(element.Require("name"));
    ReadIfGiven(element, object, "tag", object.tag);
    ReadIfGiven(element, object, "active", object.active);
    ReadPlace(element, object);

    Component* own = element.tag == "Object" ? nullptr : &AddComponent(element, object);
    for (const LayoutElement& child : element.children) {
        if (child.tag == "List") continue;
        if (IsObject(child)) {
            AddObject(child, object);
            continue;
        }
        // Without a name there is no new object for children to hang on, so only lists of field
        // values may stand inside.
        for (const LayoutElement& inner : child.children) {
            if (inner.tag != "List")
                throw LayoutError(inner.place, fmt::format("<{}> needs a name to hold this", child.tag));
        }
        // The entry points into the builder's elements, which must not change once this has begun.
        pendings.push_back({&child, &object, &AddComponent(child, object)});
    }
    // Last, so that the object's own attributes win over those of the components that a style gave it.
    pendings.push_back({&element, &object, own});
}

Component& LayoutBuilder::AddComponent(const LayoutElement& element, Object& object) {
    const ComponentFactory factory = Scene::Components().Find(element.tag);
    if (!factory) throw LayoutError(element.place, fmt::format("<{}> is neither a component nor a style", element.tag));
    Component& component = object.Attach(factory);
    // Read here because it belongs to every component and need not be declared as a field;
    // ReadFields skips it for the same reason.
    ReadIfGiven(element, object, "enabled", component.enabled);
    return component;
}

void LayoutBuilder::ReadFields(const Pending& pending) const {
    const auto& [element, object, component] = pending;
    const Source source(*object, *stage, {}, element);
    const Fields own = component ? FieldsOf(*component) : Fields();
    const bool isObject = IsObject(*element);
    for (const Attribute& attribute : element->attributes) {
        if (component && attribute.name == "enabled") continue;
        if (isObject && std::ranges::count(kObjectAttributes, attribute.name) > 0) continue;
        // A component inside an object must have the field itself. An object's attribute goes to
        // its own component first and otherwise to the first component that has such a field; if
        // none has, the empty Fields makes ReadAttribute throw.
        if (!isObject || own.Find(attribute.name)) {
            source.ReadAttribute(own, attribute);
        } else {
            source.ReadAttribute(FieldsHolding(*object, attribute.name), attribute);
        }
    }
    source.ReadLists(own);
}

void LayoutBuilder::MoveObjectsTo(Object& parent) {
    // Empties the stage's list first, so that the stage is later destroyed without them. They go
    // behind the children that the parent already has, in their order.
    for (auto& object : std::exchange(stage->children, {})) {
        object->parent = &parent;
        parent.children.push_back(std::move(object));
    }
}

}  // namespace fc

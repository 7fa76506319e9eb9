/// Makes the objects and components that a layout describes. A mistake throws a LayoutError and leaves nothing behind.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layout_file.h"

namespace fc {

class LayoutBuilder {
public:
    /// Adds the layout's objects to the top of the scene; they come to life when the root is refreshed.
    static void BuildScene(std::string_view name);
    static Object& BuildTemplate(std::string_view name);

private:
    /// An element whose fields are read once every object that they may refer to exists.
    struct Pending {
        const LayoutElement* element;
        Object* object;
        /// Null for a plain <Object>.
        Component* component;
    };

    explicit LayoutBuilder(std::string_view name);
    ~LayoutBuilder();

    void Build();
    void AddObject(const LayoutElement& element, Object& parent);
    Component& AddComponent(const LayoutElement& element, Object& object);
    void ReadFields(const Pending& pending) const;
    void MoveObjectsTo(Object& parent);

    std::vector<LayoutElement> elements;
    /// Holds the objects while they are built, and is where absolute references start.
    std::unique_ptr<Object> stage;
    std::vector<Pending> pendings;
};

}  // namespace fc

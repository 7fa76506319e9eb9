/// Marks in a form's template, from which a tool writes the code that binds widgets and sub-panels to the form.
#pragma once

#include "engine/scene/component.h"

namespace fc::package {

/// Offers what is on its object for binding.
class UIField : public Component {
public:
    struct Item {
        std::string label;
        Handle<Tracked> value;
    };

    /// An object, which is its own rectangle, and then its components.
    virtual std::vector<Handle<Tracked>> GetList() const;
    /// The choices for `components`, labelled "path class ID:number".
    std::vector<Item> GetComponentsList() const;

    void DeclareFields(Fields& fields) override;

    /// Leaves the objects themselves out of the choices.
    bool ignoreRectLayout = false;
    std::vector<Handle<Component>> components;
};

/// Offers what is on its descendants too, active or not.
class UIInChildrenField : public UIField {
public:
    std::vector<Handle<Tracked>> GetList() const override;
};

/// Stands where a sub-panel or a form goes.
class UIPlaceholder : public Component {
public:
    UIPlaceholder();

    const std::string& Guid() const { return guid; }
    const std::string& RuntimeUiGroupType() const { return runtimeUIGroupType; }
    void SetRuntimeUIGroupType(std::string className) { runtimeUIGroupType = std::move(className); }
    virtual bool NeedShow() const { return false; }

    void DeclareFields(Fields& fields) override;

private:
    std::string guid;
    std::string runtimeUIGroupType;
};

class UIGroupPlaceholder : public UIPlaceholder {
public:
    bool NeedShow() const override { return isTemplate; }
    void DeclareFields(Fields& fields) override;

    bool isTemplate = false;
};

class UIFormBasePlaceholder : public UIPlaceholder {};

}  // namespace fc::package

/// Where the form manager finds its templates and puts its forms, and the attributes of form classes.
#pragma once

#include "engine/scene/fields.h"
#include "framework_package/core/registries.h"

namespace fc::package {

class UIConfig : public ComponentConfig {
public:
    void DeclareFields(Fields& fields) override {
        fields("maskUiFormTemplate", maskUiFormTemplate);
        fields("root", root);
        fields("standBy", standBy);
        fields("templatePath", templatePath);
    }

    /// An address.
    std::string maskUiFormTemplate;
    /// The parent of the shown forms.
    Handle<Object> root;
    /// The parent of the loaded forms that are closed; it should be inactive.
    Handle<Object> standBy;
    /// What the addresses of the forms' templates start with.
    std::string templatePath = "Assets/Prefab/UIForms";
};

/// The name of a form's template, where that is not the name of its class.
struct UITemplateName {
    std::string name;
};

/// Marks a form's class for tools.
struct UIFormBaseAttribute {};

}  // namespace fc::package

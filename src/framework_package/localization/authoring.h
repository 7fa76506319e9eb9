/// Aids for the tools that prepare scenes for localization.
#pragma once

#include "common/language.h"
#include "engine/scene/component.h"

namespace fc::package {

/// A reference to a dictionary entry.
struct LocString {
    std::string GetValue() const;
    void DeclareFields(Fields& fields);

    std::string tableGuid;
    std::string entryKey;
    std::string value;
};

/// On a LocString: how many lines a tool offers to edit it in.
struct MultiLineLocStringAttribute {
    explicit MultiLineLocStringAttribute(int lines) : lines(std::max(1, lines)) {}

    int lines;
};

template <class T>
struct LocalizationSubData {
    Language language = Language::Unspecified;
    T value{};
};

template <class T>
struct LocalizationData {
    std::vector<LocalizationSubData<T>> localizationSubDataList;
};

// The converters swap the widget on their object for its localized form or back, and then remove themselves. With no
// such widget they do nothing.

class ConvertToLocalizedText : public Component {
public:
    void Convert();
    void AntiConvert();
};

class ConvertToLocalizedImage : public Component {
public:
    void Convert();
    void AntiConvert();
};

class CreateTemplateFromFolder : public Component {
public:
    /// Makes sure of one object for each name of a path with backslashes, each inside the one before. With no parent
    /// the first is looked for under this component's object, and made at the top of the scene.
    void CreateTransform(Object* parent, std::string_view path) const;
    void DeclareFields(Fields& fields) override;

    std::string prefix = "Assets\\";
    std::vector<std::string> folder;
};

}  // namespace fc::package

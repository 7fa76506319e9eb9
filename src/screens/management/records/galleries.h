/// The two picture galleries of the records window. A cell shows its picture once the player has hired that summoner
/// or made that monster, and then opens a large view with its story.
#pragma once

#include "engine/scene/component.h"

namespace fc {

/// What the galleries have in common. Cells are counted from 0.
class ArtGallery : public Component {
public:
    /// Hides the large view or, with that hidden, the gallery; false when neither showed.
    bool CloseLayer() const;

    void DeclareFields(Fields& fields) override;

protected:
    void OnEnable() override;
    Object& Cell(int cell) const { return artContent->Child(cell); }

private:
    virtual bool IsUnlocked(int cell) const = 0;
    virtual void FillCell(int cell, const Object& art) const = 0;
    virtual void FillView(int cell, const Object& view) const = 0;

    void OnCreate() override;
    void OpenView(int cell) const;

    /// The parent of the cells.
    Handle<Object> artContent;
    /// The large view.
    Handle<Object> artImgContent;
};

class SummArtWin : public ArtGallery {
private:
    bool IsUnlocked(int cell) const override;
    void FillCell(int cell, const Object& art) const override;
    void FillView(int cell, const Object& view) const override;
};

/// A row of cells for each race, under its name.
class MonsArtWin : public ArtGallery {
public:
    void DeclareFields(Fields& fields) override;

private:
    void OnEnable() override;
    bool IsUnlocked(int cell) const override;
    void FillCell(int cell, const Object& art) const override;
    void FillView(int cell, const Object& view) const override;

    Handle<Object> raceNames;
};

/// A summoner's large view, which switches between the picture, the character and the story.
class ArtImg : public Component {
public:
    void UpdateStory(int id) const;

private:
    enum class Page { Picture, Character, Story };

    void OnCreate() override;
    void Show(Page page) const;
};

}  // namespace fc

/// The two picture galleries of the records window. A cell shows its picture once the player has hired that summoner
/// or made that monster, and then opens a large view with its story.
#pragma once

#include "engine/scene/component.h"

namespace fc {

class BtnIdx;

/// What the galleries have in common.
class ArtGallery : public Component {
public:
    /// Hides the large view or, with that hidden, the gallery; false when neither showed.
    bool CloseLayer() const;

    void DeclareFields(Fields& fields) override;

protected:
    void OnEnable() override;
    /// Counted from 0.
    Object& Cell(int place) const { return artContent->Child(place); }

private:
    /// Gives the cell at that place the numbers of its picture.
    virtual void Number(BtnIdx& cell, int place) const = 0;
    virtual bool IsUnlocked(const BtnIdx& cell) const = 0;
    virtual void FillCell(const BtnIdx& cell, const Object& art) const = 0;
    virtual void FillView(const BtnIdx& cell, const Object& view) const = 0;

    void OnCreate() override;
    void OpenView(const BtnIdx& cell) const;

    /// The parent of the cells.
    Handle<Object> artContent;
    /// The large view.
    Handle<Object> artImgContent;
};

class SummArtWin : public ArtGallery {
private:
    void Number(BtnIdx& cell, int place) const override;
    bool IsUnlocked(const BtnIdx& cell) const override;
    void FillCell(const BtnIdx& cell, const Object& art) const override;
    void FillView(const BtnIdx& cell, const Object& view) const override;
};

/// A row of cells for each race, under its name.
class MonsArtWin : public ArtGallery {
public:
    void DeclareFields(Fields& fields) override;

private:
    void OnEnable() override;
    void Number(BtnIdx& cell, int place) const override;
    bool IsUnlocked(const BtnIdx& cell) const override;
    void FillCell(const BtnIdx& cell, const Object& art) const override;
    void FillView(const BtnIdx& cell, const Object& view) const override;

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

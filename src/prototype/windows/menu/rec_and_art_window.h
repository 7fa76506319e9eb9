/// The records of hires, and the two galleries.
#pragma once

#include "prototype/windows/window.h"

namespace fc {
class Toggle;
}

namespace fc::prototype {

class RecAndArtWindow : public Window {
public:
    void DeclareFields(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override { TabUpdate(); }

    /// Shows the page of the toggle that is on, with the galleries shut and the records read afresh.
    void TabUpdate() const;
    void GetRecText() const;
    void ShowGallery(std::string_view name) const;

    Handle<Toggle> togRec;
    Handle<Toggle> togArt;
    /// What the lines of the records go into.
    Handle<Object> recLines;
};

class MonsterArtWindow : public Component {
    void OnCreate() override;
};

}  // namespace fc::prototype

/// The player's book of history, with four tabs: the journal, the way to the galleries, the cups and the battle
/// records. Both lists have their newest entry at the top.
#pragma once

#include "engine/scene/component.h"

namespace fc {

class ArtGallery;
class LongList;

class RecAndArtWin : public Component {
public:
    void DeclareFields(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void ListJournal() const;
    void ListBattles() const;
    /// An empty heading is left out.
    void AddLine(Object& panel, const std::string& heading, const std::string& text) const;
    void ShowPage(std::string_view name) const;
    void ShowGallery(const ArtGallery& gallery) const;
    /// Closes whatever is in front: a picture, a gallery or the window.
    void CloseLayer() const;

    Handle<LongList> RecpanelContent;
    Handle<LongList> MBRecpanelContent;
    /// The template of a line.
    Handle<Object> Rec;
    Handle<ArtGallery> monsArtWin;
    Handle<ArtGallery> summArtWin;
};

}  // namespace fc

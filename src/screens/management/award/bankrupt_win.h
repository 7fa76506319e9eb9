/// The window of a bankrupt player, with its two ways out: to start over, or to pay diamonds and carry on.
#pragma once

#include "engine/scene/component.h"

namespace fc {

class BankruptWin : public Component {
public:
    /// Offers the resume when the diamonds suffice, and otherwise a video that earns some.
    void ShowOrHideResumeTip() const;
    /// Deletes all progress but the nickname, and loads the scene again.
    static void Restart();

    void DeclareFields(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;

    void OfferVideo(bool isOffered) const;
    void Resume() const;
    void WatchVideo() const;
};

}  // namespace fc

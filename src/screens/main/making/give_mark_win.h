/// The four judges count up their marks for a finished monster, one after the other, and each says a word.
#pragma once

#include "engine/scene/component.h"
#include "screens/main/windows/window_roles.h"

namespace fc {

class Text;

class GiveMarkWin : public Component, public MarksScreen {
public:
    void GetScores(const JudgesMarks& marks) override;

private:
    void OnCreate() override;
    void OnEnable() override;

    Object& Judge(size_t index) const;
    Text& RaiseScore(size_t index) const;
    void ShowVerdict(size_t index) const;
    Routine CountMarks();
    void OnClick();

    JudgesMarks scores{};
    /// The index of the mark that is being counted up; -1 when none is.
    int initNum = -1;
};

}  // namespace fc

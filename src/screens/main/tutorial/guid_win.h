/// The tutorial's window: the guide, his speech bubble, the naming step and the spotlight. It also greets the player
/// after a restart. Others move it on through `Tutorial`.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/ports/tutorial.h"

namespace fc {

class Blink;
class BlinkEffect;
class InputField;
class RectMaskControl;
class Text;

class GuidWin : public Component, public TutorialGuide {
public:
    // ---- These do nothing in a scene without the window

    /// Whether the bubble shows.
    static bool GetGuidDialogState();
    static void HideDialog();
    /// The bubble takes clicks only while the mask is hidden.
    static void SetGuidMaskState(bool isShow);
    static void SetGuidMaskRect(Object& target);
    /// Stores the end of the tutorial.
    static void GuidAccomplished();
    static void SetGuidSiblingIndex(int index);
    static bool GuidBkgState();
    /// Moves the window's top edge down by `offset` or, given 0, by the notch.
    static void GuidWinLengthSet(float offset);
    static void GuidEyeBlinkEffect(Action action);
    static void GuidEyeBlinkRevEffect(Action action);

    void SetGuidState(GuidState state) override;
    void SetGuidDialogState(bool isShow, int wIdx, Action action) override;

    void DeclareFields(Fields& fields) override;

private:
    /// The line on show leads to no other; the next click hides the bubble.
    static constexpr int kWaiting = -1;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void WinLengthSet(float offset) const;
    void SetGuidInflunce(GuidState state);
    void Greet(const std::string& greeting);
    void FadeBackdrop(float seconds, float imageSeconds) const;

    void SlideBubbleIn(int wIdx);
    void SlideBubbleOut();
    void OnBubbleArrived(int wIdx);
    void SetDialogWords(int wIdx);
    void SetDialogIdxUnenable();
    void SetMaskState(bool isShow) const;
    void SetMaskRect(Object& target) const;
    void ComeToFront() const;

    void OnBubbleClick();
    void ShowNextLine();
    void WakeUp();
    void EyeBlinkEffect(Action action) const;
    void EyeBlinkRevEffect(Action action) const;
    void Finish();

    void OnNameClick();
    /// Slides the name field in, unless it is out already, or takes the name in it and slides it away.
    void NameFieldState(bool isShow);
    void SlideNameField(float toY, Action then);

    int LineCount() const { return static_cast<int>(Dialogs.size()); }

    static inline Handle<GuidWin> instance;

    std::vector<std::string> Dialogs;
    Handle<Object> Bkg;
    Handle<Button> btnDialog;
    Handle<Text> textWords;
    Handle<RectMaskControl> maskControl;
    Handle<InputField> nameField;
    Handle<Button> btnName;
    Handle<Blink> blinkEffect;
    Handle<BlinkEffect> myBlinkEffect;

    int dialogIdx = 0;
    /// The name field is out or moving.
    bool isDoShow = false;
    Action onClickCallBack;
    Tween dialogTween;
};

}  // namespace fc

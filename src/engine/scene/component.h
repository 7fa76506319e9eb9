/// Behaviour on a scene object.
///
/// Its life: created, enabled, first frame, every frame (also fixed and late steps), disabled, destroyed. None of these
/// runs while the object is not showing. Created and enabled run inside the call that activates, attaches or copies,
/// all creations of that call before its first enabling; the first frame runs later, before the first per-frame step.
#pragma once

#include "engine/scene/object.h"
#include "engine/time/routine.h"
#include "engine/time/timer.h"
#include "engine/time/tween.h"

namespace fc {

class Button;
class Fields;

class Component : public Tracked {
public:
    /// The object that this component sits on.
    Object& Self() const { return *object; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, on a showing object.
    bool IsRunning() const { return isRunning; }
    /// Removes this component and leaves its object.
    void DestroyComponent();

    /// Names the members that a layout may set and that a copy takes over; see fields.h.
    virtual void DeclareFields(Fields&) {}
    /// Among components that come to life together, lower numbers are created and get their steps first.
    virtual int StepOrder() const { return 0; }

    // ---- Shorthands for the object's own lookups

    Object& Find(std::string_view path) const { return Self().Find(path); }
    template <class T>
    T& Find(std::string_view path) const {
        return Self().Find<T>(path);
    }
    template <class T>
    T& Get() const {
        return Self().Get<T>();
    }

    // ---- Things that end with this component

    Timer After(float seconds, Action action) const { return Timers::After(*this, seconds, std::move(action)); }
    Timer Every(float seconds, Action action) const { return Timers::Every(*this, seconds, std::move(action)); }
    Tweener Animate() const { return Tweener(*this); }
    RoutineHandle StartRoutine(Routine routine) { return Routines::Start(*this, std::move(routine)); }
    void StopAllRoutines() { Routines::StopAll(*this); }

    /// Adds a listener to the button, or to the button at that path.
    Button& WhenClicked(Button& button, Action action) const;
    Button& WhenClicked(std::string_view path, Action action) const;

protected:
    /// After a layout has set the fields, whether or not the object shows. It is for checks and derived values.
    virtual void OnLoaded() {}
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnFirstFrame() {}
    virtual void OnDisable() {}
    /// Only for a component that was created.
    virtual void OnDestroy() {}
    virtual void OnFocusChanged(bool /*hasFocus*/) {}
    virtual void OnQuit() {}

private:
    friend class LayoutBuilder;
    friend class Object;
    friend class Scene;

    // A component that overrides none of these costs nothing a frame: each takes its step off the list.
    virtual void OnFixedStep() { wantsFixedStep = false; }
    virtual void OnFrame() { wantsFrame = false; }
    virtual void OnLateFrame() { wantsLateFrame = false; }

    void CreateIfDue();
    void EnableOrDisable();
    void Retire();

    Object* object = nullptr;
    ComponentFactory factory = nullptr;
    bool enabled = true;
    bool isCreated = false;
    bool isRunning = false;
    bool isRetired = false;
    bool hadFirstFrame = false;
    bool isScheduled = false;
    bool wantsFixedStep = true;
    bool wantsFrame = true;
    bool wantsLateFrame = true;
};

}  // namespace fc

/// The steps that a build tool runs one after another, and what they pass along.
#pragma once

#include <any>
#include <deque>

#include "engine/base/event.h"
#include "engine/time/routine.h"

namespace fc::package {

enum class BuildMode { Local, Remote, Apply };

/// Queues one parameter for each coming step.
class BuildContext {
public:
    void PushPara(std::any value) { paras.push_back(std::move(value)); }
    /// Makes the first queued parameter the current one; with an empty queue there is then none.
    void PopPara();
    const std::any& GetPara() const { return currentPara; }

    BuildMode mode = BuildMode::Local;

private:
    std::any currentPara;
    std::deque<std::any> paras;
};

class BuildConfigBase {
public:
    using Result = std::function<void(bool succeeded)>;

    virtual ~BuildConfigBase() = default;

    /// Reports once, with true when both the synchronous and the asynchronous half succeeded or the step is disabled.
    /// The step and the context must outlast the routine.
    Routine Execute(BuildContext& context, Result result);

    /// The parameter that the tool queues for this step.
    virtual std::any GetPara(BuildContext&) { return GetPara(); }
    virtual std::any GetPara() { return std::string(); }

    bool enable = true;
    /// Whether the tool lists the step.
    bool visible = true;

protected:
    BuildConfigBase() = default;

    virtual void ExecuteWhateverEnable(BuildContext&) {}
    virtual bool SyncExecute(BuildContext&) { return true; }
    virtual void AsyncExecute(BuildContext&, Result result) {
        if (result) result(true);
    }
};

/// On a step's class: the name that the tool shows.
struct BuildConfigLabelAttribute {
    std::string label;
};

class ScriptingDefineSymbolsConfig : public BuildConfigBase {
public:
    /// The conditional-compilation symbols to set for the build.
    std::string value;
};

class BuildEvent {
public:
    virtual ~BuildEvent() = default;
    virtual void OnSuccess() { success(); }
    virtual void OnFailed() { failed(); }

    Event<> success;
    Event<> failed;
};

}  // namespace fc::package

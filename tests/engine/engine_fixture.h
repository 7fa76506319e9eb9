/// An engine whose shipped files are texts in memory, with a probe component that writes down its life.
#pragma once

#include <gmock/gmock.h>

#include <map>

#include "engine/engine.h"
#include "engine/graphics/canvas.h"
#include "engine/input/input.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"

namespace fc {

// Maps a path to its text and answers the engine's reads from there. A path that isn't in the map
// gives an empty optional, which is distinct from a file with empty text.
class MemoryFiles : public ShippedFiles {
public:
    std::optional<std::string> Read(std::string_view path) const override {
        const auto file = texts.find(std::string(path));
        return file == texts.end() ? std::nullopt : std::optional(file->second);
    }

    std::vector<std::string> List(std::string_view folder) const override {
        std::vector<std::string> paths;
        // The folder is compared as a plain prefix, so files in subfolders are listed too, and
        // "scenes/a" would also match "scenes/ab.xml". The map yields the paths sorted.
        for (const auto& [path, text] : texts) {
            if (path.starts_with(folder)) paths.push_back(path);
        }
        return paths;
    }

    // Tests may add, replace or erase texts while the engine runs, since it reads through a
    // pointer to this object.
    std::map<std::string, std::string> texts;
};

// All probes write into one static diary, so the order of steps between different objects can be
// compared as a single string. Setting hidesAt to the name of a step makes the probe hide its
// object during that step.
class Probe : public Component {
public:
    /// What all probes did since the last call, as "object.step" between spaces.
    static std::string TakeDiary() { return std::exchange(diary, {}); }

    void DeclareFields(Fields& fields) override {
        fields("order", order);
        fields("hidesAt", hidesAt);
        fields("friends", friends);
        fields("words", words);
        // Lets a layout or a listener reach the probe by name: calling it with 7 writes "object.7"
        // into the diary.
        fields.Operation("Note", [this](int number) { Note(std::to_string(number)); });
    }
    // Lower numbers go first, so a probe with order -1 is stepped before one with the default 0.
    int StepOrder() const override { return order; }

    int order = 0;
    std::string hidesAt;
    std::vector<Handle<Object>> friends;
    std::vector<std::string> words;

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override { Note("frame"); }
    // Only a probe that hides in them notes these, so that the diaries of frames stay short.
    void OnFixedStep() override {
        if (hidesAt == "fixed") Note("fixed");
    }
    void OnLateFrame() override {
        if (hidesAt == "late") Note("late");
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    void Note(const std::string& step) {
        // The step is written before the object hides, because hiding calls OnDisable, which notes
        // itself. Hiding at "enable" thus reads "p.enable p.disable".
        diary += (diary.empty() ? "" : " ") + Self().name + "." + step;
        if (step == hidesAt) Self().Hide();
    }

    static inline std::string diary;
};

class EngineFixture : public testing::Test {
protected:
    EngineFixture() {
        // The engine member is already built when this body runs, so the index is there for the
        // first use of a sprite, not for the engine's start. Both clips have two frames at 10 a
        // second and last 0.2 seconds.
        files.texts["res/index.json"] = R"({
            "sprites": {"a": {"size": [40, 20], "border": [0, 0, 0, 0], "pivot": [0.5, 0.5]},
                        "b": {"size": [30, 30], "border": [10, 10, 10, 10], "pivot": [0.5, 0.5]}},
            "clips": {"set": {"once": {"frames": ["a", "b"], "fps": 10, "loop": false},
                              "round": {"frames": ["b", "a"], "fps": 10, "loop": true}}},
            "sounds": {}})";
        ComponentRegistry components;
        components.Add<Probe>();
        Scene::AddFamily({"Test"}, components);
        // The probes of the last test noted their end when its engine went.
        Probe::TakeDiary();
    }

    // A fault that a test leaves behind fails it. A test that provokes one has to collect it with
    // TakeFaults first.
    void TearDown() override { EXPECT_THAT(Faults::All(), testing::IsEmpty()); }

    void Write(const std::string& name, const std::string& body) {
        files.texts["scenes/" + name + ".xml"] = "<Layout>" + body + "</Layout>";
    }
    void Load(const std::string& body) {
        Write("Test", body);
        Scene::LoadNow("Test");
    }
    void LoadCanvas(const std::string& body) {
        Load("<Canvas name='Canvas'>" + body + "</Canvas>");
        Frame();
    }
    static Object& At(std::string_view path) { return Scene::Root().Find(path); }
    static std::vector<std::string> TakeFaults() {
        auto faults = Faults::All();
        Faults::Clear();
        return faults;
    }

    void Frame() { engine.Step(1 / 30.0f); }
    void Point(PointerInput::Type type, Vec2 position) {
        Input::Post(PointerInput{type, position});
        Frame();
    }
    // Takes four frames: a press, moves to half and to the whole way, and a release at the end.
    // From (0, 0) by (100, 0) the pointer is seen at x 0, 50, 100 and 100.
    void Drag(Vec2 from, Vec2 way) {
        Point(PointerInput::Type::Press, from);
        for (const float part : {0.5f, 1.0f}) Point(PointerInput::Type::Move, from + way * part);
        Point(PointerInput::Type::Release, from + way);
    }
    // A drag of no length, so the pointer still gets its two moves, both on the spot.
    void Tap(std::string_view path) { Drag(ScreenRect(At(path)).Centre(), Vec2(0)); }

    MemoryFiles files;
    // Declared after files, whose address it holds, so that it is built later and destroyed
    // earlier.
    Engine engine{{.files = &files}};
    /// Owns the test's listeners.
    Tracked listener;
};

}  // namespace fc

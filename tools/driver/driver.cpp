/*
 * Plays a `GameRun` frame by frame and reads what it shows. Input goes through `Send`, which posts
 * an event and runs one frame, so that a press is handled before its release. `Frame` is where the
 * game advances, and it calls `Quit` when the run is over, so `run` may be null after it. `Quit`
 * copies the faults of the run into `endedFaults` before `Start` can make another. Window points
 * are turned into screen points on the way in, and rectangles back on the way out.
 */
#include "driver/driver.h"

#include <fmt/core.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "app/game_run.h"
#include "driver/reach.h"
#include "engine/base/faults.h"
#include "engine/graphics/canvas.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "platform/net/http.h"
#include "platform/quit_signal.h"
#include "platform/storage/files.h"
#include "platform/storage/stored_settings.h"
#include "platform/video/offscreen.h"
#include "tables/library/skp_tool.h"

namespace fc {
namespace {

using Motion = PointerInput::Type;

constexpr platform::PixelSize kDefaultSize{540, 960};
constexpr int kDragFrames = 6;
constexpr int kMostWheelTurns = 2000;
/// Frames take no real time here, so without this a reply would take thousands of them.
constexpr std::chrono::milliseconds kNetworkWait{10};

[[noreturn]] void Refuse(const std::string& reason) { throw std::runtime_error(reason); }

std::string TextsInside(const Object& object) {
    std::string joined;
    for (const Handle<Text>& text : object.AllInChildren<Text>()) {
        const std::string plain = text->IsRunning() ? text->PlainValue() : "";
        if (!plain.empty()) joined += (joined.empty() ? "" : " ") + plain;
    }
    return joined;
}

/// Adds the faults of the running game to `kept`, but for those there already.
void KeepFaults(std::vector<std::string>& kept) {
    for (const std::string& fault : fc::Faults::All()) {
        // After `Quit` the engine's list still holds what went into `endedFaults`, so without this
        // check `Faults` would tell those twice.
        if (std::ranges::find(kept, fault) == kept.end()) kept.push_back(fault);
    }
}

/// Keeps the faults of a game that ends on its way out of scope. Made before the game's run goes, it goes after it,
/// also when quitting throws, and so keeps the faults of the run's end too: the list holds them until the next run.
class FaultKeeper {
public:
    explicit FaultKeeper(std::vector<std::string>& kept) : kept(kept) {}
    FaultKeeper(const FaultKeeper&) = delete;
    ~FaultKeeper() { KeepFaults(kept); }

private:
    std::vector<std::string>& kept;
};

/// The way that `target` must move to be as far within `view` as it can, and no further.
Vec2 WayIntoView(const Rect& target, const Rect& view) {
    Vec2 way{0};
    for (const int axis : {0, 1}) {
        // The two moves that align the near edges and the far edges bound the way. A target at 120
        // to 150 in a view of 0 to 100 gives -120 and -50, so it moves by -50; one at 20 to 50
        // gives -20 and 50, so it stays. The braces make minmax return values, not references to
        // temporaries.
        const auto [least, most] = std::minmax({view.min[axis] - target.min[axis], view.max[axis] - target.max[axis]});
        way[axis] = std::clamp(0.0f, least, most);
    }
    return way;
}

}  // namespace

// The viewport reads `this->options` because the parameter has been moved from by then. This needs
// `options` to be declared before `viewport`.
Driver::Driver(Options options, OpenSound openSound)
    : options(std::move(options)),
      openSound(openSound),
      viewport(platform::Viewport::In(this->options.size.value_or(kDefaultSize))) {
    // Drops what an earlier driver in this process left, and comes before `Start` so that faults
    // of the start are kept.
    fc::Faults::Clear();
    Start();
}

// Defined here, where `GameRun` and `Offscreen` are complete types, as their unique_ptr members
// need.
Driver::~Driver() = default;

void Driver::Step(double seconds) {
    StepUntil([] { return false; }, seconds);
}

bool Driver::StepUntil(const std::function<bool()>& isDone, double atMostSeconds) {
    Running();
    // `isDone` is asked before each frame and once after the last: 0.1 s is 3 frames and up to 4
    // questions. A time of 0 asks once and runs nothing.
    for (int frames = RoundToInt(atMostSeconds / kFrame); !isDone(); --frames) {
        if (frames <= 0 || platform::QuitSignal::WasRaised()) return false;
        Frame();
        // The frame may have ended the game, and `isDone` must not be asked about a game that is
        // gone.
        if (!run) return false;
    }
    return true;
}

std::vector<ControlInfo> Driver::Controls() const {
    Running();
    std::vector<ControlInfo> controls;
    for (const auto& [control, rect] : Reach().Controls()) {
        const Control::Kind kind = control->GetKind();
        const std::string label = kind == Control::Kind::Scroll ? "" : TextsInside(control->Self());
        controls.push_back({control->Self().Path(), kind, label, viewport.ToWindow(rect)});
    }
    return controls;
}

std::vector<TextInfo> Driver::Texts() const {
    Running();
    std::vector<TextInfo> texts;
    const DisplayList list(DisplayList::Purpose::Drawing);
    for (const DisplayList::Item& item : list.Items()) {
        const auto* text = dynamic_cast<const Text*>(item.graphic);
        if (!text || text->color.a * item.tint.a <= 0 || item.VisibleRect().IsEmpty()) continue;
        std::string plain = text->PlainValue();
        if (plain.empty()) continue;
        // A world text is laid out in reference pixels and drawn at a 192nd of its object's units.
        const float units = dynamic_cast<const TextMesh*>(text) ? 1 / kPixelsPerUnit : 1;
        // Dividing by the screen's own factor leaves the scales of the objects: a size of 40 drawn
        // at 0.25, where a reference pixel is 0.5 screen pixels, gives 20.
        const float size =
            text->SmallestSize() * units * item.toScreen.Scale().y / ScreenPixelsPerReferencePixel(*item.object);
        texts.push_back(
            {item.object->Path(), std::move(plain), viewport.ToWindow(item.VisibleRect()), text->Fits(), size});
    }
    return texts;
}

// Several matches will do here, while `CanTap` wants exactly one. Both give false after the game
// has ended, where `Find` throws.
bool Driver::IsShowing(std::string_view path) const { return run && !AllShowing(path).empty(); }

bool Driver::CanTap(std::string_view path) const {
    const std::vector<Object*> found = run ? AllShowing(path) : std::vector<Object*>();
    return found.size() == 1 && Reach().PointOn(*found.front());
}

Object& Driver::Find(std::string_view path) const {
    Running();
    return FindShowing(path);
}

std::string Driver::TextOf(std::string_view path) const { return TextsInside(Find(path)); }

nlohmann::json Driver::Setting(std::string_view key) const {
    Running();
    return nlohmann::json::parse(platform::StoredSettings::GetJson(key));
}

nlohmann::json Driver::Table(std::string_view file) const {
    Running();
    const platform::Path name(file);
    // A name with a folder in it differs from its last part and is refused: "sub/a" is not "a".
    if (name != name.filename()) Refuse(fmt::format("{} is not the name of a file in the writable folder", file));
    std::error_code error;
    const std::optional<std::string> stored = platform::Files::Read(platform::Files::WritableFolder() / name, error);
    if (error == std::errc::no_such_file_or_directory) Refuse(fmt::format("there is no table file {}", file));
    if (!stored) Refuse(fmt::format("cannot read {}: {}", file, error.message()));
    // Text that does not decrypt is parsed as it stands. Bad JSON gives a discarded value instead
    // of an exception, and `contains` is false for that, so it ends in the refusal below.
    const nlohmann::json table = nlohmann::json::parse(SKPTool::Decrypt(*stored).value_or(*stored), nullptr, false);
    if (!table.contains("ConfigList")) Refuse(fmt::format("{} does not hold a table", file));
    return table["ConfigList"];
}

void Driver::Shot(const std::filesystem::path& file) {
    Running();
    if (!offscreen) offscreen = std::make_unique<platform::Offscreen>(options.size.value_or(kDefaultSize));
    DrawList frame;
    // Paints the present state without running a frame, so two shots in a row show the same
    // moment.
    DisplayList(DisplayList::Purpose::Drawing).Paint(frame);
    offscreen->Render(frame);
    offscreen->ReadPixels().Save(file);
}

std::vector<std::string> Driver::Faults() const {
    std::vector<std::string> faults = endedFaults;
    KeepFaults(faults);
    return faults;
}

void Driver::Tap(std::string_view path) {
    // Held by handle because the frame of the press may destroy the object; it is tested again
    // before the release.
    const Handle<Object> target = Find(path);
    std::optional<Vec2> point = Reach().PointOn(*target);
    if (!point) Refuse(fmt::format("{} {}", target->Path(), Reach().Obstacle(*target)));
    Send(PointerInput{Motion::Press, *point});

    // A target that is on the move is followed, as a player's finger would follow it.
    if (target && target->IsShowing()) {
        const Reach reach;
        if (!reach.Reaches(*target, *point)) point = reach.PointOn(*target).value_or(*point);
    }
    // Sent even when the target has gone, or the pointer would stay pressed.
    Send(PointerInput{Motion::Release, *point});
}

std::optional<std::string> Driver::TapAt(Vec2 point) {
    Running();
    const Vec2 onScreen = viewport.ToScreen(point);
    std::optional<std::string> path;
    // Read before the press, whose frame may remove the taker or change its path.
    if (const Object* taker = Reach().TakerAt(onScreen)) path = taker->Path();
    Send(PointerInput{Motion::Press, onScreen});
    Send(PointerInput{Motion::Release, onScreen});
    return path;
}

void Driver::Drag(Vec2 from, Vec2 to) {
    Running();
    Send(PointerInput{Motion::Press, viewport.ToScreen(from)});
    // Starts at 1 because the press was already at `from`. The last move is at 6/6, on `to`
    // itself, so the release adds no motion. The whole drag takes 8 frames.
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        Send(PointerInput{Motion::Move, viewport.ToScreen(Lerp(from, to, static_cast<float>(frame) / kDragFrames))});
    }
    Send(PointerInput{Motion::Release, viewport.ToScreen(to)});
}

void Driver::Wheel(Vec2 point, Vec2 notches) {
    Running();
    // Posted without a frame of its own, so that the pointer is over the point in the frame that
    // turns the wheel.
    Input::Post(PointerInput{Motion::Move, viewport.ToScreen(point)});
    Send(WheelInput{notches});
}

void Driver::ScrollTo(std::string_view path) {
    const Handle<Object> target = Find(path);
    // The outermost view goes first, to bring the one inside it under the wheel.
    std::vector<Handle<Object>> chain{target};
    for (Handle<Object> above = target->Parent(); above; above = above->Parent()) {
        const auto view = above->TryGet<ScrollView>();
        // A view counts only if the target is in its content; turning it would not move anything
        // beside that.
        if (view && view->content && target->IsWithin(*view->content)) chain.push_back(above);
    }
    // With an inner and an outer view the chain is target, inner, outer: outer first brings inner
    // into view, then inner the target. With no view around the target nothing is done.
    for (size_t i = chain.size() - 1; i > 0; --i) BringIntoView(chain[i - 1], chain[i]);
}

void Driver::BringIntoView(const Handle<Object>& target, const Handle<Object>& scrollView) {
    const Handle<Object> content = scrollView->Get<ScrollView>().content;
    const bool isVertical = scrollView->Get<ScrollView>().vertical;
    const bool isHorizontal = scrollView->Get<ScrollView>().horizontal;
    for (int turns = 0; turns < kMostWheelTurns; ++turns) {
        // The factor is 0 on an axis that the view does not scroll, so a target out of view that
        // way asks for no turns.
        const Vec2 way =
            WayIntoView(ScreenRect(*target), ScreenRect(*content->Parent())) * Vec2(isHorizontal, isVertical);
        if (Length(way) < 1) return;

        const Reach reach;
        const std::optional<Vec2> point = reach.PointOn(*scrollView);
        if (!point) Refuse(fmt::format("{} {}", scrollView->Path(), reach.Obstacle(*scrollView)));
        const Vec2 before = content->anchoredPosition;
        const Vec2 pixelsPerNotch = ToScreen(*content->Parent()).Scale() * ScrollView::kUnitsPerNotch;
        // The wheel counts against the way of the content: a way of -120 pixels at 40 a notch is 3
        // notches.
        Wheel(viewport.ToWindow(*point), -way / pixelsPerNotch);
        // Content that did not move is at its end, and further turns would only cost frames.
        if (content->anchoredPosition == before) break;
    }
    // Reached when the content stopped or the turns ran out. A target that shows in part is
    // accepted.
    if (ScreenRect(*target).Intersection(ScreenRect(*content->Parent())).IsEmpty()) {
        Refuse(fmt::format("{} does not scroll as far as {}", scrollView->Path(), target->Path()));
    }
}

void Driver::Type(std::string_view text) {
    Running();
    if (!Input::Focus()) Refuse("no field has the keyboard");
    Send(TextInput{std::string(text)});
}

void Driver::PressKey(Key key) {
    Running();
    Send(KeyInput{key, true});
    Send(KeyInput{key, false});
}

void Driver::Resize(platform::PixelSize size) {
    Running();
    // Kept in the options too, because `Shot` and the next `Start` read them. The old offscreen
    // has the old size, so the next shot makes a new one.
    options.size = size;
    viewport = platform::Viewport::In(size);
    offscreen.reset();
    Screen::SetSize(viewport.size);
    Frame();
}

void Driver::Blur() {
    Running().SetFocus(false);
    hasFocus = false;
    // No frame runs here, so the callback has to be called by hand.
    if (afterFrame) afterFrame();
}

void Driver::Quit() {
    offscreen.reset();
    if (!run) return;
    const FaultKeeper keeper(endedFaults);
    // Taken out of the member first, so that the driver counts as ended even if quitting throws.
    const std::unique_ptr<GameRun> ending = std::move(run);
    failure = Application::Get().failure;
    ending->Quit();
}

void Driver::Restart() {
    Quit();
    try {
        Start();
    } catch (const std::exception& error) {
        // A start refused here ends the program as one refused at its opening does.
        failure = Faults::Describe(error);
        throw;
    }
}

void Driver::Start() {
    // Becomes `run` only after its start has succeeded; a refused start leaves `IsRunning` false.
    auto starting = std::make_unique<GameRun>(options);
    starting->Start(viewport.size, openSound ? openSound() : nullptr);
    run = std::move(starting);
    failure.clear();
    // A blur of the run before must not carry over to this one.
    hasFocus = true;
}

GameRun& Driver::Running() const {
    if (!run) Refuse("the game has ended");
    return *run;
}

void Driver::Frame() {
    if (platform::Http::IsBusy()) platform::Http::Wait(kNetworkWait);
    if (beforeFrame) beforeFrame();
    run->Step(kFrame);
    if (afterFrame) afterFrame();
    // Last, so that `afterFrame` still finds the game running after its final frame.
    if (run->IsOver()) Quit();
}

void Driver::Send(InputEvent event) {
    // The first half of a gesture may have ended the game.
    if (!run) return;
    // Marks the focus as back and gives it to the game only if it was lost, before the event is
    // posted.
    if (!std::exchange(hasFocus, true)) run->SetFocus(true);
    Input::Post(std::move(event));
    Frame();
}

}  // namespace fc

/*
 * Drives the UI component through opening, replacing, closing, loading and releasing forms, and
 * checks its messages, placeholders and path tools. Small forms write their life cycle steps to
 * one shared string, the diary, and tests compare it as a whole, so both the steps and their order
 * count. Loads finish in a later frame, so a test either uses the fixture's Open, which runs one,
 * or calls the component itself to act while a load is under way.
 */
#include "engine/base/strings.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "framework_package/hotfix/core_hotfix.h"
#include "framework_package/ui/binding_markers.h"
#include "framework_package/ui/object_path.h"
#include "framework_package/ui/ui_component.h"
#include "framework_package/ui/ui_object.h"
#include "package_fixture.h"

namespace fc::package {
namespace {

using enum OpenMode;

std::string diary;

class NotingForm : public UIFormBase {
public:
    Action onUpdate;

private:
    // The data must be empty or a const char*, as any_cast throws on anything else. Opening A with
    // "1" adds "A.open1 ".
    void Note(std::string_view step, const UserData& data = {}) const {
        diary +=
            fmt::format("{}.{}{} ", GetType()->Name(), step, data.has_value() ? std::any_cast<const char*>(data) : "");
    }
    void InitSubUIGroup(const UserData& data) override { Note("init", data); }
    void OpenSubUIGroup(const UserData& data) override { Note("open", data); }
    void UpdateSubUIGroup() override {
        if (onUpdate) onUpdate();
    }
    void OnClose(const UserData& data, const Action& complete) override {
        Note("close");
        UIFormBase::OnClose(data, complete);
    }
    void OnDispose() override { Note("dispose"); }
};

struct A : NotingForm {};
struct B : NotingForm {};
struct C : NotingForm {};
struct NoTemplate : NotingForm {};
struct Masked : NotingForm {
    Masked() { needMask = fitSafeArea = true; }
};
struct AlsoMasked : Masked {};

class PackageForms : public PackageTest {
protected:
    // The diary is a global, so text left by an earlier test is dropped first. NoTemplate gets a
    // type but no form template, which makes its load fail.
    PackageForms() {
        diary.clear();
        List<A, B, C, Masked, AlsoMasked>();
        TypeTable::Add<NoTemplate>("Test", "Test.NoTemplate");
        Boot();
    }

    template <class... Forms>
    void List() {
        (AddFormTemplate(TypeTable::Add<Forms>("Test", "Test." + TypeName(typeid(Forms))).Name()), ...);
    }
    // The result is dereferenced after one frame, so this suits only forms that load successfully
    // and are still there when the frame ends.
    template <class Form>
    Form& Open(OpenMode mode = Cover, UserData data = {}) {
        Ui().Open<Form>(mode, data);
        Frames(1);
        return *Ui().Get<Form>();
    }

    static UIComponent& Ui() { return *CoreHotFix::UI; }
    // Reading also empties the diary, so the next check sees only newer steps.
    static std::string Diary() { return std::exchange(diary, {}); }
    static std::string Stack() {
        std::vector<std::string> names;
        for (const auto& form : Ui().GetAll()) names.push_back(form->GetType()->Name());
        return ReplaceAll(fmt::format("{}", fmt::join(names, " ")), "MaskUIForm", "mask");
    }
};

TEST_F(PackageForms, TopSwitchGivesTheReplacedFormBackOnce) {
    Open<A>(Cover, "1");
    Open<B>(TopSwitch, "2");
    EXPECT_EQ(At("UI/StandBy/A").IsActive(), false);
    Ui().Close<B>();
    // A is closed only after B is initialised, and it comes back with its first data, "1", without
    // a second init.
    EXPECT_EQ(Diary(), "A.init1 A.open1 B.init2 A.close B.open2 B.close A.open1 ");

    Ui().Close<A>();
    // Nothing is open now, so B replaces nothing. Had the earlier link from B to A survived,
    // closing B would open A again.
    Open<B>(TopSwitch);
    Ui().Close<B>();
    EXPECT_EQ(Stack(), "") << "the link was used up";
}

TEST_F(PackageForms, OpeningAReplacedFormClosesTheTopAndKeepsItsFirstMode) {
    Open<A>();
    Open<B>(TopSwitch);
    Open<C>(TopSwitch);
    // A waits behind B, and B behind C. Opening A closes C and brings A back with its mode still
    // Cover, although CloseOther was asked for.
    EXPECT_EQ(Open<A>(CloseOther).handleUIForm->openMode, Cover);
    EXPECT_EQ(Stack(), "A");
}

TEST_F(PackageForms, CloseOtherSparesLockedFormsAndThoseThatComeBack) {
    Open<Masked>().lock = true;
    Open<A>();
    Open<B>(TopSwitch);
    // Closing B gives A back, and A then stays although C asked to close the others. Masked stays
    // because it is locked, and the mask stays with it.
    Open<C>(CloseOther);
    EXPECT_EQ(Stack(), "mask Masked A C");
}

TEST_F(PackageForms, ALockedFormUnderTopSwitchIsNotAppendedTwice) {
    Open<A>().lock = true;
    Open<B>(TopSwitch);
    Ui().Close<B>();
    Open<A>();
    EXPECT_EQ(Stack(), "A");
    EXPECT_THAT(log.Take(), HasSubstr("界面已经被打开"));
    // CloseAll respects the lock, so it takes ReleaseAll with ignoreLock to remove A.
    Ui().CloseAll();
    EXPECT_EQ(Stack(), "A");
    Ui().ReleaseAll(/*ignoreLock=*/true);
    EXPECT_EQ(At("UI/Root").ChildCount() + At("UI/StandBy").ChildCount(), 1) << "only the mask is left";
}

TEST_F(PackageForms, TheMaskFollowsTheHighestMaskedFormAndThenHides) {
    Open<A>();
    const Masked& lower = Open<Masked>();
    const AlsoMasked& upper = Open<AlsoMasked>();
    MaskUIForm& mask = *Ui().Get<MaskUIForm>();
    EXPECT_EQ(lower.SceneObject().OffsetMax(), Vec2(0, -150));
    EXPECT_EQ(upper.FormCanvas().sortingOrder, 400);
    EXPECT_EQ(mask.FormCanvas().sortingOrder, 300);
    mask.SetColor(colors::kRed, false);
    EXPECT_EQ(mask.SceneObject().Find<Image>("Blocker").color, colors::kRed);

    Ui().Close<A>();
    Ui().Close<AlsoMasked>();
    EXPECT_EQ(Stack(), "mask Masked");
    // The mask sits 100 below the highest masked form, as with 300 under 400 above. The form's own
    // order is used here instead of a number, so the check holds even if closing A renumbers the
    // rest.
    EXPECT_EQ(mask.FormCanvas().sortingOrder, lower.FormCanvas().sortingOrder - 100);
    Ui().Release<Masked>();
    EXPECT_EQ(Stack(), "");
    // The mask is hidden and not destroyed, so the reference to it can still be used.
    EXPECT_FALSE(mask.SceneObject().IsShowing());
}

TEST_F(PackageForms, RequestsDuringALoadShareOneInstance) {
    Ui().Open<A>(Cover, "1", [](A&) { diary += "first "; });
    Ui().Open<A>(Cover, "2", [](A&) { diary += "second "; });
    Ui().Load<B>("3");
    Ui().Open<B>(Cover, "4");
    Ui().Load<C>("5");
    Frames(1);
    // Both requests for A wait for one load. Init gets the data of the first, then each request
    // runs its callback and its open in turn. B is initialised with the data given to Load and
    // opened with that given to Open. C was only loaded, so it has no open step.
    EXPECT_EQ(Diary(), "A.init1 first A.open1 second A.open2 B.init3 B.open4 C.init5 ");
    EXPECT_EQ(Stack(), "A B");
    EXPECT_EQ(At("UI/Root").ChildCount(), 2);
}

TEST_F(PackageForms, ALoadThatFailsOrIsCalledOffLeavesNothing) {
    Ui().Open<NoTemplate>();
    Ui().Open<A>();
    Ui().Close<A>();
    Ui().Open<B>();
    // This calls off the pending load of B, as Close did for A.
    Ui().ReleaseAll();
    Ui().Open<NoTemplate>();
    Frames(1);
    EXPECT_THAT(log.Take(), HasSubstr("Test.NoTemplate could not be loaded"));
    // No NoTemplate form exists, so onClosed is not called and the diary stays empty.
    Ui().Close<NoTemplate>({.onClosed = [] { diary += "known"; }});
    EXPECT_EQ(Diary(), "");
    EXPECT_EQ(At("UI/Root").ChildCount(), 0);
    Open<A>();
    EXPECT_EQ(Stack(), "A");
}

TEST_F(PackageForms, NothingComesBackAfterReleaseOrCloseAll) {
    Open<A>();
    Open<B>(TopSwitch);
    Ui().Release<A>();
    Ui().Close<B>();
    EXPECT_EQ(Stack(), "");

    Open<A>();
    Open<B>(TopSwitch);
    Ui().CloseAll();
    Open<C>();
    // If A were still waiting behind B, opening it would close the top form, C.
    Open<A>();
    EXPECT_EQ(Stack(), "C A") << "A was no longer waiting, so C stays";
}

TEST_F(PackageForms, AFormMayReleaseItselfAndOthersWhileTheyAreWalked) {
    const auto hear = [](const UserData&) { diary += "heard "; };
    A& lower = Open<A>();
    lower.RegisterUIMessageReceiver("key", hear);
    lower.RegisterUIMessageReceiver("key", hear);
    // An empty dependency must not upset the release of A.
    lower.AddDependency(std::shared_ptr<IDisposable>());
    lower.onUpdate = [] { diary += "too late"; };
    // B gets its update in the open callback, so it is set before the first update of B. That
    // update releases both forms while updates are being run, and the turn of A must not come
    // afterwards.
    Ui().Open<B>(Cover, {}, [](B& upper) {
        upper.onUpdate = [] {
            UIBase::SendUIMessage("key");
            Ui().ReleaseAll();
            UIBase::SendUIMessage("key");
        };
    });
    Diary();
    Frames(2);
    // Two registrations of one receiver give "heard" twice. The second message finds no receiver,
    // since releasing A removed them.
    EXPECT_EQ(Diary(), "B.init B.open heard heard B.close B.dispose A.close A.dispose ");
}

TEST_F(PackageForms, MessagesReachTheReceiversInTheOrderOfTheirTurns) {
    const MessageReceiver first = [](const UserData&) { diary += "first "; };
    const MessageReceiver second = [](const UserData& data) { diary += std::any_cast<const char*>(data); };
    Ui().RegisterUIMessageReceiver("key", first);
    Ui().RegisterUIMessageReceiver("key", second);
    Ui().RegisterUIMessageReceiver("key", first);
    Ui().SendUIMessage("key", " second ");
    // The double space comes from the data " second ". A receiver registered twice is called
    // twice, each time at its own place in the order.
    EXPECT_EQ(Diary(), "first  second first ");

    Ui().RemoveUIMessageReceiver("key", first);
    CoreMain::SendUIMessage("key", "second ");
    EXPECT_EQ(Diary(), "first second ") << "the latest registration goes";
    Ui().RemoveUIMessageReceiver("key", first);
    Ui().RemoveUIMessageReceiver("key", second);
    Ui().RemoveUIMessageReceiver("unknown", second);
    Ui().SendUIMessage("key", "x");
    Ui().SendUIMessage("unknown", "x");
    EXPECT_EQ(Diary(), "");
}

TEST_F(PackageForms, AFormMayRegisterAndAMaskBeColouredBeforeOnInit) {
    // The form is made straight from its type, so it has not been through OnInit when the colour
    // is set and the receiver registered.
    const std::unique_ptr<MaskUIForm> form = TypeTable::Of<MaskUIForm>()->CreateInstance<MaskUIForm>();
    form->SetColor(colors::kRed, true);
    form->RegisterUIMessageReceiver("key", [](const UserData&) { diary += "heard "; });
    CoreMain::SendUIMessage("key");
    form->Release();
    CoreMain::SendUIMessage("key");
    EXPECT_EQ(Diary(), "heard ");
}

TEST_F(PackageForms, AFieldListsWhatCanBeBound) {
    Object& panel = Open<A>().SceneObject().Find("Panel");
    // A hidden object is listed too, with its path starting at the panel.
    Object::Create("Hidden", &panel).Add<Image>().Self().Hide();
    UIField& field = panel.Add<UIInChildrenField>();
    field.ignoreRectLayout = true;
    const auto labelled = [](const char* start) {
        return testing::Field(&UIField::Item::label, testing::StartsWith(start));
    };
    EXPECT_THAT(field.GetComponentsList(), ElementsAre(labelled("Panel Text ID:"), labelled("Panel/Hidden Image ID:")));
}

TEST_F(PackageForms, ToolsReadPathsAndPlaceholdersKeepTheirOwnIdentifiers) {
    Object& top = Object::Create("A");
    Object& child = Object::Create("B", &top);
    Object& environment = Object::Create("Canvas (Environment)");
    Object& inside = Object::Create("B", &Object::Create("Panel", &environment));
    // Null gives two empty paths. The second path drops the leading slash and, where there is one,
    // the environment canvas at the root.
    const std::tuple<const Object*, const char*, const char*> cases[] = {
        {nullptr, "", ""},
        {&top, "/A", "A"},
        {&child, "/A/B", "A/B"},
        {&inside, "/Canvas (Environment)/Panel/B", "Panel/B"},
    };
    for (const auto& [object, path, withoutEnvironment] : cases) {
        EXPECT_EQ(Utility::Path::GetPath(object), path);
        EXPECT_EQ(Utility::Path::GetPathWithoutCanvasEnvironment(object), withoutEnvironment);
    }

    UIGroupPlaceholder& group = child.Add<UIGroupPlaceholder>();
    const UIFormBasePlaceholder& form = top.Add<UIFormBasePlaceholder>();
    group.isTemplate = true;
    group.SetRuntimeUIGroupType("Game.Card");
    // A clone gets a Guid of its own but keeps the type name.
    const UIGroupPlaceholder& copy = child.Clone().Get<UIGroupPlaceholder>();
    EXPECT_THAT(group.Guid(), testing::MatchesRegex("[0-9a-f]{8}-([0-9a-f]{4}-){3}[0-9a-f]{12}"));
    EXPECT_NE(group.Guid(), form.Guid());
    EXPECT_NE(copy.Guid(), group.Guid());
    EXPECT_EQ(copy.RuntimeUiGroupType(), "Game.Card");
    EXPECT_TRUE(copy.NeedShow());
    EXPECT_FALSE(form.NeedShow());
}

// Keeps the value seen at each refresh, so a missing or doubled refresh shows in the list.
struct Counter : UIObject<int> {
    void Refresh() override { shown.push_back(Value()); }
    std::vector<int> shown;
};

TEST_F(PackageForms, AValueObjectShowsEachValueAndReleasesItsLoads) {
    Object& panel = Open<A>().SceneObject().Find("Panel");
    Counter& counter = panel.Add<Counter>();
    counter.Init(3);
    counter.UpdateData(4, std::string("unused"));
    EXPECT_THAT(counter.shown, ElementsAre(3, 4));

    const AssetLoad released = AddressedAssets::Instantiate("test/A.prefab", panel);
    const AssetLoad kept = AddressedAssets::Instantiate("test/A.prefab", panel);
    Frames(1);
    released.Release();
    // This load is already released when it is handed over, and releasing the counter must cope
    // with that.
    counter.AddDependency(released);
    counter.AddDependency(kept);
    const Handle<Object> instance = kept.Instance();
    // Without a live instance here, the empty handle checked below would prove nothing.
    ASSERT_TRUE(instance);
    counter.Release();
    EXPECT_FALSE(instance);
    EXPECT_FALSE(kept.IsValid());
}

}  // namespace
}  // namespace fc::package

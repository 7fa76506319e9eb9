/*
 * Checks loads that are asked for by address, by path or by label through a catalogue held in
 * memory. A call returns an AssetLoad at once, and its result or failure arrives at the next
 * frame, in the order of the calls. Until then a release calls the load off, and afterwards it
 * destroys the instance that was made. The tests step frames by hand to look at both sides of that
 * moment.
 */
#include "engine/addressed_assets.h"
#include "engine/engine_fixture.h"

namespace fc {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;

class AddressedAssetsTest : public EngineFixture {
protected:
    AddressedAssetsTest() {
        // The engine of the base class already stands when this is written, so the catalogue has
        // to be read later than the engine's start. "Pictures/Crest" leads to the sprite "a" of
        // the base fixture's index.
        files.texts[std::string(AddressedAssets::kCatalogFile)] = R"([
            {"address": "Forms/Home.prefab", "path": "forms/home"},
            {"address": "Pictures/Crest", "path": "a"},
            {"path": "texts/English/Scene.xml", "labels": ["English", "Dictionary"]},
            {"path": "texts/English/Notes.xml", "labels": ["English"]},
            {"path": "texts/Thai/Scene.xml", "labels": ["Thai", "Dictionary"]},
            {"path": "texts/English/Script.xml", "labels": ["Dictionary", "English", "Extra"]}])";
        files.texts["texts/English/Scene.xml"] = "scene";
        files.texts["texts/English/Notes.xml"] = "notes";
        files.texts["texts/Thai/Scene.xml"] = "thai";
        files.texts["texts/English/Script.xml"] = "script";
        // The path of a form leaves out the scenes/ folder and the extension, which Write adds.
        Write("forms/home", "<Object name='Home'/>");
        Write("forms/plain", "<Object name='Plain'/>");
        Load("<Object name='Parent'/>");
    }

    /// Notes the end of the load, well or not.
    void Note(const AssetLoad& load, const std::string& name) {
        // The names gather in the order in which the loads end, and a failed one gets a "!". A
        // load that is called off adds nothing.
        load.Done().Then([this, name](const Task& task) { ended += name + (task.Failure() ? "! " : " "); });
    }

    std::string ended;
};

TEST_F(AddressedAssetsTest, EndsAtTheNextFrameInTheOrderAsked) {
    Object& parent = At("Parent");
    const AssetLoad home = AddressedAssets::Instantiate("Forms/Home.prefab", parent);
    const AssetLoad plain = AddressedAssets::Instantiate("forms/plain", parent);
    const AssetLoad crest = AddressedAssets::LoadSprite("Pictures/Crest");
    const AssetLoad missing = AddressedAssets::LoadSprite("Pictures/None");
    for (const auto& [load, name] : {std::pair(home, "home"), {plain, "plain"}, {crest, "crest"}, {missing, "none"}}) {
        Note(load, name);
    }
    // Nothing is made during the call itself, so a caller can still attach its listeners.
    EXPECT_EQ(parent.ChildCount(), 0);
    EXPECT_TRUE(home.IsValid() && !home.Done().IsDone());

    Frame();
    // The failed load waits for its turn as well, and does not overtake the good ones asked before
    // it.
    EXPECT_EQ(ended, "home plain crest none! ");
    EXPECT_EQ(home.Instance()->Parent().Get(), &parent);
    EXPECT_EQ(plain.Instance()->name, "Plain(Clone)") << "an address that the catalogue lacks is a path";
    EXPECT_EQ(crest.LoadedSprite().Path(), "a");
    EXPECT_THAT(missing.Done().Failure(), Optional(HasSubstr("there is no asset \"Pictures/None\"")));
    EXPECT_FALSE(missing.LoadedSprite());
}

TEST_F(AddressedAssetsTest, FindsTextsThatCarryEveryLabel) {
    // Notes.xml lacks "Dictionary" and the Thai file lacks "English". Script.xml matches although
    // its labels stand in the same order plus an extra one. The name of a text is its file name
    // without folder and extension.
    const AssetLoad english = AddressedAssets::LoadTexts({"Dictionary", "English"});
    // "English" alone would match, but no entry carries both labels, and an empty match counts as
    // a failure.
    const AssetLoad unknown = AddressedAssets::LoadTexts({"English", "Korean"});
    Frame();
    std::vector<std::string> found;
    for (const TextAsset& text : english.Texts()) found.push_back(text.name + "=" + text.text);
    EXPECT_THAT(found, ElementsAre("Scene=scene", "Script=script"));
    EXPECT_THAT(unknown.Done().Failure(), Optional(HasSubstr("English + Korean")));
}

TEST_F(AddressedAssetsTest, ReleasingCallsALoadOffOrDestroysItsInstance) {
    Object& parent = At("Parent");
    const AssetLoad calledOff = AddressedAssets::Instantiate("Forms/Home.prefab", parent);
    const AssetLoad kept = AddressedAssets::Instantiate("Forms/Home.prefab", parent);
    Note(calledOff, "called off");
    Note(kept, "kept");
    // Released before the frame, this load neither makes its object nor calls its listener, so one
    // child and one note remain.
    calledOff.Release();
    EXPECT_FALSE(calledOff.IsValid());
    Frame();
    EXPECT_EQ(ended, "kept ");
    EXPECT_EQ(parent.ChildCount(), 1);

    const Handle<Object> instance = kept.Instance();
    kept.Release();
    // A second release has to do nothing, since the instance is already gone.
    kept.Release();
    EXPECT_FALSE(instance);
    EXPECT_FALSE(kept.IsValid() || kept.Instance());
    Frame();
    EXPECT_EQ(parent.ChildCount(), 0);
}

}  // namespace
}  // namespace fc

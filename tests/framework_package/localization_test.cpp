/*
 * Checks how texts are looked up, unescaped and parsed from dictionaries, how widgets follow a
 * change of language, and how the authoring tools edit dictionaries and convert widgets. The
 * fixture boots the package first, so tests work on the live localization component, which starts
 * in ChineseSimplified. Widgets are built from XML snippets patched in as a scene file. A change
 * of language takes frames to finish, so Switch runs some before the widgets are read.
 */
#include "engine/resources.h"
#include "framework_package/localization/authoring.h"
#include "framework_package/localization/localization_xml.h"
#include "framework_package/localization/localized_widgets.h"
#include "package_fixture.h"

namespace fc::package {
namespace {

class PackageLocalization : public PackageTest {
protected:
    PackageLocalization() { Boot(); }

    static LocalizationComponent& Loc() { return *CoreMain::Loc; }
    // Tests that look at the middle of a change call ChangeLanguage themselves, since this returns
    // only after two frames.
    void Switch(Language language) {
        Loc().ChangeLanguage(language);
        Frames(2);
    }
    // The snippet takes the place of the Widget scene file, so it must be patched in before the
    // template is fetched. The caller gets a clone, not the template itself.
    Object& Make(std::string_view element) {
        files.patches["scenes/Widget.xml"] = fmt::format("<Layout>{}</Layout>", element);
        return Resources::GetTemplate("Widget").Clone();
    }
};

TEST_F(PackageLocalization, ResolvesEscapesAndKeepsABadOneAsWritten) {
    const std::pair<std::string, std::string> cases[] = {
        {R"(a\nb\t\\\.)", "a\nb\t\\."}, {R"(\u70db\x41\101\cJ)", "烛AA\n"},
        {R"(\ud83d\udd6f)", "🕯"},    {R"(C:\data)", R"(C:\data)"},
        {R"(end\)", R"(end\)"},         {R"(\u70d)", R"(\u70d)"},
        {R"(\ud83d!)", R"(\ud83d!)"},
    };
    for (const auto& [written, meant] : cases) {
        log.Take();
        ASSERT_TRUE(Loc().AddRawString(written, written));
        EXPECT_EQ(Loc().GS(written), meant);
        // A good escape changes the text and logs nothing, while a bad one leaves it unchanged and
        // must be logged. The log is emptied at the start of each round so that cases do not mix.
        EXPECT_EQ(log.Take().empty(), written != meant) << written;
    }
}

TEST_F(PackageLocalization, ADictionaryStopsAtAKeyThatIsTaken) {
    // The English part is skipped, as that is not the current language. Then "first" is added,
    // "Back" is already taken and ends the parse with false, and "last" is never reached.
    EXPECT_FALSE(Loc().ParseDictionary(R"(<Dictionaries>
        <Dictionary Language="English"><String Key="first" Value="wrong"/></Dictionary>
        <Dictionary Language="ChineseSimplified">
            <String Key="first" Value="{1}{0}"/><String Key="Back" Value="x"/><String Key="last" Value="x"/>
        </Dictionary></Dictionaries>)"));
    EXPECT_FALSE(Loc().ParseDictionary("<Dictionaries"));
    // Arguments are placed by index, so "{1}{0}" with a and b gives "ba".
    EXPECT_EQ(Loc().GS("first", {"a", "b"}), "ba");
    EXPECT_EQ(Loc().GS("Back"), "返回");
    // A missing key yields a marked text and also records a fault, which is expected here and
    // cleared after the check.
    EXPECT_EQ(Loc().GS("last", {"a"}), "<NoKey>last");
    EXPECT_THAT(Faults::All(), ElementsAre(HasSubstr("last")));
    Faults::Clear();
}

TEST_F(PackageLocalization, ASwitchRefreshesWaitsAndThenTells) {
    const Text& text = Make(R"(<LocalizedText name="Text" localizationKey="Back" fontSize="40">
        <List field="localizationData"><Item language="English" enableFontSize="true" fontSize="30"/></List>
        </LocalizedText>)")
                           .Get<Text>();
    std::string steps;
    const TaskSource flow;
    Loc().RegisterChangeLanguageFlowTask(flow.GetTask());
    Loc().RegisterOnLanguageChangedCallback(owner, [&](Language language) { steps += NameOf(language) + " "; });
    // Asking for the current language or an unsupported one calls back without a change, so
    // listeners hear nothing.
    Loc().ChangeLanguage(Language::ChineseSimplified, [&] { steps += "same "; });
    Loc().ChangeLanguage(Language::Thai, [&] { steps += "unsupported "; });
    Loc().ChangeLanguage(Language::English, [&] { steps += "done"; });
    Frames(2);
    // The widget is already refreshed while the flow task is open. Listeners and then the
    // completion callback run only once that task completes.
    EXPECT_EQ(std::pair(text.Value(), text.fontSize), std::pair(std::string("Back"), 30.0f));
    EXPECT_EQ(steps, "same unsupported ");
    flow.Complete();
    EXPECT_EQ(steps, "same unsupported English done");

    Switch(Language::ChineseSimplified);
    // There is no entry for this language, so the size returns to the 40 it was made with.
    EXPECT_EQ(std::pair(text.Value(), text.fontSize), std::pair(std::string("返回"), 40.0f));
}

TEST_F(PackageLocalization, ATextTakesTheSizeOfItsLanguageEntryOnlyWhenThatAsksForIt) {
    const Text& text = Make(R"(<LocalizedText name="Text" localizationKey="Back" enableText="false" text="kept"
        fontSize="40"><List field="localizationData">
            <Item language="English" enableFontSize="true" fontSize="30"/>
            <Item language="ChineseTraditional" enableFontSize="false" fontSize="99"/>
        </List></LocalizedText>)")
                           .Get<Text>();
    // The order matters, as each case starts from the size the one before left behind. The 99 must
    // never show.
    const std::pair<Language, float> cases[] = {
        {Language::English, 30},
        {Language::ChineseTraditional, 30},  // its entry leaves the size as it is
        {Language::ChineseSimplified, 40},   // no entry: the size it was made with
        {Language::English, 30},
    };
    for (const auto& [language, size] : cases) {
        Switch(language);
        EXPECT_EQ(std::pair(text.Value(), text.fontSize), std::pair(std::string("kept"), size)) << NameOf(language);
    }
}

TEST_F(PackageLocalization, AnImageNeverShowsAStaleLoad) {
    LocalizedImage& image = Make(R"(<LocalizedImage name="Logo" localizationKey="Home.Logo"/>)").Get<LocalizedImage>();
    std::optional<Sprite> inBetween;
    // This load is started between the two loads of the image, so its continuation sees the sprite
    // after the first has ended and before the second is in. It must be empty then and not show
    // the old logo.
    AddressedAssets::LoadSprite("Title/crest").Done().Then([&](const Task&) { inBetween = image.sprite; });
    Loc().AddRawString("Crest", "Title/crest");
    image.localizationKey = "Crest";
    image.DoLocalize();
    Frames(1);
    EXPECT_EQ(inBetween, Sprite());
    EXPECT_EQ(image.sprite.Path(), "Title/crest");
}

TEST_F(PackageLocalization, TheShippedLanguagesHaveTheSameKeys) {
    for (const char* kind : {"Scene", "Script"}) {
        const auto keysOf = [&](Language language) {
            const auto path =
                fmt::format("package/Localization/{}/Localization{}Dictionary.xml", NameOf(language), kind);
            std::set<std::string> keys;
            for (const auto& [key, value] : ReadDictionaryXml(files.Read(path).value(), language)) keys.insert(key);
            return keys;
        };
        // Only the keys are compared, with ChineseSimplified as the reference, so a text missing
        // from or extra in either other language fails.
        EXPECT_EQ(keysOf(Language::English), keysOf(Language::ChineseSimplified));
        EXPECT_EQ(keysOf(Language::ChineseTraditional), keysOf(Language::ChineseSimplified));
    }
}

TEST_F(PackageLocalization, TheEditableDictionaryMarksChangesAndReadsItselfBack) {
    LocalizationXml xml(Language::English);
    xml.Append({{"kept", "a"}, {"changed", "b"}});
    // Appending a list skips keys that are present, so "kept" stays "a". Appending a single key
    // overwrites it and marks it Modify, and replacing an absent key adds nothing.
    xml.Append({{"kept", "ignored"}, {"new", "<&>"}});
    xml.Append("changed", "c");
    xml.Replace("absent", "d");
    EXPECT_EQ(xml.TryGetValue("kept")->status, LocalizationXml::Status::NewAdd);
    EXPECT_EQ(xml.TryGetValue("changed")->status, LocalizationXml::Status::Modify);
    // The value "<&>" is markup in XML, so it survives the round trip only if it is escaped on
    // writing.
    EXPECT_EQ(ReadDictionaryXml(xml.GenerateLocalizationXml(), Language::English),
              (DictionaryEntries{{"kept", "a"}, {"changed", "c"}, {"new", "<&>"}}));
}

TEST_F(PackageLocalization, ToolsMakeObjectsAndConvertTheirWidgets) {
    Object& canvas = Object::Create("Canvas (Environment)");
    Object::Create("Panel", &canvas);
    // A backslash separates the parts of the path. The Panel that exists is reused, so the canvas
    // still has one child.
    canvas.Add<CreateTemplateFromFolder>().CreateTransform(nullptr, R"(Panel\Title)");
    ASSERT_EQ(canvas.ChildCount(), 1);
    Object& title = canvas.Find("Panel/Title");
    title.Add<Text>().fontSize = 50;
    // The key is the path of the object without the environment canvas, which is how the converted
    // widget finds its text.
    Loc().AddRawString("Panel/Title", "标题");

    title.Add<ConvertToLocalizedText>().Convert();
    EXPECT_EQ(title.Get<LocalizedText>().GetContent(), "标题");
    title.Add<ConvertToLocalizedText>().AntiConvert();
    EXPECT_FALSE(title.TryGet<LocalizedText>());
    EXPECT_EQ(title.Get<Text>().fontSize, 50);
    // Only the Text is left, so both converters have removed themselves, and the size of 50 has
    // survived both conversions.
    EXPECT_EQ(title.Components().size(), 1u);
}

}  // namespace
}  // namespace fc::package

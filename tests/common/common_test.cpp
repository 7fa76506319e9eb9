/*
 * Exercises the shared helpers for language choice, dictionaries, text formatting, run settings
 * and singleton components. Much of what they touch outlives a single object: the language
 * override, the time scale, the stored settings and the log. The tests therefore put the override
 * back, or capture the log and take its text piece by piece. Calls run in a deliberate order,
 * since a later expectation often rests on the state that an earlier call left.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "common/behaviour_singleton.h"
#include "common/dictionary_xml.h"
#include "common/format.h"
#include "common/run_settings.h"
#include "engine/time/clock.h"
#include "support/environment_variable.h"
#include "support/log_capture.h"

namespace fc {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Language, FollowsTheLocale) {
    // The region decides between the two Chinese scripts, and a bare "zh" counts as simplified. A
    // codeset after the dot or a modifier after the @ makes no difference, and Brazil gets the one
    // Portuguese that is expected here.
    const std::pair<const char*, Language> cases[] = {
        {"zh_TW.UTF-8", Language::ChineseTraditional},
        {"zh_HK", Language::ChineseTraditional},
        {"zh_CN.GBK", Language::ChineseSimplified},
        {"zh", Language::ChineseSimplified},
        {"pt_BR", Language::PortuguesePortugal},
        {"de_DE@euro", Language::German},
        {"vi_VN", Language::Vietnamese},
        {"fa_IR", Language::Unspecified},
        {"C.UTF-8", Language::Unspecified},
    };
    // LC_ALL outranks the other locale variables, so the machine's own settings can't disturb the
    // cases.
    const EnvironmentVariable chosen("LC_ALL");
    for (const auto& [locale, language] : cases) {
        chosen.Set(locale);
        EXPECT_EQ(SystemLanguage(), language) << locale;
    }
}

TEST(Language, TheDevicesIsTakenOnlyWhenSupportedAndWanted) {
    // Greek is not among the supported languages, so the default, English, is taken. Thai is
    // supported and wins until the flag is cleared, although the device still speaks Thai then.
    LanguageOptions options{true, Language::English, {Language::English, Language::Thai}};
    OverrideSystemLanguage(Language::Greek);
    EXPECT_EQ(options.FirstLanguage(), Language::English);
    OverrideSystemLanguage(Language::Thai);
    EXPECT_EQ(options.FirstLanguage(), Language::Thai);
    options.useSystemLanguageForFirstLaunch = false;
    EXPECT_EQ(options.FirstLanguage(), Language::English);
    // The locale speaks again for the tests after this one.
    OverrideSystemLanguage(std::nullopt);
}

TEST(DictionaryXml, ReadsOneLanguageInOrderAndKeepsTheFirstOfAKey) {
    // The Thai block is skipped, and the two English blocks are joined in document order, so "z"
    // stays before "a" instead of being sorted. The second "z" is ignored and its first value,
    // "1", is kept. Unknown elements such as Note are passed over.
    const auto entries = ReadDictionaryXml(R"(<Dictionaries><Note/>
        <Dictionary Language="Thai"><String Key="a" Value="other"/></Dictionary>
        <Dictionary Language="English"><String Key="z" Value="1"/><Note/><String Key="z" Value="2"/></Dictionary>
        <Dictionary Language="English"><String Key="a" Value="&lt;b>&#10;&quot;"/></Dictionary></Dictionaries>)",
                                           Language::English);
    EXPECT_EQ(entries, (DictionaryEntries{{"z", "1"}, {"a", "<b>\n\""}}));
    // The round trip needs the newline written as a character reference, since an XML parser turns
    // a raw one in an attribute into a space.
    EXPECT_EQ(ReadDictionaryXml(WriteDictionaryXml(entries, Language::Greek), Language::Greek), entries);
}

TEST(DictionaryXml, AFaultyFileAddsNothing) {
    LogCapture log;
    // The cases are an unclosed root, a wrong root, a dictionary without a language, and a string
    // without a value. In the last one a good string comes first, so the whole file has to be
    // checked before the first entry is handed over.
    for (const char* xml : {"<Dictionaries>", "<Other/>", "<Dictionaries><Dictionary/></Dictionaries>",
                            "<Dictionaries><Dictionary Language='Thai'><String Key='a' Value=''/><String Key='b'/>"
                            "</Dictionary></Dictionaries>"}) {
        int added = 0;
        // The callback answers true on each call, so a false result can't stem from a refused
        // entry.
        EXPECT_FALSE(FeedDictionaryXml(xml, Language::Thai, [&](auto&, auto&) { return ++added > 0; }));
        EXPECT_EQ(added, 0);
        EXPECT_THAT(log.Take(), HasSubstr("Can not parse dictionary '" + std::string(xml)));
    }
}

TEST(TextFormat, FillsByIndexAndRefusesWhatIsMissing) {
    const std::vector<std::string> list = {"a", "b"};
    EXPECT_EQ(TextFormat::Format("{1}{0}{1} {{}}", 1, "魔"), "魔1魔 {}");
    EXPECT_EQ(TextFormat::FormatList("{1}{0}", &list), "ba");
    EXPECT_THAT([] { TextFormat::Format(nullptr, 1); }, ThrowsMessage<std::exception>("Format is invalid."));
    EXPECT_THAT([] { TextFormat::FormatList("", nullptr); }, ThrowsMessage<std::exception>("Args is invalid."));
    // One argument fills index 0 only, so index 1 is refused instead of being left in the text.
    EXPECT_ANY_THROW(TextFormat::Format("{1}", 1));
}

TEST(RunSettings, APauseRemembersTheSpeedOnce) {
    RunSettings settings;
    settings.SetGameSpeed(2);
    settings.PauseGame();
    // The second pause finds the speed already at 0. If it stored that, ResumeGame would bring
    // back 0 instead of 2.
    settings.PauseGame();
    EXPECT_EQ(Time::Scale(), 0);
    settings.ResumeGame();
    EXPECT_EQ(Time::Scale(), 2);
    // The pause is over, so the next ResumeGame must leave 3 alone and not return to the
    // remembered 2.
    settings.SetGameSpeed(3);
    settings.ResumeGame();
    EXPECT_EQ(settings.GameSpeed(), 3);
    settings.SetGameSpeed(-2);
    EXPECT_EQ(settings.GameSpeed(), 0);
}

TEST(RunSettings, StoresObjectsAsJsonAndFallsBackOnlyForAnAbsentKey) {
    using Numbers = std::vector<int>;
    EXPECT_EQ(RunSettings::GetObject("list", Numbers{9}), Numbers{9});
    RunSettings::SetObject("list", Numbers{1, 2});
    EXPECT_EQ(RunSettings::GetString("list"), "[1,2]");
    EXPECT_EQ(RunSettings::GetObject("list", Numbers{9}), (Numbers{1, 2}));
    // The key is present now, but its text is no list. That throws, so damaged data isn't mistaken
    // for a setting that was never stored.
    RunSettings::SetString("list", "");
    EXPECT_ANY_THROW(RunSettings::GetObject("list", Numbers{9}));
}

class Only : public BehaviourSingleton<Only> {};

TEST(BehaviourSingleton, IsFoundOrMadeAndReplacedWhenDestroyed) {
    Engine engine;
    LogCapture log;
    Object& named = Object::Create("Only");
    // HasInstance only looks. Instance then adds the component to the object that already bears
    // the class's name, so no second object is made.
    EXPECT_FALSE(Only::HasInstance());
    EXPECT_EQ(&Only::Instance().Self(), &named);
    EXPECT_THAT(log.Take(), HasSubstr("Add New Singleton Only in Game!"));

    named.Destroy();
    // Neither object bears the class's name, so the component itself has to be found. With two of
    // them the first one made is returned, and the log tells of the surplus.
    Only& first = Object::Create("first").Add<Only>();
    Object::Create("second").Add<Only>();
    EXPECT_EQ(&Only::Instance(), &first);
    EXPECT_EQ(log.Take(), "More than 1!\n");
}

}  // namespace
}  // namespace fc

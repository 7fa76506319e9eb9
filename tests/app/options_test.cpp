/*
 * Checks how the command line, the environment and the file system together decide the options,
 * and what a refused start says. The cases go through one helper that adds the program's name and
 * lets the parser's exceptions pass to the test. Tests of defaults set the environment variables
 * they depend on, and tests of paths build real files and links in a temporary folder. Many
 * compare the whole message, so a change of wording in the parser has to be made here too.
 */
#include "app/options.h"

#include <gmock/gmock.h>

#include "support/environment_variable.h"
#include "support/temp_folder.h"

namespace fc {
namespace {

/// Longer than a name in a folder may be.
constexpr size_t kOverlongName = 300;

// Takes the list by value, as it puts the program's name in front. Only pointers are copied, so
// the caller's texts must last through the call.
Options Parse(std::vector<const char*> words) {
    words.insert(words.begin(), "fourcandles");
    return Options::Parse(static_cast<int>(words.size()), words.data()).value();
}

TEST(Options, TheLocaleChoosesTheLanguageAndThatTheFolder) {
    const EnvironmentVariable data("XDG_DATA_HOME", "/data");
    // `LC_ALL` outranks the other locale variables, so the machine's own locale has no say here.
    const EnvironmentVariable chosen("LC_ALL");
    // The territory decides: Taiwan, Hong Kong and Macau get the traditional script. A locale that
    // is not Chinese, like `C`, falls back to the simplified one.
    const std::pair<const char*, const char*> cases[] = {
        {"zh_TW.UTF-8", "zh-Hant"}, {"zh_HK", "zh-Hant"}, {"zh_MO", "zh-Hant"}, {"zh_CN", "zh-Hans"}, {"C", "zh-Hans"},
    };
    for (const auto& [locale, language] : cases) {
        chosen.Set(locale);
        EXPECT_EQ(Parse({}).dataDir, std::string("/data/fourcandles/") + language) << locale;
    }

    // Without `XDG_DATA_HOME` the folder is found under `HOME`, in `.local/share`.
    data.Unset();
    const EnvironmentVariable home("HOME", "/home/lord");
    // `LC_ALL` is still `C` from the last case, which alone would give zh-Hans, so this also shows
    // that the option wins over the locale.
    const Options options = Parse({"--language", "zh-Hant"});
    EXPECT_EQ(options.language, Script::Traditional);
    EXPECT_EQ(options.dataDir, "/home/lord/.local/share/fourcandles/zh-Hant");
}

TEST(Options, TakesWhatIsGiven) {
    const Options options =
        Parse({"--data-dir", "my saves", "--scene", "MainTest", "--size", "768x1024", "--seed", "0"});
    EXPECT_EQ(options.dataDir, "my saves");
    EXPECT_EQ(options.scene, "MainTest");
    EXPECT_EQ(options.size, platform::PixelSize(768, 1024));
    // Zero is a seed like any other and must not be taken for none given.
    EXPECT_EQ(options.seed, 0u);
}

TEST(Options, ABadOneIsNamedInOneLine) {
    // The sizes lack a height, have no width, or have a part too many. `--cheat` is unknown, and
    // the last `--data-dir` has no value after it.
    const std::vector<const char*> cases[] = {
        {"--language", "en"}, {"--scene", "Nowhere"}, {"--size", "540"}, {"--size", "0x960"}, {"--size", "540x960x2"},
        {"--seed", "1.5"},    {"--config", "/none"},  {"--cheat"},       {"--data-dir"},
    };
    for (const auto& words : cases) {
        const auto message = testing::AllOf(testing::HasSubstr(words[0]), testing::Not(testing::HasSubstr("\n")));
        EXPECT_THAT([&] { Parse(words); }, testing::ThrowsMessage<std::exception>(message));
    }
}

TEST(Options, ABadOneSaysWhatIsWrongWithIt) {
    // An option with an empty value after its equals sign must not take the next word instead:
    // `--data-dir= --seed 1` is an empty folder, not a folder called `--seed`. The seed
    // 18446744073709551616 is 2^64, one above the largest. The long negative number does not even
    // fit a signed 64-bit integer and still counts as out of range, not as something other than a
    // number. In `12abc` the leading digits are not enough.
    const std::pair<std::vector<const char*>, const char*> cases[] = {
        {{"--data-dir", ""}, "the folder is empty"},
        // A shell gives "--data-dir=" for an unset variable.
        {{"--data-dir="}, "--data-dir: the folder is empty"},
        {{"--data-dir=", "--seed", "1"}, "--data-dir: the folder is empty"},
        {{"--seed", "1", "--data-dir="}, "--data-dir: the folder is empty"},
        {{"--language", ""}, R"(--language: "" not in {zh-Hans,zh-Hant})"},
        {{"--language="}, R"(--language: "" not in {zh-Hans,zh-Hant})"},
        {{"--language", "en"}, "--language: en not in {zh-Hans,zh-Hant}"},
        {{"--size", ""}, R"(--size: "" is not WIDTHxHEIGHT)"},
        {{"--config", ""}, R"(--config: File does not exist: "")"},
        {{"--seed", "18446744073709551616"}, "out of range: a seed has 64 bits, from 0 to 18446744073709551615"},
        {{"--seed", "-1"}, "--seed: -1 is out of range: a seed has 64 bits, from 0 to 18446744073709551615"},
        {{"--seed", "-99999999999999999999"}, "out of range"},
        {{"--seed", "12abc"}, "is not a whole number"},
    };
    for (const auto& [words, reason] : cases) {
        EXPECT_THAT([&] { Parse(words); }, testing::ThrowsMessage<std::exception>(testing::HasSubstr(reason)))
            << testing::PrintToString(words);
    }
    EXPECT_EQ(Parse({"--data-dir=saves", "--seed=7"}).dataDir, "saves");
    // The largest seed, 2^64 - 1, is still taken, which fixes the limit from the other side.
    EXPECT_EQ(Parse({"--seed", "18446744073709551615"}).seed, UINT64_MAX);
}

TEST(Options, ADataFolderThatCannotBeMadeSaysWhatStandsInItsWay) {
    const TempFolder folder;
    const std::filesystem::path file = folder.Write("afile", "text"), nowhere = folder.Path() / "nowhere";
    std::filesystem::create_symlink(nowhere, nowhere.string() + "-link");
    std::filesystem::create_symlink(file, file.string() + "-link");
    // A relative target is looked up from the link's own folder, so this link leads to itself.
    // `loop-link` then leads into that loop without being part of it.
    std::filesystem::create_symlink("loop", folder.Path() / "loop");
    std::filesystem::create_symlink("loop", folder.Path() / "loop-link");
    // A link into a folder that the player may not enter cannot be followed. The tests' user may enter any, and a
    // name too long to look up stands in for it.
    std::filesystem::create_symlink(std::string(kOverlongName, 'a') + "/saves", folder.Path() / "long-link");
    // The message names the first part of the path that stands in the way, not the whole path:
    // `afile/saves` fails at `afile`, and `loop-link/saves` at the link the player named, not at
    // the `loop` behind it.
    const std::pair<std::string, std::string> cases[] = {
        {"afile", "afile is a file, not a folder"},
        {"afile-link", "afile-link is a file, not a folder"},
        {"afile/saves", "afile is a file, not a folder"},
        {"nowhere-link", "nowhere-link is a link that points nowhere"},
        {"nowhere-link/saves/", "nowhere-link is a link that points nowhere"},
        {"loop", "loop is a link that loops"},
        {"loop/saves", "loop is a link that loops"},
        {"loop-link/saves", "loop-link is a link that loops"},
        {"long-link", "long-link is a link that cannot be followed (File name too long)"},
        {"long-link/saves", "long-link is a link that cannot be followed (File name too long)"},
    };
    for (const auto& [name, reason] : cases) {
        const std::string dataDir = folder.Path() / name;
        const std::vector<const char*> words = {"--data-dir", dataDir.c_str()};
        // Each reason begins with a name in the folder, so joining the two gives the full path
        // followed by the explanation.
        const std::string line = "--data-dir: " + (folder.Path() / reason).string();
        EXPECT_THAT([&] { Parse(words); }, testing::ThrowsMessage<std::exception>(line)) << name;
    }
    // A folder that merely does not exist yet is no error, even with its parent missing, and
    // parsing does not create it.
    EXPECT_EQ(Parse({"--data-dir", (nowhere / "saves").c_str()}).dataDir, nowhere / "saves");
    EXPECT_FALSE(std::filesystem::exists(nowhere));

    // The folder of the player's data home, when none is named, says the same.
    const EnvironmentVariable data("XDG_DATA_HOME", file.c_str());
    const std::string line = "Cannot use the folder " + (file / "fourcandles/zh-Hans").string() + ": " + file.string() +
                             " is a file, not a folder";
    // The language is given so that the end of the expected path does not hang on the machine's
    // locale. No option is to blame here, so the line names the unusable folder instead of one.
    EXPECT_THAT([&] { Parse({"--language", "zh-Hans"}); }, testing::ThrowsMessage<std::exception>(line));
}

TEST(Options, AFileOrAFolderThatCannotBeFollowedSaysWhy) {
    const TempFolder folder;
    std::filesystem::create_symlink("loop", folder.Path() / "loop");
    std::filesystem::create_symlink(std::string(kOverlongName, 'a'), folder.Path() / "long-link");
    // These options need something that exists, so a broken link could pass for a missing file.
    // The message must name the link instead, also when it is a parent, as in `loop/build.json`.
    const std::tuple<const char*, std::string, std::string> cases[] = {
        {"--config", "loop", "loop is a link that loops"},
        {"--config", "loop/build.json", "loop is a link that loops"},
        {"--config", "long-link", "long-link is a link that cannot be followed (File name too long)"},
        {"--assets", "loop", "loop is a link that loops"},
        {"--assets", "loop/assets", "loop is a link that loops"},
        {"--assets", "long-link/assets", "long-link is a link that cannot be followed (File name too long)"},
    };
    for (const auto& [option, name, reason] : cases) {
        const std::string path = folder.Path() / name;
        const std::string line = std::string(option) + ": " + (folder.Path() / reason).string();
        EXPECT_THAT([&] { Parse({option, path.c_str()}); }, testing::ThrowsMessage<std::exception>(line)) << name;
    }
}

TEST(Options, APathThatALineNamesIsShownEscaped) {
    // A line feed, a byte that is no UTF-8 and a terminal's escape sequence; the Chinese stays as it is.
    const TempFolder folder;
    // The second text is a raw string, so its backslashes are real characters: the single byte of
    // the line feed is shown as the four characters `\x0A`.
    const std::string odd = "四烛\n\xFF\x1B[31m", shownOdd = R"(四烛\x0A\xFF\x1B[31m)";
    const std::string path = folder.Path() / odd, shown = folder.Path() / shownOdd;
    // The file really bears the odd name, so the paths below are refused for being a file or for
    // leading through one.
    folder.Write(odd, "text");
    // The last case is a stray word and no path, and is escaped all the same. `/saves` and
    // `/build.json` follow the escaped name unchanged.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--data-dir", path}, "--data-dir: " + shown + " is a file, not a folder"},
        {{"--data-dir", path + "/saves"}, "--data-dir: " + shown + " is a file, not a folder"},
        {{"--config", path + "/build.json"}, "--config: File does not exist: " + shown + "/build.json"},
        {{"--assets", path}, "--assets: Directory is actually a file: " + shown},
        {{"--data-dir", "saves", odd}, "The following argument was not expected: " + shownOdd},
    };
    for (const auto& [words, line] : cases) {
        std::vector<const char*> arguments;
        // The pointers lead into `cases`, which outlives the call.
        for (const std::string& word : words) arguments.push_back(word.c_str());
        EXPECT_THAT([&] { Parse(arguments); }, testing::ThrowsMessage<std::exception>(line)) << line;
    }

    // The folder of the player's data home, when none is named, says the same.
    const EnvironmentVariable data("XDG_DATA_HOME", path.c_str());
    const std::string line =
        "Cannot use the folder " + shown + "/fourcandles/zh-Hans: " + shown + " is a file, not a folder";
    // The bad name comes in through the environment this time and appears twice in the line,
    // escaped in both places.
    EXPECT_THAT([&] { Parse({"--language", "zh-Hans"}); }, testing::ThrowsMessage<std::exception>(line));
}

}  // namespace
}  // namespace fc

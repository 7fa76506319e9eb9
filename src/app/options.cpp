#include "app/options.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <limits>

#include "app/scenes.h"
#include "engine/base/strings.h"
#include "platform/device.h"

namespace fc {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSimplified = "zh-Hans";
constexpr const char* kTraditional = "zh-Hant";
constexpr int kShortestSide = 100;
constexpr int kLongestSide = 8192;
constexpr uint64_t kLargestSeed = std::numeric_limits<uint64_t>::max();

/// A value as an error line shows it: an empty one as "", where it would otherwise leave only a gap.
std::string Shown(std::string_view value) { return value.empty() ? "\"\"" : std::string(value); }

/// The library's check of a choice, but with the empty value shown.
CLI::Validator OneOf(const std::vector<std::string>& names) {
    const std::string choices = fmt::format("{{{}}}", fmt::join(names, ","));
    const auto check = [=](const std::string& value) {
        return std::ranges::count(names, value) > 0 ? std::string() : Shown(value) + " not in " + choices;
    };
    return CLI::Validator(check, choices);
}

/// The nearest part of a path that can be examined where it stands, and what it leads to. What lies below a link that
/// loops or cannot be followed cannot be examined, and the link is the part found.
struct NearestPart {
    fs::path path;
    /// With links followed.
    fs::file_status target;
    /// Why a link there leads nowhere, if it does.
    std::error_code error;
};

std::optional<NearestPart> FindNearestPart(const fs::path& path) {
    for (fs::path part = path; part.has_relative_path(); part = part.parent_path()) {
        std::error_code error;
        const fs::file_status entry = fs::symlink_status(part, error);
        if (entry.type() == fs::file_type::not_found || !fs::status_known(entry)) continue;
        const fs::file_status target = fs::is_symlink(entry) ? fs::status(part, error) : entry;
        return NearestPart{part, target, error};
    }
    return std::nullopt;
}

/// Why a part that is a link leads nowhere.
std::string LinkProblem(const NearestPart& link) {
    if (link.error == std::errc::too_many_symbolic_link_levels) return "is a link that loops";
    if (link.target.type() == fs::file_type::not_found) return "is a link that points nowhere";
    // A link into a folder that the player may not enter, for one.
    return fmt::format("is a link that cannot be followed ({})", link.error.message());
}

/// The library's check of a file or a folder, but with the empty value shown, and with the reason where the path
/// cannot be followed, which the library takes for a missing file.
CLI::Validator Existing(const CLI::Validator& check, std::string_view kind) {
    const auto checkShown = [check, kind = std::string(kind)](std::string& value) {
        if (value.empty()) return kind + " does not exist: \"\"";
        std::error_code error;
        // A missing file is no error to `exists`: what errs is a path that cannot be followed.
        const bool isThere = fs::exists(value, error);
        if (isThere || !error) return check(value);
        const std::optional<NearestPart> part = FindNearestPart(value);
        if (part && part->error) return fmt::format("{} {}", part->path.string(), LinkProblem(*part));
        return fmt::format("{}: {}", value, error.message());
    };
    return CLI::Validator(checkShown, "");
}

/// The words after the program's name, last first, as the library takes them. The library reads "--name=" as if the
/// value were yet to come, and takes the next word for it; a shell gives "--name=" for an unset variable, so that is
/// read as the empty value that it is.
std::vector<std::string> ReversedWords(int argc, const char* const* argv) {
    std::vector<std::string> words;
    for (int index = argc - 1; index > 0; --index) {
        const std::string_view word = argv[index];
        const bool hasEmptyValue = word.starts_with("--") && word.find('=') == word.size() - 1;
        if (hasEmptyValue) words.emplace_back();
        words.emplace_back(hasEmptyValue ? word.substr(0, word.size() - 1) : word);
    }
    return words;
}

std::string LanguageOfLocale() {
    const std::string locale = platform::SystemLocale();
    const bool isTraditional =
        locale.starts_with("zh_TW") || locale.starts_with("zh_HK") || locale.starts_with("zh_MO");
    return isTraditional ? kTraditional : kSimplified;
}

std::filesystem::path DataHome() {
    if (const char* folder = std::getenv("XDG_DATA_HOME"); folder && *folder == '/') return folder;
    if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".local/share";
    throw std::runtime_error("There is no home folder to save in: give one with --data-dir.");
}

platform::PixelSize ParseSize(const std::string& text) {
    const std::vector<std::string_view> sides = Split(text, 'x');
    const auto side = [&](size_t index) {
        const int pixels = sides.size() == 2 ? ParseInt(sides[index]).value_or(0) : 0;
        if (pixels >= kShortestSide && pixels <= kLongestSide) return pixels;
        throw std::runtime_error(fmt::format("--size: {} is not WIDTHxHEIGHT with sides from {} to {}", Shown(text),
                                             kShortestSide, kLongestSide));
    };
    return {side(0), side(1)};
}

uint64_t ParseSeed(std::string_view text) {
    const bool isNegative = text.starts_with('-');
    uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.begin() + isNegative, text.end(), seed);
    const bool isWhole = end == text.end() && (error == std::errc() || error == std::errc::result_out_of_range);
    if (!isWhole) throw std::runtime_error(fmt::format("--seed: {} is not a whole number", Shown(text)));
    if (error == std::errc::result_out_of_range || (isNegative && seed != 0)) {
        throw std::runtime_error(
            fmt::format("--seed: {} is out of range: a seed has 64 bits, from 0 to {}", text, kLargestSeed));
    }
    return seed;
}

/// A folder cannot be made where a file or a link that leads nowhere stands, in its own place or in that of a folder
/// above it, and the system's word for that is only "File exists". The nearest part of the path that is there tells.
/// Below a folder that the player may not enter, the opening of the folder gives the system's own reason.
void RequireRoomForFolder(const fs::path& folder, std::string_view heading) {
    const std::optional<NearestPart> part = FindNearestPart(folder);
    if (!part || fs::is_directory(part->target)) return;
    const std::string what = part->error ? LinkProblem(*part) : "is a file, not a folder";
    throw std::runtime_error(fmt::format("{}: {} {}", heading, part->path.string(), what));
}

std::filesystem::path ParseDataDir(const std::string& text) {
    if (text.empty()) throw std::runtime_error("--data-dir: the folder is empty: name a folder to save in");
    RequireRoomForFolder(text, "--data-dir");
    return text;
}

/// The folder that the player's language saves in when no other is named.
std::filesystem::path DefaultDataDir(const std::string& language) {
    const std::filesystem::path folder = DataHome() / "fourcandles" / language;
    RequireRoomForFolder(folder, fmt::format("Cannot use the folder {}", folder.string()));
    return folder;
}

std::optional<Options> ParseWords(int argc, const char* const* argv) {
    Options options;
    std::string language = LanguageOfLocale();
    std::optional<std::string> dataDir, size, seed;

    CLI::App app("Four Candles (四烛魔坊): run a demon lord's monster workshop.");
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.add_option("--data-dir", dataDir, "Where progress is saved; default $XDG_DATA_HOME/fourcandles/<language>")
        ->type_name("DIR");
    app.add_option("--language", language, "Simplified or Traditional Chinese; default by the locale")
        ->check(OneOf({kSimplified, kTraditional}));
    app.add_option("--scene", options.scene, "The first scene; default MainScene")->check(OneOf(SceneNames()));
    app.add_option("--size", size, "The window's size, such as 540x960")->type_name("WxH");
    app.add_option("--seed", seed, "The seed of every random source; default varies")->type_name("N");
    app.add_option("--config", options.config, "A JSON object to lay over the build settings")
        ->type_name("FILE")
        ->check(Existing(CLI::ExistingFile, "File"));
    app.add_option("--assets", options.assets, "Another folder of scenes, tables and pictures than the shipped one")
        ->type_name("DIR")
        ->check(Existing(CLI::ExistingDirectory, "Directory"));
    app.set_version_flag("--version", "Four Candles " FOURCANDLES_VERSION);

    if (argc > 0) app.name(argv[0]);
    try {
        app.parse(ReversedWords(argc, argv));
    } catch (const CLI::Success& request) {
        app.exit(request);
        return std::nullopt;
    }

    options.language = language == kTraditional ? Script::Traditional : Script::Simplified;
    options.dataDir = dataDir ? ParseDataDir(*dataDir) : DefaultDataDir(language);
    if (size) options.size = ParseSize(*size);
    if (seed) options.seed = ParseSeed(*seed);
    return options;
}

}  // namespace

std::optional<Options> Options::Parse(int argc, const char* const* argv) {
    try {
        return ParseWords(argc, argv);
    } catch (const std::runtime_error& error) {
        // A word of the command line, or a folder that the environment names, may hold any bytes: the line shows them
        // as every line that names a file does, so that they can neither break it nor steer the terminal.
        throw std::runtime_error(Escaped(error.what()));
    }
}

}  // namespace fc

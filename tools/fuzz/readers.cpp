/*
 * Wraps the game's ways of reading outside data so that they can be fed spoilt samples by name.
 * Corpus supplies the sound samples and must run before Read, as some readers prepare there what
 * Read needs. Read hands a sample to the real code and reports whether it was accepted or refused;
 * exceptions that it does not expect, and those from Require, pass out to the caller as failures.
 * The readers range from parsing one text to starting the whole game and playing it.
 */
#include "fuzz/readers.h"

#include <optional>
#include <set>

#include "app/scenes.h"
#include "common/dictionary_xml.h"
#include "driver/driver.h"
#include "engine/base/strings.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/display_list.h"
#include "engine/scene/layout_builder.h"
#include "engine/scene/scene.h"
#include "engine/text/rich_text.h"
#include "engine/widgets/text.h"
#include "framework/tr.h"
#include "game/leaderboard/rank_info.h"
#include "game/making/making.h"
#include "platform/services.h"
#include "platform/storage/files.h"
#include "platform/storage/shipped_folder.h"
#include "platform/storage/stored_settings.h"
#include "support/temp_folder.h"
#include "tables/config_controller.h"
#include "tables/library/skp_tool.h"
#include "tables/table_store.h"

namespace fc {
namespace {

namespace fs = std::filesystem;
using platform::Files;
using platform::Services;
using platform::StoredSettings;

// Throws a logic_error, which the handlers for runtime_error below do not catch, so a broken rule
// is not counted as a refusal.
void Require(bool holds, std::string_view complaint) {
    if (!holds) throw std::logic_error(std::string(complaint));
}

/// The shipped files below `folder`, named by their paths in the shipped folder.
std::vector<Sample> ShippedSamples(const std::string& folder) {
    // Directory iteration has no set order, so the paths are sorted; otherwise the same seed could
    // choose other files.
    std::set<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(Files::ShippedFolder() / folder)) {
        if (entry.is_regular_file()) files.insert(entry);
    }
    std::vector<Sample> samples;
    for (const fs::path& file : files) {
        samples.push_back({file.lexically_relative(Files::ShippedFolder()), Files::Read(file).value()});
    }
    return samples;
}

// Paints to a frame that is thrown away, so that the drawing code runs over whatever the spoilt
// input left in the scene.
void PaintScene() {
    DrawList frame;
    DisplayList(DisplayList::Purpose::Drawing).Paint(frame);
}

/// Table files in the writable folder, plain and enciphered.
class TableReader : public Reader {
public:
    TableReader() {
        UseSourceTexts();
        TableStore::SetRootPath();
        SetLogSink([this](LogLevel, std::string_view line) { lastLogLine = line; });
    }
    ~TableReader() override {
        // The earlier sink holds `this`, so it must be replaced before the object goes.
        SetLogSink([](LogLevel, std::string_view) {});
    }

    std::vector<Sample> Corpus() override {
        std::vector<Sample> samples;
        for (const TableFile* table : TableStore::AllTables()) {
            const std::string text = Files::Read(table->DataRoot()).value();
            samples.push_back({table->name, text});
            if (table->kind == TableKind::Progress) samples.push_back({table->name, SKPTool::Encrypt(text)});
        }
        return samples;
    }

    Verdict Read(const Sample& input) override {
        TableFile& table = **std::ranges::find(TableStore::AllTables(), input.name, &TableFile::name);
        folder.Write(table.userName, input.bytes);
        // Otherwise a complaint about an earlier input could pass for one about this.
        lastLogLine.clear();
        if (!table.Load(table.UserDataRoot())) {
            Require(Contains(lastLogLine, table.userName + " is damaged: "), "the log does not name the file");
            return Verdict::Refused;
        }
        table.Save();
        Require(table.Load(table.UserDataRoot()), "the table does not load once it is saved");
        return Verdict::Accepted;
    }

private:
    TempFolder folder;
    // Declared after `folder`, whose path it needs, and so also destroyed before it.
    Services services{{folder.Path()}};
    std::string lastLogLine;
};

class SettingsReader : public Reader {
public:
    std::vector<Sample> Corpus() override {
        return {{"settings.json",
                 "{\n\"fst\": 0,\n\"coin\": 12000,\n\"volume\": 0.75,\n\"PlayerName\": \"大魔王\",\n\"debt\": -3\n}"}};
    }

    Verdict Read(const Sample& input) override {
        const fs::path file = folder.Write(input.name, input.bytes);
        try {
            // Lives just for this block, so it is gone before the file is compared or `nextStart`
            // opens the same folder.
            const Services services({folder.Path()});
            StoredSettings::SetInt("runs", 1);
        } catch (const std::runtime_error& error) {
            Require(Contains(error.what(), input.name), "the error does not name the file");
            Require(Files::Read(file) == input.bytes, "the damaged file was changed");
            return Verdict::Refused;
        }
        // A second start on the same folder shows whether the change outlived the first one.
        const Services nextStart({folder.Path()});
        Require(StoredSettings::GetInt("runs") == 1, "a change was not saved");
        return Verdict::Accepted;
    }

private:
    TempFolder folder;
};

class DictionaryReader : public Reader {
public:
    std::vector<Sample> Corpus() override { return ShippedSamples("Localization/ChineseTraditional"); }

    Verdict Read(const Sample& input) override {
        try {
            ReadDictionaryXml(input.bytes, Language::ChineseTraditional);
        } catch (const std::runtime_error& error) {
            // The first character is zero when the message is empty.
            Require(*error.what(), "the error gives no reason");
            return Verdict::Refused;
        }
        return Verdict::Accepted;
    }
};

/// Builds the objects of one layout, without bringing them to life.
class LayoutReader : public Reader, private platform::ShippedFolder {
public:
    LayoutReader() { RegisterScenes(); }

    std::vector<Sample> Corpus() override {
        std::vector<Sample> samples = ShippedSamples("scenes");
        // The plans are made with sound files, so that a spoilt one is later built in a scene
        // known to suit it. Read looks them up by name and throws if there is none.
        for (const Sample& sample : samples) plans[sample.name] = PlanFor(sample);
        return samples;
    }

    Verdict Read(const Sample& input) override { return Build(input, plans.at(input.name)); }

private:
    /// The scene whose components are at hand, and the layout to build.
    struct Plan {
        std::string scene;
        std::string layout;
    };

    /// A file is built alone where it can be, which is far quicker than building the scene around it.
    Plan PlanFor(const Sample& sample) {
        const std::string layout = fs::path(sample.name).lexically_relative("scenes").replace_extension();
        for (const std::string& scene : SceneNames()) {
            const bool isBuilt = Build(sample, {scene, layout}) == Verdict::Accepted;
            // A build that leaves the scene empty shows nothing about the file, so the search goes
            // on.
            if (isBuilt && Scene::Root().ChildCount() > 0) return {scene, layout};
        }
        // No scene could build the file alone, so MainScene is built in full, and gets the input
        // if it asks for that path.
        return {"MainScene", "MainScene"};
    }

    Verdict Build(const Sample& input, const Plan& plan) {
        // With an empty layout the scene loads without its own objects. The input is served only
        // after that, so that BuildScene, and not the loading, is what meets it.
        Serve({LayoutPath(plan.scene), "<Layout/>"});
        Scene::LoadNow(plan.scene);
        engine.Step(0);
        Serve(input);
        try {
            LayoutBuilder::BuildScene(plan.layout);
        } catch (const LayoutError&) {
            return Verdict::Refused;
        }
        return Verdict::Accepted;
    }

    void Serve(Sample sample) {
        served = std::move(sample);
        // Successive inputs can share a path, so layouts read before must not be used in place of
        // the new bytes.
        ForgetLayoutFiles();
    }

    // One path is replaced, and the rest come from the shipped folder. The call below names its
    // class, since a plain Read would come back here.
    std::optional<std::string> Read(std::string_view path) const override {
        return path == served.name ? served.bytes : ShippedFolder::Read(path);
    }

    Sample served;
    std::map<std::string, Plan> plans;
    // Declared last, so built last and destroyed first: it reads files through this object, which
    // needs `served` for that.
    Engine engine{{.files = this}};
};

/// Starts the whole game with one layout spoilt, and runs and paints its first frames.
class SceneReader : public Reader {
public:
    SceneReader() {
        for (const auto& entry : fs::directory_iterator(Files::ShippedFolder())) {
            const fs::path name = entry.path().filename();
            // Links spare a copy of the assets. The scenes folder is left out because Read writes
            // into it, and through a link that would overwrite the shipped layouts.
            if (name != "scenes") fs::create_symlink(entry, assets.Path() / name);
        }
    }

    std::vector<Sample> Corpus() override { return layouts; }

    Verdict Read(const Sample& input) override {
        constexpr double kSecondsPlayed = 0.2;
        // All layouts are written anew, which also mends the one that the last input spoilt.
        for (const Sample& layout : layouts)
            assets.Write(layout.name, (layout.name == input.name ? input : layout).bytes);
        const TempFolder saves;
        try {
            Driver driver({.dataDir = saves.Path(), .seed = 1, .assets = assets.Path()});
            driver.Step(kSecondsPlayed);
            PaintScene();
        } catch (const LayoutError&) {
            return Verdict::Refused;
        }
        return Verdict::Accepted;
    }

private:
    const std::vector<Sample> layouts = ShippedSamples("scenes");
    TempFolder assets;
};

/// Starts the whole game on a save with one file spoilt, and plays on: a value may be well formed and still be wrong.
class SaveReader : public Reader {
public:
    std::vector<Sample> Corpus() override {
        const TempFolder saves;
        saves.Write("settings.json", R"({"fst": 0, "makeAnappointment2": "makeAnappointment2"})");
        Driver driver({.dataDir = saves.Path(), .seed = 1});
        Play(driver);
        Making::Start({.size = Msize::Mid,
                       .kind = ConfigController::GetMonsterRaceByIdx(1),
                       .sp = ConfigController::GetMspUnlockedByIdx(1),
                       .tar = ConfigController::GetTarByTarkingdomId(1),
                       .strengthenId = 1},
                      0);
        Play(driver);
        driver.Blur();

        save = {{"settings.json", Files::Read(saves.Path() / "settings.json").value()}};
        for (const TableFile* table : TableStore::AllTables()) {
            if (table->kind != TableKind::Progress) continue;
            // The sample is named by `userName`, and not by `name` as in TableReader, because Read
            // writes it to disk under the sample's own name.
            ConfigContainerBase::LoadText(table->UserDataRoot(), save.emplace_back(table->userName).bytes);
        }
        return save;
    }

    Verdict Read(const Sample& input) override {
        const TempFolder saves;
        for (const Sample& file : save) saves.Write(file.name, (file.name == input.name ? input : file).bytes);
        // Held outside the try block so that play can come after it: a runtime_error at the start
        // is a refusal, but one during play is a failure.
        std::optional<Driver> driver;
        try {
            driver.emplace(Options{.dataDir = saves.Path(), .seed = 1});
        } catch (const std::runtime_error& error) {
            Require(Contains(error.what(), saves.Path().filename().native()), "the error does not name the save");
            return Verdict::Refused;
        }
        Play(*driver);
        // The game may start although it has turned the file down; a file such as
        // settings.json.damaged in the folder shows that.
        return fs::exists(saves.Path() / (input.name + ".damaged")) ? Verdict::Refused : Verdict::Accepted;
    }

private:
    /// Passes the title, and agrees to whatever window comes up.
    static void Play(Driver& driver) {
        constexpr int kTurns = 20;
        constexpr double kSecondsATurn = 2;
        // At most 40 seconds of game time, 20 turns of 2. A tap can change what is in reach, so
        // each button is checked just before it is tapped.
        for (int turn = 0; turn < kTurns && driver.IsRunning(); ++turn) {
            driver.Step(kSecondsATurn);
            PaintScene();
            for (const char* button : {"btnStart", "btnDialog", "btnConfirm", "btnNext"}) {
                if (driver.CanTap(button)) driver.Tap(button);
            }
        }
    }

    std::vector<Sample> save;
};

/// No text is refused: what is no tag is drawn as it stands.
class RichTextReader : public Reader {
public:
    RichTextReader() {
        constexpr Vec2 kBox{300, 200};
        text.Self().SetSize(kBox);
    }

    std::vector<Sample> Corpus() override {
        return {{"nested", "<color=#ff8800>大魔王</color>的<b>私房钱<size=40>：5000</size></b>，拿去！\nHP +12.5%"},
                {"crossed", "<b><color=\"red\">野兽种</b>（Lv.3）</color><size='20'>a-very-long-word\t。</size>"}};
    }

    Verdict Read(const Sample& input) override {
        text.Set(input.bytes);
        engine.Step(0);
        PaintScene();

        const auto characters = ParseRichText(input.bytes);
        // Reading tags may take characters away but not add them: "<b>ab</b>" has 9 as plain text,
        // so more than 9 would be wrong.
        Require(characters.size() <= ParsePlainText(input.bytes).size(), "reading the tags added characters");
        Require(characters.empty() == RemoveTags(input.bytes).empty(), "the drawn and the plain text disagree");
        return Verdict::Accepted;
    }

private:
    Engine engine;
    Text& text = Object::Create("text", &Object::Create("canvas").Add<Canvas>().Self()).Add<Text>();
};

class LeaderboardReader : public Reader {
public:
    std::vector<Sample> Corpus() override {
        const std::string entry = WriteInfo({"id-1", "大魔王", 12, {1, 2, 3, 4, 5, 6, 21}, {7, 8, 9, 10, 34}});
        // A line break after each comma gives the mutator's line changes small pieces to copy or
        // drop.
        return {{"reply", ReplaceAll("[" + entry + "," + entry + "]", ",", ",\n")}};
    }

    Verdict Read(const Sample& input) override {
        const auto entries = ReadInfoList(input.bytes);
        if (!entries) return Verdict::Refused;
        for (const Info& entry : *entries) {
            Require(ReadInfoList("[" + WriteInfo(entry) + "]").has_value(), "an entry cannot be written back");
        }
        return Verdict::Accepted;
    }
};

// Gives each class a plain function that fits Factory, so a reader with its engine or folders is
// set up only when it is asked for.
template <class Kind>
std::unique_ptr<Reader> Make() {
    return std::make_unique<Kind>();
}

}  // namespace

const std::map<std::string, Reader::Factory>& Reader::All() {
    // Built on the first call and kept. The keys are also the names that the command line accepts.
    static const std::map<std::string, Factory> kAll{
        {"table", Make<TableReader>},
        {"settings", Make<SettingsReader>},
        {"dictionary", Make<DictionaryReader>},
        {"layout", Make<LayoutReader>},
        {"scene", Make<SceneReader>},
        {"text", Make<RichTextReader>},
        {"save", Make<SaveReader>},
        {"leaderboard", Make<LeaderboardReader>},
    };
    return kAll;
}

}  // namespace fc

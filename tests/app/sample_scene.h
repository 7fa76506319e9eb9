/// A small scene of plain widgets in a shipped folder of its own, for testing the programs apart from the game.
#pragma once

#include <fmt/core.h>

#include "app/options.h"
#include "platform/video/bitmap.h"
#include "support/temp_folder.h"

namespace fc {

// Builds a folder of assets on disk that holds build settings, a resource index, one picture and
// the scene MainTest, then points a program at it. Select does so through the Options of the
// running process, while Command makes a shell line for a separately built program. Both name the
// same folder and scene, so the object has to outlive whatever runs on its files.
class SampleScene {
public:
    SampleScene() {
        assets.Write("settings/build.json", R"({"TableKey": "0123456789abcdef0123456789abcdef"})");
        assets.Write("res/index.json", R"({"sprites": {"ball": {"size": [40, 40], "border": [0, 0, 0, 0],
            "pivot": [0.5, 0.5]}}, "clips": {}, "sounds": {}})");
        // The size has to agree with the one that the index gives for the sprite "ball", here 40
        // by 40.
        platform::Bitmap ball({40, 40});
        std::ranges::fill(ball.pixels, platform::Bitmap::Pixel{0, 255, 0, 255});
        ball.Save(assets.Path() / "res/ball.png");
        assets.Write("scenes/MainTest.xml", kLayout);
    }

    void Select(Options& options) const {
        options.assets = assets.Path();
        // The name of a scene is its file name in scenes/ without the extension, so this stands
        // for scenes/MainTest.xml.
        options.scene = "MainTest";
    }

    /// The shell command that starts one of the built programs on this scene.
    std::string Command(std::string_view program, const std::filesystem::path& dataDir) const {
        // On Linux this link leads to the running executable, so the program is looked for beside
        // the test binary, whatever the working directory is.
        const auto buildFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        return fmt::format("'{}' --scene MainTest --assets '{}' --data-dir '{}'", (buildFolder / program).string(),
                           assets.Path().string(), dataDir.string());
    }

private:
    // Taken as centres, the positions make Cover span y 380 to 620 and x -200 to 200. Hidden, at y
    // 510 to 610, lies wholly beneath it, while Peeping reaches x 300 and sticks out by 100.
    static constexpr std::string_view kLayout = R"(<Layout>
      <Canvas name="UI">
        <Button name="Ok" at="0 800" size="400 100"><Text name="Label" text="&lt;b>确定&lt;/b>" anchor="stretch"/></Button>
        <Button name="Off" at="0 680" size="400 100" interactable="false"/>
        <Button name="Hidden" at="0 560" size="400 100"/>
        <Toggle name="Peeping" at="100 440" size="400 100"/>
        <Image name="Cover" at="0 500" size="400 240"/>
        <InputField name="Name" size="400 100" label="Text"><Text name="Text" anchor="stretch"/></InputField>
        <Text name="Long" at="0 -150" size="100 40" text="这一行放不下"/>
        <ScrollView name="List" at="0 -500" size="400 200" content="Content">
          <Clip/>
          <Object name="Content" anchor="stretch-top">
            <ListLayout stretch="true" fit="true"/>
            <Repeat count="30"><Button name="Row" height="100"/></Repeat>
          </Object>
        </ScrollView>
      </Canvas>
      <SpriteRenderer name="Ball" sprite="ball" at="-2.2 -4.5"><TouchArea/></SpriteRenderer>
    </Layout>)";

    TempFolder assets;
};

}  // namespace fc

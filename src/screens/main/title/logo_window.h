/// The title. Its start button burns the name away, fades the picture, loads the tables and hands over to the story.
#pragma once

#include "engine/scene/component.h"

namespace fc {

class Image;

class LogoWindow : public Component {
public:
    void GameStart();
    void ShowTitleFire() const;

    void DeclareFields(Fields& fields) override;

private:
    void OnEnable() override;
    void OnFirstFrame() override;

    void ShineLogo();
    void FadePicture();
    void FadeMonsters();

    Handle<Image> bkg;
    Handle<Image> title;
    Handle<Image> logo;
    Handle<Button> btnStart;
};

}  // namespace fc

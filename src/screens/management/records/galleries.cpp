#include "screens/management/records/galleries.h"

#include <fmt/core.h>

#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "game/field/monstereak.h"
#include "game/ports/screen_state.h"
#include "game/sound/audio_controller.h"
#include "screens/common/stat_texts.h"
#include "screens/main/windows/ui_controller.h"
#include "tables/config_controller.h"

namespace fc {
namespace {

/// The demon lords follow the ordinary summoners, with art numbers of their own.
constexpr int kOrdinarySummoners = 17;
constexpr int kFirstLordArt = 111;

int ArtNumberOf(int cell) { return cell < kOrdinarySummoners ? cell + 1 : kFirstLordArt + cell - kOrdinarySummoners; }

std::string PortraitOf(int cell) { return fmt::format("SummonerTexture/summ{}", ArtNumberOf(cell)); }

int RaceOf(int cell) { return cell / kPicturesPerRace + 1; }
int PictureOf(int cell) { return cell % kPicturesPerRace + 1; }

std::string RaceName(int raceId) {
    return ConfigController::GetMonsterRaceNameByMkind(ConfigController::GetMonsterRaceByIdx(raceId));
}

}  // namespace

void ArtGallery::OnCreate() {
    for (int cell = 0; cell < artContent->ChildCount(); ++cell) {
        WhenClicked(Cell(cell).Get<Button>(), [this, cell] { OpenView(cell); });
    }
    WhenClicked(artImgContent->Find<Button>("btnConfirm"), [this] { artImgContent->Hide(); });
    WhenClicked("btnClose", [this] {
        Self().Hide();
        Ui().GetWindow(WindowType::TopWindow)->SetAsLastSibling();
    });
}

void ArtGallery::OnEnable() {
    artImgContent->Hide();
    for (int cell = 0; cell < artContent->ChildCount(); ++cell) {
        Object& art = Cell(cell).Find("Mask/Art");
        art.SetActive(IsUnlocked(cell));
        Cell(cell).Find("Lock").SetActive(!art.IsActive());
        if (art.IsActive()) FillCell(cell, art);
    }
}

void ArtGallery::OpenView(int cell) const {
    if (!IsUnlocked(cell)) return;
    AudioController::PlayUISoundEffect(AudioSound::UI_Switch);
    FillView(cell, *artImgContent);
    artImgContent->Show();
}

bool ArtGallery::CloseLayer() const {
    if (!Self().IsActive()) return false;
    (artImgContent->IsActive() ? *artImgContent : Self()).Hide();
    return true;
}

void ArtGallery::DeclareFields(Fields& fields) {
    fields("artContent", artContent);
    fields("artImgContent", artImgContent);
}

// ---- Summoners

bool SummArtWin::IsUnlocked(int cell) const { return Gallery::unlockSummonerPic.contains(ArtNumberOf(cell)); }

void SummArtWin::FillCell(int cell, const Object& art) const { art.Get<Image>().SetSprite(PortraitOf(cell)); }

void SummArtWin::FillView(int cell, const Object& view) const {
    const int id = ArtNumberOf(cell);
    view.Get<ArtImg>().UpdateStory(id);
    view.Find<Text>("vocation").Set(ConfigController::summStoryConfig.GetDescriptionVocationById(id));
    view.Find<Image>("ImgArt/Image").SetSprite(PortraitOf(cell));
    for (const char* figure : {"ImgArt/ImgArtSmall", "ImgChara/Image"}) {
        view.Find<Image>(figure).SetSprite(fmt::format("SummonerTexture/su_{}", id));
    }
}

void ArtImg::OnCreate() {
    WhenClicked("btnPic", [this] { Show(Page::Picture); });
    WhenClicked("btnChara", [this] { Show(Page::Character); });
    WhenClicked("btnStory", [this] { Show(Page::Story); });
}

void ArtImg::Show(Page page) const {
    Find("ImgArt").SetActive(page != Page::Character);
    Find("ImgChara").SetActive(page == Page::Character);
    Find("ImgStory").SetActive(page == Page::Story);
}

void ArtImg::UpdateStory(int id) const {
    Find<Text>("ImgStory/Scroll View/Viewport/Content/Text")
        .Set(ConfigController::summStoryConfig.GetDescriptionById(id));
}

// ---- Monsters

void MonsArtWin::OnEnable() {
    ArtGallery::OnEnable();
    for (int raceId = 1; const auto& heading : raceNames->Children()) {
        const std::string race = ConfigController::GetMonsterRaceByIdx(raceId);
        heading->Get<Text>().Set(RaceName(raceId));
        // A race that has fewer pictures than cells shows its emblem in the last, in place of a lock that never opens.
        const bool isShort = Monstereak::PictureCount(race) < kPicturesPerRace;
        if (isShort) Cell(raceId * kPicturesPerRace - 1).Find<Image>("Lock").sprite = RaceIcon(race);
        ++raceId;
    }
}

bool MonsArtWin::IsUnlocked(int cell) const {
    return Gallery::unLockMracePic.contains(RaceOf(cell)) &&
           Gallery::unlockMonsterPic.contains(Gallery::MonsterPictureId(RaceOf(cell), PictureOf(cell)));
}

void MonsArtWin::FillCell(int cell, const Object& art) const {
    const std::string race = ConfigController::GetMonsterRaceByIdx(RaceOf(cell));
    const int picture = PictureOf(cell);
    const MonsterMaterial material =
        Monstereak::LoadMaterial(race, picture, ConfigController::GetMonsterImgCurLevel(race, picture));
    art.Find<Image>("Body").sprite = Monstereak::LoadPicture(race, picture);
    for (const auto& [name, sprite] : {std::pair{"Back", material.back}, {"Front", material.front}}) {
        art.Find(name).SetActive(material.isEffectOn);
        art.Find<Image>(name).sprite = sprite;
    }
}

void MonsArtWin::FillView(int cell, const Object& view) const {
    const std::string folder = ConfigController::languageConfig.RaceFolder(RaceOf(cell));
    FillCell(cell, view.Find("ImgArt/Art"));
    view.Find<Text>("textRace").Set(RaceName(RaceOf(cell)));
    view.Find<Text>("ImgStory/Text").Set(ConfigController::monsterRaceConfig.GetDescriptionByRace(folder));
}

void MonsArtWin::DeclareFields(Fields& fields) {
    ArtGallery::DeclareFields(fields);
    fields("raceNames", raceNames);
}

}  // namespace fc

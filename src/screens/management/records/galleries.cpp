/*
 * Runs both picture galleries on one shared frame. ArtGallery numbers the cells once, at creation,
 * refreshes their locks at each enable and opens the large view on a tap; the derived galleries
 * decide what a number means, when it is unlocked and how it is drawn. The numbers kept in BtnIdx
 * link these steps, as the unlock checks and picture lookups read them later. ArtImg switches the
 * pages of the summoner's large view.
 */
#include "screens/management/records/galleries.h"

#include <fmt/core.h>

#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "game/field/monstereak.h"
#include "game/ports/screen_state.h"
#include "game/sound/audio_controller.h"
#include "game/staff/summoner.h"
#include "screens/common/btn_idx.h"
#include "screens/common/stat_texts.h"
#include "screens/main/windows/ui_controller.h"
#include "tables/config_controller.h"

namespace fc {
namespace {

/// The demon lords' cells follow these.
constexpr int kOrdinarySummoners = 17;

std::string PortraitOf(const BtnIdx& cell) { return fmt::format("SummonerTexture/summ{}", cell.btnIdx); }

// Undoes the numbering of MonsArtWin::Number: subtracting the race's id for picture 0 leaves the
// picture's number within the race, from 1.
int PictureOf(const BtnIdx& cell) { return cell.btnIdx - Gallery::MonsterPictureId(cell.mRaceIdx, 0); }

std::string RaceName(int raceId) {
    return ConfigController::GetMonsterRaceNameByMkind(ConfigController::GetMonsterRaceByIdx(raceId));
}

}  // namespace

void ArtGallery::OnCreate() {
    for (int place = 0; place < artContent->ChildCount(); ++place) {
        // The numbers must be in place before OnEnable or a tap reads them. The click handler
        // keeps a reference to this component, so it has to live as long as the button.
        BtnIdx& cell = Cell(place).Add<BtnIdx>();
        Number(cell, place);
        WhenClicked(cell.Get<Button>(), [this, &cell] { OpenView(cell); });
    }
    WhenClicked(artImgContent->Find<Button>("btnConfirm"), [this] { artImgContent->Hide(); });
    WhenClicked("btnClose", [this] {
        Self().Hide();
        Ui().GetWindow(WindowType::TopWindow)->SetAsLastSibling();
    });
}

void ArtGallery::OnEnable() {
    // A large view left open last time would otherwise cover the cells.
    artImgContent->Hide();
    for (const Handle<BtnIdx>& cell : artContent->AllInChildren<BtnIdx>(true)) {
        Object& art = cell->Find("Mask/Art");
        // Art and lock are opposites, and locked cells skip the loading of pictures. Since this
        // runs at every enable, a picture unlocked meanwhile appears at the next opening.
        art.SetActive(IsUnlocked(*cell));
        cell->Find("Lock").SetActive(!art.IsActive());
        if (art.IsActive()) FillCell(*cell, art);
    }
}

void ArtGallery::OpenView(const BtnIdx& cell) const {
    // Locked cells carry a click handler too, so the tap is turned away here, before any sound.
    if (!IsUnlocked(cell)) return;
    AudioController::PlayUISoundEffect(AudioSound::UI_Switch);
    FillView(cell, *artImgContent);
    artImgContent->Show();
}

// Closes one layer a call. With both open, the first call hides the large view and the second the
// gallery; a third gives false, which RecAndArtWin takes as its cue to close the whole window.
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

void SummArtWin::Number(BtnIdx& cell, int place) const {
    // Places 0 to 16 get ids 1 to 17. Place 17 gets kFirstLordArt, place 18 the id after it, and
    // so on.
    cell.btnIdx = place < kOrdinarySummoners ? place + 1 : Summoner::kFirstLordArt + place - kOrdinarySummoners;
}

bool SummArtWin::IsUnlocked(const BtnIdx& cell) const { return Gallery::unlockSummonerPic.contains(cell.btnIdx); }

void SummArtWin::FillCell(const BtnIdx& cell, const Object& art) const { art.Get<Image>().SetSprite(PortraitOf(cell)); }

void SummArtWin::FillView(const BtnIdx& cell, const Object& view) const {
    const int id = cell.btnIdx;
    view.Get<ArtImg>().UpdateStory(id);
    view.Find<Text>("vocation").Set(ConfigController::summStoryConfig.GetDescriptionVocationById(id));
    view.Find<Image>("ImgArt/Image").SetSprite(PortraitOf(cell));
    // The small figure on the picture page and the one on the character page share a sprite, which
    // is not the portrait used above.
    for (const char* figure : {"ImgArt/ImgArtSmall", "ImgChara/Image"}) {
        view.Find<Image>(figure).SetSprite(fmt::format("SummonerTexture/su_{}", id));
    }
}

void ArtImg::OnCreate() {
    WhenClicked("btnPic", [this] { Show(Page::Picture); });
    WhenClicked("btnChara", [this] { Show(Page::Character); });
    WhenClicked("btnStory", [this] { Show(Page::Story); });
    // Runs only at creation, so the view opens later on whichever page was chosen last.
    Show(Page::Picture);
}

// The picture also stays on beneath the story: Story turns on ImgArt and ImgStory, and only
// Character swaps the picture out.
void ArtImg::Show(Page page) const {
    Find("ImgArt").SetActive(page != Page::Character);
    Find("ImgChara").SetActive(page == Page::Character);
    Find("ImgStory").SetActive(page == Page::Story);
    Find("btnPic/Chosen").SetActive(page == Page::Picture);
    Find("btnChara/Chosen").SetActive(page == Page::Character);
    Find("btnStory/Chosen").SetActive(page == Page::Story);
}

void ArtImg::UpdateStory(int id) const {
    Find<Text>("ImgStory/Scroll View/Viewport/Content/Text")
        .Set(ConfigController::summStoryConfig.GetDescriptionById(id));
}

// ---- Monsters

void MonsArtWin::OnEnable() {
    // The base goes first, as it settles which cells are locked and fills the open ones.
    ArtGallery::OnEnable();
    // Headings carry no race id of their own; their order among the children must follow the race
    // ids, which start at 1.
    for (int raceId = 1; const auto& heading : raceNames->Children()) {
        const std::string race = ConfigController::GetMonsterRaceByIdx(raceId);
        heading->Get<Text>().Set(RaceName(raceId));
        // A race that has fewer pictures than cells shows its emblem in the last, in place of a lock that never opens.
        const bool isShort = Monstereak::PictureCount(race) < kPicturesPerRace;
        // Races count from 1 and cells from 0, so race 1 ends at place kPicturesPerRace - 1, and
        // race 2 one full row later.
        if (isShort) Cell(raceId * kPicturesPerRace - 1).Find<Image>("Lock").sprite = RaceIcon(race);
        ++raceId;
    }
}

// Cells run race by race. Place 0 is race 1, picture 1; place kPicturesPerRace is race 2, picture
// 1.
void MonsArtWin::Number(BtnIdx& cell, int place) const {
    cell.mRaceIdx = place / kPicturesPerRace + 1;
    cell.btnIdx = Gallery::MonsterPictureId(cell.mRaceIdx, place % kPicturesPerRace + 1);
}

bool MonsArtWin::IsUnlocked(const BtnIdx& cell) const {
    // Both the race and the single picture must be unlocked; either alone leaves the cell locked.
    return Gallery::unLockMracePic.contains(cell.mRaceIdx) && Gallery::unlockMonsterPic.contains(cell.btnIdx);
}

// Also draws the large view, so its art object needs the same Body, Back and Front children as a
// cell.
void MonsArtWin::FillCell(const BtnIdx& cell, const Object& art) const {
    const std::string race = ConfigController::GetMonsterRaceByIdx(cell.mRaceIdx);
    const int picture = PictureOf(cell);
    const MonsterMaterial material =
        Monstereak::LoadMaterial(race, picture, ConfigController::GetMonsterImgCurLevel(race, picture));
    art.Find<Image>("Body").sprite = Monstereak::LoadPicture(race, picture);
    for (const auto& [name, sprite] : {std::pair{"Back", material.back}, {"Front", material.front}}) {
        // One flag governs both effect layers, so they show or hide together.
        art.Find(name).SetActive(material.isEffectOn);
        art.Find<Image>(name).sprite = sprite;
    }
}

void MonsArtWin::FillView(const BtnIdx& cell, const Object& view) const {
    // Descriptions are looked up by the folder name from the language config, not by the race
    // string that the pictures use.
    const std::string folder = ConfigController::languageConfig.RaceFolder(cell.mRaceIdx);
    FillCell(cell, view.Find("ImgArt/Art"));
    view.Find<Text>("textRace").Set(RaceName(cell.mRaceIdx));
    view.Find<Text>("ImgStory/Text").Set(ConfigController::monsterRaceConfig.GetDescriptionByRace(folder));
}

void MonsArtWin::DeclareFields(Fields& fields) {
    // Binds the handles of the base, without which the inherited methods would have no cells to
    // work on.
    ArtGallery::DeclareFields(fields);
    fields("raceNames", raceNames);
}

}  // namespace fc

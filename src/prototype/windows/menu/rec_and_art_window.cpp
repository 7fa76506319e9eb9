/*
 * Switches one window between a page of records and a page of galleries. A toggle that turns on
 * calls TabUpdate, which takes the page from togRec alone and has GetRecText rebuild the lines
 * when the records show. The gallery buttons go through ShowGallery, which leaves one of the two
 * visible.
 */
#include "prototype/windows/menu/rec_and_art_window.h"

#include "engine/widgets/button.h"
#include "prototype/core/event_trigger_listener.h"
#include "prototype/game/record_manager.h"

namespace fc::prototype {
namespace {

constexpr std::string_view kStaffGallery = "SorcererArtWindow";
constexpr std::string_view kMonsterGallery = "MonsterArtWindow";

}  // namespace

void RecAndArtWindow::DeclareFields(Fields& fields) {
    // OnCreate uses the toggles unchecked, so these fields must be assigned by then.
    fields("togRec", togRec);
    fields("togArt", togArt);
    fields("recLines", recLines);
}

void RecAndArtWindow::OnCreate() {
    CloseOnClick("TopBar/btnClose", "关闭记录&图鉴");
    OnClick(Find("ArtContent/btnSorcererArt"), "召唤师图鉴", [this] { ShowGallery(kStaffGallery); });
    OnClick(Find("ArtContent/btnMonsterArt"), "怪兽图鉴", [this] { ShowGallery(kMonsterGallery); });
    for (const auto& toggle : {togRec, togArt}) {
        toggle->onValueChanged.Add(*this, [this](bool isOn) {
            // When one toggle replaces the other, both report a change; acting only on the one
            // turned on updates the page once.
            if (isOn) TabUpdate();
        });
    }
}

void RecAndArtWindow::TabUpdate() const {
    Find("RecContent").SetActive(togRec->IsOn());
    Find("ArtContent").SetActive(!togRec->IsOn());
    ShowGallery("");
    if (togRec->IsOn()) GetRecText();
}

void RecAndArtWindow::GetRecText() const {
    // Without this, every return to the records would add the lines again below the old ones.
    recLines->DestroyChildren();
    RecordManager::Instance().ReadHireRec();
    RecordManager::Instance().CreateText(*recLines);
}

void RecAndArtWindow::ShowGallery(std::string_view name) const {
    // A name that matches neither gallery hides both.
    for (const auto gallery : {kStaffGallery, kMonsterGallery}) {
        Find("ArtContent").Find(gallery).SetActive(gallery == name);
    }
}

void MonsterArtWindow::OnCreate() {
    int index = 0;
    for (const auto& button : Find("ArtContent").AllInChildren<Button>()) {
        // The number is fixed in the trace text at setup: the first button found logs 0, the next
        // 1.
        OnClick(button->Self(), fmt::format("怪兽图鉴：{}", index++));
    }
}

}  // namespace fc::prototype

#include "screens/main/plan/tar_map.h"

#include "engine/base/strings.h"
#include "engine/graphics/image.h"
#include "engine/resources.h"
#include "engine/scene/fields.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "game/rules/incursion_formulas.h"
#include "screens/main/plan/incursion_win.h"
#include "screens/main/windows/ui_controller.h"
#include "tables/config_controller.h"

namespace fc {
namespace {

/// Where the content stands when it shows the first zones: as far up as it goes, with the picture's last strip sunk
/// below the rim, so that the labels of the first zones and those of the row above both clear it.
constexpr Vec2 kHome{3.814f, 340};

}  // namespace

Sprite ZonePicture(const std::string& tarkingdomName) {
    return Resources::TrySprite("Map/zone" + std::to_string(ConfigController::GetTarZoneID(tarkingdomName)));
}

void BtnTarAttributes::DeclareFields(Fields& fields) { fields("vGate", vGate); }

void BtnTarAttributes::OnCreate() {
    tarkingdomName = ConfigController::GetTarByTarkingdomId(NumberIn(Self().name));
    Find<Text>("Plate/Text").Set(ConfigController::GetTarZoneNameByTarkingdomName(tarkingdomName));
}

void BtnTarAttributes::OnFrame() { Find("Chosen").SetActive(PlanWindow().Planned().tar == tarkingdomName); }

void BtnTarAttributes::ImageUpdate() {
    const bool isUnlocked = ConfigController::GetTarZoneLockFlag(tarkingdomName);
    Find<Image>("Landmark").color = isUnlocked ? colors::kWhite : colors::kGrey;
    Find("Lock").SetActive(!isUnlocked);
    Find("dflag").SetActive(IsConquered(ConfigController::GetTarZoneInfoByTarkingdomName(tarkingdomName)));
    if (vGate) vGate->SetActive(isUnlocked && ConfigController::IsTheFinalTar(tarkingdomName));
}

void TarMap::OnCreate() {
    Get<ScrollView>().content->anchoredPosition = kHome;
    for (const Handle<BtnTarAttributes>& zone : Self().AllInChildren<BtnTarAttributes>()) {
        WhenClicked(zone->Get<Button>(), [zone] { OnClick(*zone); });
    }
}

// The tutorial's spotlight rests on the first zone, which must not be scrolled out of it.
void TarMap::OnFrame() { Get<ScrollView>().vertical = !PlanWindow().IsGuiding(); }

void TarMap::OnClick(const BtnTarAttributes& zone) {
    if (!PlanWindow().InSideGuidCircle()) return;
    if (ConfigController::GetTarZoneLockFlag(zone.tarkingdomName)) {
        PlanWindow().OperationOneDone(zone.tarkingdomName);
    } else {
        Ui().ShowTarInfoWin(ConfigController::GetTarZoneInfoByTarkingdomName(zone.tarkingdomName));
    }
}

}  // namespace fc

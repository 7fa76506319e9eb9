#include "screens/main/plan/tar_map.h"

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

Sprite ZonePicture(const std::string& tarkingdomName) {
    return Resources::TrySprite("Map/zone" + std::to_string(ConfigController::GetTarZoneID(tarkingdomName)));
}

// The tutorial's spotlight rests on the first zone, which must not be scrolled out of it.
void TarMap::OnFrame() { Get<ScrollView>().vertical = !PlanWindow().IsGuiding(); }

void BtnTarAttributes::DeclareFields(Fields& fields) {
    fields("zoneId", zoneId);
    fields("vGate", vGate);
}

void BtnTarAttributes::OnCreate() {
    tarkingdomName = ConfigController::GetTarByTarkingdomId(zoneId);
    Find<Text>("Plate/Text").Set(ConfigController::GetTarZoneNameByTarkingdomName(tarkingdomName));
    WhenClicked(Get<Button>(), [this] { OnClick(); });
}

void BtnTarAttributes::OnFrame() { Find("Chosen").SetActive(PlanWindow().Planned().tar == tarkingdomName); }

void BtnTarAttributes::ImageUpdate() {
    const bool isUnlocked = ConfigController::GetTarZoneLockFlag(tarkingdomName);
    Find<Image>("Landmark").color = isUnlocked ? colors::kWhite : colors::kGrey;
    Find("Lock").SetActive(!isUnlocked);
    Find("dflag").SetActive(IsConquered(ConfigController::GetTarZoneInfoByTarkingdomName(tarkingdomName)));
    if (vGate) vGate->SetActive(isUnlocked && ConfigController::IsTheFinalTar(tarkingdomName));
}

void BtnTarAttributes::OnClick() const {
    if (ConfigController::GetTarZoneLockFlag(tarkingdomName)) {
        PlanWindow().OperationOneDone(tarkingdomName);
    } else {
        Ui().ShowTarInfoWin(ConfigController::GetTarZoneInfoByTarkingdomName(tarkingdomName));
    }
}

}  // namespace fc

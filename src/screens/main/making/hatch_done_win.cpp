/*
 * Shows the last monster in the list and sends it off on confirm. OnEnable takes the handle that
 * the other methods work on, fills the window and uploads the player's standing. A new name is
 * taken both when typing ends and again on confirm, so a name still in the field is not lost.
 */
#include "screens/main/making/hatch_done_win.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/graphics/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/text.h"
#include "framework/tr.h"
#include "game/field/monstereak_controller.h"
#include "game/game_controller.h"
#include "game/leaderboard/server.h"
#include "game/ports/tutorial.h"
#include "game/setting_keys.h"
#include "game/sound/audio_controller.h"
#include "game/staff/sorcerer_controller.h"
#include "platform/storage/stored_settings.h"
#include "screens/common/stat_texts.h"
#include "screens/main/hud/bottom_win.h"
#include "screens/main/tutorial/guide_lines.h"
#include "screens/main/windows/ui_controller.h"

namespace fc {

void HatchDoneWin::OnCreate() {
    WhenClicked("btnConfirm", [this] { Confirm(); });
    Find<InputField>("nameField").onEndEdit.Add(*this, [this](const std::string&) { TakeTypedName(); });
}

void HatchDoneWin::OnEnable() {
    // With no monster there is nothing to show, and back() on an empty list is undefined. Confirm
    // and TakeTypedName test the handle for themselves.
    if (MonstereakController::monsList.empty()) return;
    monstereak = MonstereakController::monsList.back();
    AudioController::PlayUISoundEffect(AudioSound::UI_Drum);
    Find<Text>("textName").Set(monstereak->name);
    ShowTraits(Find("Traits"));
    ShowSkills();
    ShowAttributes();
    ShowPicture();
    Upload();
}

void HatchDoneWin::ShowAttributes() const {
    for (Attribute attribute : kAttributes) {
        const int value = AttributeOf(*monstereak, attribute);
        const int bonus = Ui().Hud().StrengthenBonus()[IndexOf(attribute)];
        const std::string brackets = bonus == 0 ? "" : TintedByChange(fmt::format("({})", bonus), bonus);
        // The value already includes the bonus, so the two are shown apart: 30 with a bonus of 5
        // reads 25(5), and with -5 it reads 35(-5). Widening to 64 bits keeps the subtraction from
        // overflowing.
        AttributeTexts(Self())[attribute].Set(fmt::format("{}{}", int64_t{value} - bonus, brackets));
    }
}

void HatchDoneWin::ShowPicture() const {
    const MonsterMaterial& material = monstereak->mspriteMaterial;
    Find<Image>("Stage/imgMons").sprite = monstereak->mhsprite;
    for (const auto& [path, layer] : {std::pair{"Stage/Back", material.back}, {"Stage/Front", material.front}}) {
        Find<Image>(path).sprite = layer;
        // A layer shows only when the effect is on and the material has a sprite for it.
        Find(path).SetActive(material.isEffectOn && layer);
    }

    // The king of beasts bursts onto the stage at its two finest effect levels.
    const bool isBeast = monstereak->kind == Tr("野兽种");
    Find("Stage/clusterExplosion_s").SetActive(isBeast && material.name.ends_with("6_4"));
    Find("Stage/ClusterExplosion_l").SetActive(isBeast && material.name.ends_with("6_5"));
}

void HatchDoneWin::Upload() const {
    // RecordAsBest is called while the arguments are built, so taking out the upload would take
    // out that call too.
    Server::UpdaLoadPlayerInfo(GameController::playerNickName,
                               platform::StoredSettings::GetInt(setting_keys::kHatchNumb), monstereak->RecordAsBest(),
                               SorcererController::GetThePowerTopSummonerInfo());
}

void HatchDoneWin::TakeTypedName() {
    auto& field = Find<InputField>("nameField");
    if (monstereak) {
        monstereak->Rename(std::string(Trim(field.Value())));
        // Reads the name back from the monster, so the window shows what Rename has kept and not
        // the raw text.
        Find<Text>("textName").Set(monstereak->name);
    }
    // Emptied after each use, so a confirm that follows a finished edit passes Rename an empty
    // text.
    field.SetValue("");
}

void HatchDoneWin::Confirm() {
    TakeTypedName();
    Ui().CloseWindow(WindowType::HatchDoneWindow);
    if (!monstereak) return;

    // Read before ConfirmResult, so that the line at the end depends on the tutorial's state at
    // the moment of the click.
    const bool isTutorialsFirst = Tutorial::IsUpTo(GuidState::Incursion);
    monstereak->ConfirmResult();
    // This flag belongs to the class and not to one monster, so it is read straight after this
    // monster's ConfirmResult.
    if (Monstereak::isSameToP) {
        LogInfo("-- isSameToP --2");
        Ui().ShowTips(
            Tr("魔神大人！") + monstereak->tar +
            Tr("已制定出应急方案，将有效针对该组合的怪物。下次制造时需要更换怪物的个性组合，打他们一个措手不及！"));
    }
    Ui().CreateObjDoScrollTo();
    if (isTutorialsFirst) Tutorial::ShowLine(guide_line::kMonsterSentOut);
    AudioController::PlayUISoundEffect(AudioSound::UI_Drum);
}

}  // namespace fc

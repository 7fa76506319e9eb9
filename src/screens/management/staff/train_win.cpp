/*
 * Trains one summoner with goods from the bag and sells its level-ups. InitSumm must come first,
 * as training and buying dereference `summoner`. It draws the summoner and builds the goods rows;
 * the detail window later sets a row's amount and calls LevelUp, which spends it and redraws both.
 * BuyLevel is a separate path that pays coins.
 */
#include "screens/management/staff/train_win.h"

#include "engine/base/log.h"
#include "engine/graphics/image.h"
#include "engine/graphics/particles.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "framework/tr.h"
#include "game/effects/effect_targets.h"
#include "game/sound/audio_controller.h"
#include "screens/common/stat_texts.h"
#include "screens/main/windows/ui_controller.h"
#include "screens/management/goods.h"
#include "screens/management/paying.h"
#include "screens/management/staff/selectable_items.h"
#include "screens/management/staff/summ_info_panel.h"
#include "screens/management/staff/summ_items.h"
#include "tables/config_controller.h"

namespace fc {
namespace {

constexpr float kJumpHeight = 36;
// One leg of the jump, so its four legs last 0.64 seconds.
constexpr float kJumpSeconds = 0.16f;
/// Up and down, twice.
constexpr int kJumpLoops = 4;

// A value of 50 under a limit of 50 reads 50(Max).
std::string SetSummAttrText(int value, int limt) { return std::to_string(value) + (value >= limt ? "(Max)" : ""); }

/// The first position of a bag table holds no stack.
void AddRows(const Object& rowTemplate, Object& content, int count, int (*idAt)(int)) {
    // A count of 3 therefore gives two rows, and a count of 1 gives none.
    for (int order = 1; order < count; ++order) rowTemplate.Clone(content).Get<SummItem>().InitIdx(idAt(order));
}

}  // namespace

void TrainWin::DeclareFields(Fields& fields) {
    SummonerView::DeclareFields(fields);
    fields("summItem", summItem);
    fields("summBookItem", summBookItem);
    fields("GoodsContent", GoodsContent);
    fields("emptyBagNote", emptyBagNote);
    fields("LevelUpBar", LevelUpBar);
    fields("textLevelUpNum", textLevelUpNum);
    fields("figure", figure);
    fields("sparks", sparks);
}

void TrainWin::OnCreate() {
    for (const char* button : {"UserItems/btnClose", "Goods/btnConfirm"}) {
        WhenClicked(button, [] { Ui().CloseWindow(kWindow); });
    }
    WhenClicked(LevelUpBar->Find<Button>("btnOk"), [this] { BuyLevel(); });
    WhenClicked(LevelUpBar->Find<Button>("btnNo"), [this] { LevelUpBar->Hide(); });
}

void TrainWin::InitSumm(Summoner& trainee) {
    LogInfo("-- InitSumm --");
    summoner = trainee;
    figure->sprite = trainee.imgSprite;
    InitOrUpdateInfo();
    InitOrUpdateGoods();
    // With picks still counted, the marked abilities keep their colours.
    if (levelUpNum == 0) WhitenAbilities();
}

void TrainWin::InitOrUpdateInfo() const {
    ShowSummoner();
    for (const Ability ability : kAbilities) {
        // Written after ShowSummoner, whose plain ability texts would otherwise replace the (Max)
        // mark.
        AbilityText(ability).Set(SetSummAttrText(AbilityOf(*summoner, ability), summoner->levelUpLimt));
    }
    LevelUpBar->SetActive(CanLevelUp());
    // The price is read under this test because `at` throws once the level has passed the price
    // list.
    if (CanLevelUp()) LevelUpBar->Find<Text>("textLevelUpPrice").Set(std::to_string(LevelUpPrice()) + Tr("金"));
    if (summoner->summInfoPanel) summoner->summInfoPanel->Get<SummInfoPanel>().UpdatePanelInfo();
}

void TrainWin::InitOrUpdateGoods() const {
    GoodsContent->DestroyChildren();
    AddRows(*summItem, *GoodsContent, ConfigController::GetPlayerMaterialCount(),
            ConfigController::GetPlayerMaterialIDByOrder);
    AddRows(*summBookItem, *GoodsContent, ConfigController::GetPlayerSkillBookCount(),
            ConfigController::GetPlayerSkillBookIDByOrder);
    // Tested after both lists are added, so a bag with only books hides the note too.
    emptyBagNote->SetActive(GoodsContent->ChildCount() == 0);
}

void TrainWin::UpdateGoodsIdx() const {
    for (const Handle<MaterialItems>& row : GoodsContent->AllInChildren<MaterialItems>()) {
        // Sibling indexes start at 0 and stacks at 1, so the first row takes order 1.
        row->InitIdx(ConfigController::GetPlayerMaterialIDByOrder(row->Self().SiblingIndex() + 1));
    }
}

void TrainWin::LevelUp() {
    for (const Handle<SummItem>& row : GoodsContent->AllInChildren<SummItem>()) {
        if (row->BeUsed(*summoner)) Cheer();
    }
    // The uses must be over by now: rebuilding destroys the rows and the amounts picked on them.
    InitOrUpdateGoods();
    InitOrUpdateInfo();
    UpdateGoodsIdx();
    SetLevelUpNum();
}

void TrainWin::SetAttriTextColor(const MaterialInfo& material, bool isSet) const {
    constexpr std::array kMarks{kMarkRed, kMarkBlue, colors::kYellow, kMarkGreen};
    if (const std::optional<Ability> ability = TargetAbility(MainTarget(material))) {
        AbilityText(*ability).color = isSet ? kMarks.at(IndexOf(*ability)) : colors::kWhite;
    }
}

void TrainWin::SetLevelUpNum(int count) {
    levelUpNum = count;
    textLevelUpNum->Set(Tr("已选择:") + std::to_string(count));
    textLevelUpNum->Self().SetActive(count > 0);
}

// Level 1 pays element 0.
int TrainWin::LevelUpPrice() const { return summoner->levelUpPrice.at(summoner->summLevel - 1); }

void TrainWin::BuyLevel() {
    // A refused payment leaves the level as it was.
    if (!Spend(Currency::Coin, LevelUpPrice())) return;
    summoner->LevelUp();
    InitOrUpdateInfo();
    AudioController::PlayUISoundEffect(AudioSound::SU_Show);
    Cheer();
}

void TrainWin::Cheer() {
    sparks->Play();
    // The next move is relative, so a running jump is finished first; starting from 20 above the
    // ground would make the figure end there.
    jump.Complete();
    jump =
        Animate().LocalMoveY(figure->Self(), kJumpHeight, kJumpSeconds).SetRelative().SetLoops(kJumpLoops, Loop::Yoyo);
}

}  // namespace fc

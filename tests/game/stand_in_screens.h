/// Screens with no looks: they keep to the interfaces' contracts and note what they are told.
#pragma once

#include <map>
#include <set>

#include "game/clock/time_controller.h"
#include "game/effects/effect_taked.h"
#include "game/field/monstereak_controller.h"
#include "game/game_controller.h"
#include "game/making/making.h"
#include "game/ports/window_screens.h"
#include "game/rules/amounts.h"
#include "game/staff/sorcerer_controller.h"

namespace fc {

// The card of one monster, with which a test can play the weekly bar by hand. StandInUi creates it
// and sets its monster, and StandInBar adds a kill number each time it is started.
class StandInCard : public Component, public DamageCard {
public:
    // A share of the full hit points: with fmhp at 500 each tick takes 10, so wear alone uses up a
    // fresh monster in about 50 ticks.
    static constexpr float kWearPerTick = 0.02f;

    /// What a weekly bar does once a second. True when the incursion has ended.
    static bool Tick(Monstereak& monster, int kills) {
        // A spent monster neither moves, kills nor wears, but DoDamageEnd is still asked, so a
        // caller that loops on Tick can learn of the end.
        if (!monster.IsSpent()) {
            monster.GoToAnotherZone();
            monster.KillInRealTime(kills);
            monster.fhp -= kWearPerTick * monster.fmhp;
        }
        return monster.DoDamageEnd(kills);
    }

    void UpdateMonsterText() override {}
    /// The animation ends at once. The rules have set the hit points already.
    void HpChangeTween(float, float, bool) override { monster->isReborning = false; }
    void ShowImgDead() override {}

    // Must be set before HpChangeTween is called, which goes through it without a check.
    Handle<Monstereak> monster;
    /// The kill number of each week.
    std::vector<int> weeks;
};

class StandInBar : public Component, public WeeklyBar {
    // The number is kept on the card and not on the bar, so the weeks gather in one list whichever
    // bar reports them.
    void Init(int killNum, int, int, Object& card) override { card.Get<StandInCard>().weeks.push_back(killNum); }
};

class StandInCauldron : public Component, public Cauldron {
public:
    // The countdown values in the order they were shown.
    std::vector<int> counts;

private:
    void FirstAnimPlay() override {}
    void SetTimeCountSate(bool) override {}
    void SetTimeCountText(int count) override { counts.push_back(count); }
    void SetTimeCountScale(bool) override {}
    // No animation to wait for: the collection ends inside this call, before the caller's next
    // line.
    void SpiritCollectEnd() override { SorcererController::CollectionEnd(); }
};

class StandInBall : public Component, public SpiritBall {
    void SetFace(BallColor, Attribute) override {}
};

/// It stands for every window at once, and pauses the game only when a test says so.
class StandInUi : public Component, public GameUi, public IncursionResultScreen, public EncounterScreen {
public:
    // Returned by AnyFontableObjActive, so it holds the game as an open window would until the
    // test clears it.
    bool isPausing = false;
    // Screen shadows are noted here too, whichever step they are asked for.
    std::vector<WindowType> opened;
    std::vector<std::string> tips;
    // Belongs to the latest tip. A plain tip replaces it with an empty action, so run it before
    // another tip comes.
    Action confirm;
    // The picks since the last ResetMainImg, with repeats counted once.
    std::set<int> leadersShown;
    int impsShown = 0;
    int anyTimeEvents = 0;
    IncursionResult lastResult;
    // Set back to 0 by InitInfo, so it belongs to the monster whose result was shown last.
    int ratioPointsShown = 0;
    /// The weeks in the field of the monsters that met heroes, and of those that met an incursion event.
    std::vector<int> encounterWeeks;
    std::vector<int> eventWeeks;

private:
    void OnCreate() override {
        // The rules find their screen through this static, and so does Ui() of the fixture.
        GameController::UIController = this;
        // Its object is also the result window, which starts closed.
        Self().Hide();
    }

    Handle<Object> GetWindow(WindowType type) const override {
        // The result and the encounter window are both this one object. Any other type gets null.
        const bool isMine = type == IncursionResultScreen::kWindow || type == EncounterScreen::kWindow;
        return isMine ? Handle<Object>(Self()) : nullptr;
    }
    Handle<Object> OpenWindow(WindowType type) override {
        opened.push_back(type);
        return nullptr;
    }
    void ShowScreenShadow(ShadowStep, WindowType type, float, float) override { OpenWindow(type); }
    bool AnyFontableObjActive() override { return isPausing; }
    void ShowAdsDemon() override { ++impsShown; }
    void AddSummInfoPanel(int seatKey) override {
        // The summoner must be in summHiredDic by now, as at() throws for a missing key. The panel
        // is a child of this object, so tests can count panels.
        SorcererController::summHiredDic.at(seatKey)->summInfoPanel = Object::Create("panel", &Self());
    }

    // Goes through the full overload, so that plain tips are listed as well.
    void ShowTips(const std::string& tip) override { ShowTips(tip, false, {}, {}); }
    void ShowTips(const std::string& tip, bool, Action comfirmAction, Action) override {
        tips.push_back(tip);
        confirm = comfirmAction;
    }
    void ShowTarMapTips(const std::string& tip) override { ShowTips(tip); }
    void ShowMraceTips(const std::string& tip) override { ShowTips(tip); }
    void ShowMspTips(const std::string& tip) override { ShowTips(tip); }
    void ShowMskillTips(const std::string& tip, Action action) override { ShowTips(tip, false, action, {}); }

    bool IsYearReword() const override { return false; }
    void ShowOrHideMysteryStore(bool) override {}
    Handle<Image> GetMagicTotemSprite() override { return nullptr; }

    void UpdateEventText(const std::string&) override {}
    void HatchSliderReset() override {}
    void HatchSliderSet(float) override {}
    void ResetAttributesInfo() override {}
    void SetAttributesInfo(const MonstereakInfo&, bool) override {}
    // More than a display: the gain is added to the monster in the making here. With an empty body
    // its attributes would not grow through this call.
    void AttributesInfoUpdate(const MonstereakInfo& gain) override {
        for (Attribute each : kAttributes) AttributeOf(Making::monstereakInfo, each) += AttributeOf(gain, each);
    }
    void AttributesImageAnim(Attribute) override {}
    void AttributesTextUpdateFixed(const MonstereakInfo&) override {}
    void ResetMainImg() override { leadersShown.clear(); }
    void SetMainImg(Sprite, int pick) override { leadersShown.insert(pick); }
    void SetAttributesInfo(const Monstereak&) override {}
    void SetAttributesSprite(const Monstereak&) override {}
    void CreateObjDamage(Monstereak& monster) override {
        // Both handles get the same object, so one card serves as damage card and as histogram
        // parent.
        monster.objD = monster.histoP = Object::Create("card", &Self());
        monster.objD->Add<StandInCard>().monster = monster;
    }
    void CreateObjDoScrollTo() override {}
    void CreateObjScrollBack() override {}

    // The step is in percent: from 0, four steps of 25 reach 1 and hatch. Effects go in before the
    // monster is created from the info, and HatchComplete comes last, when the monster exists.
    void HatchSliderUpdate(float perAdd) override {
        Making::processValue += perAdd / 100;
        if (Making::processValue < 1) return;
        EffectTaked::EffectForced(Making::monstereakInfo);
        MonstereakController::instance->CreateMonstereak(Making::monstereakInfo);
        SorcererController::instance->HatchComplete();
    }
    void RandomEventIncursionCall(EventApplier, Monstereak& monster) override {
        eventWeeks.push_back(monster.weekAlive);
    }
    void RandomEventAllTimeCall(EventApplier) override { ++anyTimeEvents; }
    void BragAboutPlayer(const std::string&) override {}

    void InitInfo(const Monstereak& monster) override {
        lastResult = monster.result;
        ratioPointsShown = 0;
    }
    void SetAndShowTextRePowerPoin(int points) override { ratioPointsShown = points; }

    void GetMonster(Monstereak& monster) override { encounterWeeks.push_back(monster.weekAlive); }
};

}  // namespace fc

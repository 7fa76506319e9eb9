/// The hub of the live game: it leads to the other controllers, keeps the wallet, rolls the rewards of an incursion,
/// saves what is under way and restarts the game.
#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"
#include "game/ports/game_ui.h"
#include "game/ports/tutorial.h"

namespace fc {

class Cauldron;
class MonstereakController;
class SorcererController;

class GameController : public Component {
public:
    static constexpr int kFirstRatioPoints = 7;
    static constexpr int kMaxRatioPoints = 41;

    // ---- Each controller plugs itself in when it is created

    static inline Handle<GameController> instance;
    static inline Handle<GameUi> UIController;
    static inline Handle<fc::SorcererController> SorcererController;
    static inline Handle<fc::MonstereakController> MonstereakController;

    static const auto& Instance() { return instance; }
    static const auto& GetUIController() { return UIController; }
    static const auto& GetSorcererController() { return SorcererController; }
    static const auto& GetMonstereakController() { return MonstereakController; }

    // ---- The start of a game

    /// Set by the title; the clock clears it when it has restored the saved game.
    static inline bool btnStartClicked = false;
    /// Set when the opening story has ended.
    static inline bool gameStart = false;
    /// A monster has set out since the scene loaded, or was restored.
    static inline bool incursion = false;
    static inline std::string playerNickName;

    /// Fills the mirrors from the player's table, having wiped a start that was left before the first making.
    static void InitPlayerInfo();

    // ---- The wallet. These are mirrors of the player's table, for reading; the operations below change them.
    // A change reaches the disk together with all else that its frame saves, so pay and hand over in one frame.

    static inline int curCoin = 0;
    static inline int curPrestige = 0;
    static inline int curDiamond = 0;
    static inline int curRatioPoint = 0;
    static inline int curRatioPointLimt = kFirstRatioPoints;
    static inline int curTotemId = 1;

    static void SetCoin(int value);
    /// `action` runs when the top bar has counted up.
    static void AddCoin(int value, Action action = {});
    /// No reduction refuses: the caller checks the funds.
    static void ReduceCoin(int value);
    static void SetPrestige(int value);
    static void AddPrestige(int value);
    static void ReducePrestige(int value);
    static void SetDiamond(int value);
    static void AddDiamond(int value);
    static void ReduceDiamond(int value);
    /// Setting and adding do nothing when the result would pass the limit.
    static void SetRatioPoint(int points);
    static void AddRatioPoint(int points);
    static void ReduceRatioPoint(int points);

    /// Pays half a year's wages.
    static void ReduceSalary();

    // ---- The yearly awards: how often each was won, and with what best value

    static inline int count_mrjs = 0;
    static inline int count_qgqc = 0;
    static inline int count_rbjf = 0;
    static inline int count_mstz = 0;
    static inline std::array<int, 4> yrTopData{};

    static void CupsLoad();
    static void CupsSave();

    // ---- Rewards. Each chance grows with every miss, and starts over with a hit or with the scene.

    /// May open a personality for research.
    void GetRandomMsp();
    /// May open a race for research, more likely when the target zone fell.
    void GetRandomMrace(bool isTarBoom);
    /// These two raise the ratio-point limit, and give the number of points that were really granted.
    int GetRandomRatioPoint();
    static int GetRatioPoint(int points);
    /// May reveal a defence or a weakness of the zone. A `rate` other than 0 replaces the running chance.
    bool RandomUnlockDefMracesOrWeakness(const std::string& tar, int rate);
    /// The weekly roll for an advert imp.
    static void ShowAdsDemon();
    /// The last roll brought one.
    static inline bool beShowed = false;

    // ---- Saving and restarting

    /// Saves the making and the monsters. Losing the focus and quitting do this too.
    static void SaveProgress();
    /// Both delete all progress but the nickname, and load the scene again.
    static void NewGamePlus();
    static void RestartAfterBankruptcy();

    // ---- Objects of the scene, set by the layout

    /// The cauldron, which shows only during a making.
    Handle<Object> HatchAnim;
    /// The popup that every window uses to describe a skill.
    Handle<Object> SkillInfoPanel;

    Handle<Cauldron> GetCauldron() const;
    /// With `isFrist` the cauldron begins at its first stage.
    void SetHatchAnimState(bool state, bool isFrist = false);

    void DeclareFields(Fields& fields) override;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFocusChanged(bool hasFocus) override;

    static void WipeStart();
    static void Restart(GuidState greeting);
    void OfferNestEgg();

    bool hasBeenCloseToBankruptcy = false;

    /// The running chances, in percent, of a personality, a ratio point, a race and a zone's secret.
    int rateNum = 10;
    int rateN = 0;
    int rN = 0;
    int unlockRate = 0;
};

}  // namespace fc

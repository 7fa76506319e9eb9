/// Manages the staff: the seats around the magic circle, the pool of candidates, hiring and firing, wages, and the
/// staff's part in a making and in its spirit-ball game.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/leaderboard/rank_info.h"
#include "game/ports/scene_parts.h"
#include "game/ports/window_type.h"
#include "game/staff/summoner.h"

namespace fc {

class Text;

/// The template of one look.
struct SummonerModel {
    SummonerType summonerType = SummonerType::DEFUALT;
    int sex = 0;
    Handle<Object> figureTemplate;

    void DeclareFields(Fields& fields);
};

/// What the next candidate of a recruitment is to be.
struct CandidateDraw {
    int summLevel = 1;
    int vocationLevel = 1;
    /// When set, demon lord `diabloId` comes alone instead of all the others.
    bool isDiablo = false;
    int diabloId = 0;
};

/// The spirit balls of one colour that the player has caught.
struct CaughtBalls {
    int count = 0;
    PerAttribute byAttribute{};
};

/// Orders summoners by wage, lowest first.
struct WageComparer {
    bool operator()(const Handle<Summoner>& one, const Handle<Summoner>& other) const {
        return one->wage < other->wage;
    }
};

class SorcererController : public Component {
public:
    /// With an art number after it, the clip set of that summoner as a leader.
    static constexpr std::string_view figure_SpUrl = "Animations/Leader/";
    /// The attribute balls that a leader throws.
    static constexpr int commboMainPowerNum = 3;

    static inline Handle<SorcererController> instance;

    // ---- Seats

    /// The seats in use, in order.
    std::vector<Handle<Object>> seats;

    /// Adds `num` seats, places them all by layout `postype` (0 to 5) and stores its totem. With 0 it does nothing.
    void AddSeats(int num, int postype);
    void ShowSeats();
    void HideSeats();
    /// The number of free seats.
    static int GetAvaSummNum();
    /// True, with a tip, when every seat is taken.
    bool IsSeatsLess() const;
    static Sprite ChangeTotemSprite(int postype);

    // ---- Candidates and staff

    /// The candidates, under keys from 1. One that is hired stays here until the next pool.
    static inline std::map<int, Handle<Summoner>> summDic;
    static inline std::vector<int> hiredKey;
    /// The staff, under their seat's index plus 1.
    static inline std::map<int, Handle<Summoner>> summHiredDic;
    static inline bool playerHasDiablo = false;
    /// A summoner was created after the game started; the hiring window clears it.
    static inline bool willShow = false;

    /// Replaces the pool by `hireNum` candidates of different looks, calling `draw` for each try.
    void PreHireSummoner(int hireNum, const std::function<CandidateDraw()>& draw);
    /// Adds a hidden candidate to the pool. Empty when no template has its type and sex.
    Handle<Summoner> CreateSummoner(const SummonerInfo& record, int summLevel);
    /// False when nobody was hired, which includes asking whether to pay the deposit on credit. `onHired` runs when
    /// the hire goes through, now or after that question.
    bool HireSummoner(int key, Action onHired = {});
    /// Removes the summoner, its row and its panel.
    void FireSummoner(Summoner& summoner);
    /// Removes all staff for a restart, leaving their rows.
    void ResetTheCrl();

    /// Seats the saved staff, and asks again for wages that are still due.
    void SetDefaultSumm();
    /// Shows the recruitment windows once, so that they take up a stored recruitment.
    static void ResumeHire();
    static SummonerInfo DefaultSummonerInfo();
    /// Logs the sizes of the pool and of the staff.
    static void TestLog();

    /// The staff in seat order; a copy, safe to walk while someone is hired or fired.
    static std::vector<Handle<Summoner>> Staff();
    /// The best summoner there has been, which is stored.
    static SummonerRankInfo GetThePowerTopSummonerInfo();

    // ---- Monthly wages

    static int GetSummWageSum();
    static int GetPreWageInTable();
    static void SetPreWageInTabel();
    /// Lowest first.
    static std::vector<Handle<Summoner>> SortSummByWage();

    // ---- The staff's part in a making

    /// The staff have a making to work on, and are working right now.
    static inline bool isHatching = false;
    static inline bool isDo = false;
    /// The seconds between two ticks of a summoner who is not on fire.
    static inline float contributeTime = 1;

    /// Sets the staff to work: on a new making, a restored one or one that was paused.
    void HatchStart(bool isFromSave = false);
    /// Pauses the work, and opens the window if one is given.
    void HatchStop(std::optional<WindowType> windowType = {});
    void HatchComplete();
    static void PowerUpByRatioPoints();

    // ---- The spirit-ball game

    /// How many balls the last summoner throws, one a second; catching starts after them.
    static inline int ballNum = 0;

    void DrawSpBalls();
    static void CatchBall(BallColor color, Attribute attribute);
    static const CaughtBalls& Caught(BallColor color);
    static void CollectionEnd();

    // ---- Skill texts

    static void SetSkillTextColor(const std::optional<SkillInfo>& skill, Text& text);
    /// Empty for an id that is no demon-lord skill.
    static std::string DescOfDiabloSkill(int skillTabId);

    // ---- Set by the layout

    /// The parent of the candidates and of the spirit balls.
    Handle<Object> SumPool;
    /// Where caught balls fly to.
    Handle<Object> ballEnd;
    /// Templates.
    Handle<Object> spBall;
    Handle<Object> attribuesBall;
    Handle<Object> summInfoPanel;
    Handle<Object> smoke;
    Handle<Object> manFire;

    void DeclareFields(Fields& fields) override;

private:
    void OnCreate() override;

    void PlaceSeats(int postype);
    void SetTotem();
    std::optional<int> FirstFreeSeatKey() const;
    /// 0 for a summoner who has no seat.
    static int SeatKeyOf(const Summoner& summoner);

    void ClearPool();
    Handle<Summoner> CandidateToHire(int key) const;
    void CompleteHire(int key, const Action& onHired);
    void HireSummonerTest();
    void Seat(Summoner& summoner, int seatKey);
    static void Unseat(Summoner& summoner);

    void StartCountdown();
    Routine Countdown();

    static inline std::array<CaughtBalls, 3> caughtBalls;

    std::vector<SummonerModel> summonerArray;
    /// Every seat there can be.
    std::vector<Handle<Object>> seatList;
    /// The running countdown of the spirit-ball game.
    RoutineHandle CollEnd;
};

}  // namespace fc

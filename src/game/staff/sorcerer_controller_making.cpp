/*
 * Drives the staff through a making and runs the timed spirit-ball game. HatchStart, HatchStop and
 * HatchComplete move two shared flags: isHatching lasts for the whole making, while isDo drops
 * during a pause. The ball game first clears the last catch, lets the staff throw, then a
 * countdown routine opens and closes Making::canBeCollected and hands over to the cauldron.
 * CatchBall fills the tallies that Caught reads.
 */
#include "engine/base/log.h"
#include "game/game_controller.h"
#include "game/making/making.h"
#include "game/sound/audio_controller.h"
#include "game/staff/sorcerer_controller.h"
#include "tables/config_controller.h"

namespace fc {
namespace {

constexpr int kPrestigePerMaking = 50;
// Out of 2000, so 30 is a chance of 1.5 percent a tick before any event adds to it.
constexpr int kFireRateAfterMaking = 30;

constexpr int kBallGameLine = 9;
constexpr int kCountdownFrom = 5;
/// How long the countdown's number stays small between two beats.
constexpr float kCountdownDip = 0.1f;

std::vector<Handle<Summoner>> Workers() {
    if (SorcererController::summHiredDic.empty()) LogInfo("至少需要有一个召唤师！");
    return SorcererController::Staff();
}

/// The races take turns at the three pieces.
AudioSound MusicOfMaking() {
    constexpr std::array kPieces{AudioSound::MU_Hatch_1_1, AudioSound::MU_Hatch_1, AudioSound::MU_Hatch_2};
    // The remainder by 3 picks the piece: ids 1 and 4 both give MU_Hatch_1.
    return kPieces[static_cast<size_t>(ConfigController::GetMonsterIdByRace(Making::monstereakInfo.kind)) %
                   kPieces.size()];
}

/// Whether the pick was made. It stays made when its leader has been fired since.
bool RestoreLeader(LeaderPick pick, int leaderId) {
    for (const Handle<Summoner>& summoner : SorcererController::Staff()) {
        if (summoner->idInSaveTable != leaderId) continue;
        GameController::UIController->SetMainImg(summoner->imgHead, static_cast<int>(pick));
    }
    return leaderId != 0;
}

}  // namespace

// The old value of isHatching separates a new making from a paused one, so it may be set only
// after both tests. A paused making keeps its slider, attributes and music; a restored one keeps
// the first two but needs the music started.
void SorcererController::HatchStart(bool isFromSave) {
    GameUi& ui = *GameController::UIController;
    if (isFromSave) {
        GameController::instance->SetHatchAnimState(true);
        Making::mouldMain = RestoreLeader(LeaderPick::Mould, ConfigController::GetPlayerMsId());
        Making::intellMain = RestoreLeader(LeaderPick::Initiation, ConfigController::GetPlayerInsId());
    } else if (!isHatching) {
        ui.HatchSliderReset();
        ui.ResetAttributesInfo();
    }
    if (!isHatching) {
        ui.CreateObjScrollBack();
        AudioController::BgmPlayEx(MusicOfMaking());
    }

    isHatching = isDo = true;
    for (const Handle<Summoner>& summoner : Workers()) {
        LogInfo("i : {}", SeatKeyOf(*summoner));
        summoner->MakeContribution();
    }
}

void SorcererController::HatchStop(std::optional<WindowType> windowType) {
    // isHatching stays true, which lets the next HatchStart resume instead of resetting.
    isDo = false;
    for (const Handle<Summoner>& summoner : Workers()) summoner->StopMakeContribution();
    if (windowType) GameController::UIController->OpenWindow(*windowType);
}

void SorcererController::HatchComplete() {
    isHatching = isDo = Making::isOnHatch = false;
    Making::ResetMainFlag();
    contributeTime = Making::mainPowerRate = 1;
    Summoner::getFireRate = kFireRateAfterMaking;

    GameController::AddPrestige(kPrestigePerMaking);
    for (const Handle<Summoner>& summoner : Workers()) summoner->FinishMaking();
    // An id of 0 means that no leader was picked; RestoreLeader would otherwise report this
    // making's picks as made for the next one.
    ConfigController::SetPlayerMsId(0);
    ConfigController::SetPlayerInsId(0);

    GameController::instance->SetHatchAnimState(false);
    GameController::UIController->ResetMainImg();
    AudioController::BgmStopEx();
}

void SorcererController::PowerUpByRatioPoints() {
    for (const Handle<Summoner>& summoner : Workers()) summoner->PowerUpByRatioPoints();
}

void SorcererController::DrawSpBalls() {
    // Has to be reset before the summoners start to throw, since Countdown waits this many
    // seconds.
    ballNum = 0;
    caughtBalls = {};
    Making::canBeCollected = false;
    for (const Handle<Summoner>& summoner : Workers()) summoner->SpBallStart();
    LogInfo("in  DrawSpBalls");

    if (Tutorial::IsUpTo(GuidState::Hatch)) {
        Tutorial::ShowLine(kBallGameLine, WhileAlive([this] { StartCountdown(); }));
    } else {
        StartCountdown();
    }
}

void SorcererController::StartCountdown() {
    // A countdown left from an earlier game would close the catching of this one too early.
    CollEnd.Stop();
    CollEnd = StartRoutine(Countdown());
}

// Catching opens after `ballNum` seconds and lasts seven beats, 5 down to -1, of 1.1 seconds each.
// With 3 balls it opens at 3 seconds and closes at about 10.7.
Routine SorcererController::Countdown() {
    const Handle<Cauldron> cauldron = GameController::instance->GetCauldron();
    co_await WaitSeconds(static_cast<float>(ballNum));
    Making::canBeCollected = true;

    for (int count = kCountdownFrom; count >= -1; --count) {
        cauldron->SetTimeCountScale(true);
        co_await WaitSeconds(1);
        AudioController::PlayUISoundEffect(AudioSound::UIDingdong3);
        cauldron->SetTimeCountScale(false);
        cauldron->SetTimeCountText(count);
        co_await WaitSeconds(kCountdownDip);
        // The counter is switched on only after its first number is set, so no number of an
        // earlier game shows.
        if (count == kCountdownFrom) cauldron->SetTimeCountSate(true);
    }

    Making::canBeCollected = false;
    for (const Handle<Object>& child : SumPool->Children()) {
        // Candidates wait in the pool too.
        if (child != ballEnd && !child->TryGet<Summoner>()) child->Destroy();
    }
    cauldron->SetTimeCountSate(false);
    cauldron->SpiritCollectEnd();
}

// `count` and one entry of `byAttribute` rise together, so the total equals the sum over the
// attributes. A colour or attribute out of range makes at() throw.
void SorcererController::CatchBall(BallColor color, Attribute attribute) {
    CaughtBalls& caught = caughtBalls.at(static_cast<size_t>(color));
    ++caught.count;
    ++caught.byAttribute.at(IndexOf(attribute));
}

const CaughtBalls& SorcererController::Caught(BallColor color) { return caughtBalls.at(static_cast<size_t>(color)); }

void SorcererController::CollectionEnd() { GameController::UIController->OpenWindow(WindowType::BallCollectionEndWin); }

}  // namespace fc

/*
 * Owns the list of monsters in the field and the records of the best incursions. A monster enters
 * through `CreateMonstereak` after a making or through `SetAliveMonsters` after a load. Both go by
 * way of `NewMonster` and `ShowOnHud`, so it is in `monsList` and has been shown on the HUD before
 * it acts; it leaves through `DestroyMonstereak`. The list and the records are static and outlive
 * the scene, so `OnCreate` must clear them before the first monster is added.
 */
#include "game/field/monstereak_controller.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/fields.h"
#include "engine/widgets/text.h"
#include "game/game_controller.h"
#include "game/making/making.h"
#include "game/ports/screen_state.h"
#include "game/ports/window_screens.h"
#include "game/sound/audio_controller.h"
#include "tables/config_controller.h"

namespace fc {
namespace {

/// The HUD takes a second to scroll to the restored cards before it turns to a restored making.
constexpr float kMakingRestoreDelay = 1.1f;

struct AmbientBeat {
    int leastSeconds;
    int mostSeconds;
    float volume;
};
constexpr AmbientBeat kAmbientBeats[] = {{8, 10, 0.2f}, {15, 19, 0.2f}, {10, 12, 0.3f}};

/// By `MspLevel`.
constexpr Color kPersonalityColors[] = {colors::kClear,
                                        Color::Bytes(211, 211, 211),
                                        Color::Bytes(33, 174, 73),
                                        Color::Bytes(83, 126, 201),
                                        Color::Bytes(169, 63, 192),
                                        Color::Bytes(225, 210, 50)};

// A level outside the table gets the clear colour. A negative one turns into a huge index in the
// cast and so fails the same test.
Color ColorOf(MspLevel level) {
    const auto index = static_cast<size_t>(level);
    return index < std::size(kPersonalityColors) ? kPersonalityColors[index] : colors::kClear;
}

/// A saved row may name a race or a zone that the tables do not have.
bool CanRestore(const MonstereakInfo& saved) {
    if (ConfigController::GetMonsIdByRace(saved.kind) > 0 && ConfigController::GetTarZoneID(saved.tar) > 0) return true;
    LogWarning("Skipping the saved monster {}: there is no race {} or no zone {}", saved.monsName, saved.kind,
               saved.tar);
    return false;
}

void ShowOnHud(Monstereak& monster) {
    GameController::UIController->CreateObjDamage(monster);
    GameController::UIController->SetAttributesSprite(monster);
}

}  // namespace

void MonstereakController::DeclareFields(Fields& fields) { fields("histogram", histogram); }

void MonstereakController::OnCreate() {
    instance = GameController::MonstereakController = this;
    monsList.clear();
    mostSumInfo = mostChrInfo = mostKillTopInfo = mostKillLowInfo = std::nullopt;
    arriveTime = 0;
    isMarked = false;
    Monstereak::ForgetPrevious();
}

// Reads the name through each handle, so the list may hold no empty one. Gives an empty handle if
// no name matches.
Handle<Monstereak> MonstereakController::Named(const std::string& name) {
    const auto found =
        std::ranges::find(monsList, name, [](const Handle<Monstereak>& monster) { return monster->name; });
    return found == monsList.end() ? nullptr : *found;
}

Monstereak& MonstereakController::NewMonster() {
    return *monsList.emplace_back(Object::Create("Monster", &Self()).Add<Monstereak>());
}

Monstereak& MonstereakController::CreateMonstereak(const MonstereakInfo& made) {
    Monstereak& monster = NewMonster();
    monster.InitMonstereak(made);
    // The making's skills are cleared only now, because `made` is a reference and may be that very
    // record.
    Making::isOnHatch = false;
    Making::monstereakInfo.skillInfo_A.reset();
    Making::monstereakInfo.skillInfo_B.reset();
    ShowOnHud(monster);
    return monster;
}

// The row is taken first, while the monster can still be read, and the object goes last. After
// this call the reference is dead, so a caller must not touch the monster again.
void MonstereakController::DestroyMonstereak(Monstereak& monster) {
    FieldMonsterInfo row = monster.Record();
    ConfigController::PlayerMonsterDelete(row);
    std::erase(monsList, &monster);
    if (monster.objD) monster.objD->Destroy();
    monster.Self().Destroy();
}

void MonstereakController::SetAliveMonsters() {
    for (const FieldMonsterInfo& saved : ConfigController::GetAllPlayerMonsterInfo()) {
        // A skipped row is not deleted; it only stays out of the field.
        if (!CanRestore(saved)) continue;
        Monstereak& monster = NewMonster();
        monster.RestoreMonstereak(saved);
        ShowOnHud(monster);
        // The game may have ended between the judges' marks and the confirm.
        monster.ConfirmResult();
    }
    GameController::incursion = !monsList.empty();
    if (GameController::incursion) GameController::UIController->CreateObjDoScrollTo();

    const std::optional<MonstereakInfo>& making = ConfigController::monstereakOnHatch;
    if (making && CanRestore(*making)) StartRoutine(SetOnHatchMonster(*making));
}

// Takes its record by value, so that the coroutine keeps its own copy while it waits; a reference
// could dangle by the time the delay is over.
Routine MonstereakController::SetOnHatchMonster(MonstereakInfo saved) {
    co_await WaitUnscaledSeconds(kMakingRestoreDelay);
    Making::Restore(saved);
}

void MonstereakController::ResumeRes() {
    if (const Handle<Object> research = FindWindow(WindowType::ResearchWindow)) research->Show();
    ReadMonsPicFromSave();
}

void MonstereakController::ReadMonsPicFromSave() {
    for (int raceId : ConfigController::GetMonsPicId1()) Gallery::unLockMracePic.insert(raceId);
    for (int pictureId : ConfigController::GetMonsPicId2()) Gallery::unlockMonsterPic.insert(pictureId);
}

void MonstereakController::DoDamge() {
    // Walks a copy, so that a monster removed during the step does not upset the loop. The test
    // passes over a handle that has gone empty meanwhile.
    for (const Handle<Monstereak>& monster : std::vector(monsList)) {
        if (monster) monster->DoDamge();
    }
}

void MonstereakController::SetMostInfo(const Monstereak& monster) {
    SetMostSumInfo(monster);
    SetMostChrInfo(monster);
    SetMostKillTopInfo(monster);
    SetMostKillLowInfo(monster);
}

void MonstereakController::SetMostSumInfo(const Monstereak& monster) {
    // `emplace` starts from a blank record, so nothing of the former holder is left in it. The log
    // below can read the record in any case, because the first offer fills it.
    if (!mostSumInfo || monster.Sum() >= mostSumInfo->sumAttr) SetMonstereakInfo(mostSumInfo.emplace(), monster);
    LogInfo("-- SetMostSumInfo --{}", mostSumInfo->monsName);
}

void MonstereakController::SetMostChrInfo(const Monstereak& monster) {
    if (!mostChrInfo || monster.chr >= mostChrInfo->chr) SetMonstereakInfo(mostChrInfo.emplace(), monster);
    LogInfo("-- SetMostChrInfo --{}", mostChrInfo->chr);
}

void MonstereakController::SetMostKillTopInfo(const Monstereak& monster) {
    if (!mostKillTopInfo || monster.curTotalBlood >= mostKillTopInfo->killNum) {
        SetMonstereakInfo(mostKillTopInfo.emplace(), monster);
    }
    LogInfo("-- SetMostKillTopInfo --{}", mostKillTopInfo->monsName);
}

void MonstereakController::SetMostKillLowInfo(const Monstereak& monster) {
    // The lowest count wins here. After incursions with 300, 120 and 120 kills, the third holds
    // this record and the first holds the top one.
    if (!mostKillLowInfo || monster.curTotalBlood <= mostKillLowInfo->killNum) {
        SetMonstereakInfo(mostKillLowInfo.emplace(), monster);
    }
    LogInfo("-- SetMostKillLowInfo --{}", mostKillLowInfo->monsName);
}

// Here `killNum` takes the kills of the whole incursion, while the monster's own `killNum` is that
// of one week.
void MonstereakController::SetMonstereakInfo(MonstereakInfo& info, const Monstereak& monster) {
    info.monsName = monster.name;
    CopyAttributes(monster, info);
    info.sumAttr = monster.Sum();
    info.killNum = monster.curTotalBlood;
}

void MonstereakController::SetIncursionSoundEffect() {
    for (const AmbientBeat& beat : kAmbientBeats) {
        // Each gap is drawn once, when the beat is set up, and then stays. The upper end of the
        // range is exclusive, hence the added one: the first beat gets 8, 9 or 10 seconds.
        Every(static_cast<float>(Random::Looks().Range(beat.leastSeconds, beat.mostSeconds + 1)), [beat] {
            if (!monsList.empty()) AudioController::PlayUISoundEffect(AudioSound::End, beat.volume);
        });
    }
}

void MonstereakController::SetMspTextColor(Text& text, int idx) {
    if (!instance) return;
    text.color = ColorOf(ConfigController::GetTureMspLevelByIdx(idx));
}

void MonstereakController::SetMspTextColor(Text& text, const std::string& msp) {
    if (!instance) return;
    text.color = ColorOf(ConfigController::GetTureMspLevelByMsp(msp));
}

}  // namespace fc

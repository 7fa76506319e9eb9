/*
 * Turns a finished making or a saved row into a monster, and the monster back into a row. Both
 * ways in begin with TakeRecord, which sets the race, the attributes and full hit points, and go
 * on to the picture and the name. A new monster is then stored and receives its idInSaveTable,
 * while a restored one takes over its saved progress. Renaming and confirming save the row again
 * under that id.
 */
#include "game/field/monstereak.h"

#include <tuple>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/resources.h"
#include "framework/tr.h"
#include "game/clock/time_controller.h"
#include "game/field/monstereak_controller.h"
#include "game/field/tarkingdom_controller.h"
#include "game/game_controller.h"
#include "game/ports/scene_parts.h"
#include "game/ports/screen_state.h"
#include "game/rec_taked.h"
#include "tables/config_controller.h"

namespace fc {
namespace {

// Asks InitSprite to draw a number. It is not 0, because a material number of 0 already means that
// the effect is off.
constexpr int kAtRandom = -1;
constexpr int kMaterialCount = 5;
constexpr int kUsualPictureCount = 5;
// Held as source texts; PictureCount translates each before it looks for it in the race's name.
constexpr const char* kRacesWithOneMorePicture[] = {TrSource("野兽种"), TrSource("恶魔种"), TrSource("不死族")};

std::string RaceFolder(const std::string& mkind) {
    return ConfigController::languageConfig.RaceFolder(ConfigController::GetMonsIdByRace(mkind));
}

// For a race folder X and picture 3 the path is spriteURL followed by X/X3.
std::string PicturePath(const std::string& mkind, int index) {
    return fmt::format("{0}{1}/{1}{2}", Monstereak::spriteURL, RaceFolder(mkind), index);
}

// Materials are numbered from 1 to 5. Number 0 is clamped to 1, so picture 2 with material 0 gives
// Monster2_1: LoadMaterial still finds sprites and only turns isEffectOn off.
std::string MaterialName(int index, int matIdx) {
    return fmt::format("Monster{}_{}", index, std::clamp(matIdx, 1, kMaterialCount));
}

std::string MaterialPath(const std::string& mkind, int index, int matIdx) {
    return fmt::format("{}{}/Monster{}/Materials/{}", Monstereak::matURL, RaceFolder(mkind), index,
                       MaterialName(index, matIdx));
}

}  // namespace

// TakeRecord comes first, since the later steps read kind, sp and tar from the monster.
void Monstereak::InitMonstereak(const MonstereakInfo& made) {
    TakeRecord(made);
    birth = Tr("生于") + TimeController::instance->DateText();
    NoteRepeat();
    InitSprite(kind, kAtRandom, kAtRandom);
    InitName("");

    // Built only now that the picture and the name are set. The id is read back from the row, so
    // that later saves carry it.
    FieldMonsterInfo row = Record();
    ConfigController::PlayerMonsterFinishMaking(row);
    idInSaveTable = row.idInSaveTable;
}

// TakeRecord fills the hit points up as for a new monster, so the saved progress has to be put in
// after it.
void Monstereak::RestoreMonstereak(const FieldMonsterInfo& saved) {
    TakeRecord(saved);
    birth = saved.birth;
    // A stored picture number may be out of range: 0 becomes 1, and 8 becomes 5 for a race with
    // five pictures. The material is not part of the row and is drawn anew.
    InitSprite(kind, std::clamp(saved.imgIdx, 1, PictureCount(kind)), kAtRandom);
    InitName(saved.monsName);

    idInSaveTable = saved.idInSaveTable;
    isGo = saved.isConfirmed;
    // The row's hp is the unraised mhp, so a raise by skills has to be put back from raisedHp. A 0
    // there leaves hp equal to mhp.
    if (saved.raisedHp > 0) hp = saved.raisedHp;
    fhp = saved.curHp;
    weekAlive = std::max(saved.aliveWeeks, 0);
    isFromSave = weekAlive > 0;
    // Both counters go on from the saved number of kills, with a negative one taken as 0.
    curTotalBlood = tickedKills = std::max(saved.curKillNum, 0);
    skillReword_C = saved.skillReword_C;
    skillReword_P = saved.skillReword_P;
    hasSkillReborn = saved.hasSkillReborn;
    skillRebornValue = saved.skillRebornValue;
}

void Monstereak::TakeRecord(const MonstereakInfo& record) {
    size = record.size;
    kind = record.kind;
    sp = record.sp;
    tar = record.tar;
    skill_A = record.skillInfo_A;
    skill_B = record.skillInfo_B;
    CopyAttributes(record, *this);
    // A monster loses shares of its full hit points, so one with none could never die.
    mhp = hp = std::max(hp, 1);
    fhp = fmhp = static_cast<float>(mhp);
    TarInfo = TarkingdomController::ZoneInfo(tar);
}

// The values after the inner braces are matched to the members of FieldMonsterInfo by position, so
// a new member there has to be placed in the same order here.
FieldMonsterInfo Monstereak::Record() const {
    FieldMonsterInfo record{{.monsName = name,
                             .size = size,
                             .kind = kind,
                             .sp = sp,
                             .tar = tar,
                             .curHp = fhp,
                             .imgIdx = imgIdx,
                             .aliveWeeks = weekAlive,
                             .curKillNum = tickedKills,
                             .skillInfo_A = skill_A,
                             .skillInfo_B = skill_B,
                             .birth = birth,
                             .death = death},
                            idInSaveTable,
                            skillReword_C,
                            skillReword_P,
                            hasSkillReborn,
                            skillRebornValue,
                            isGo,
                            hp};
    CopyAttributes(*this, record);
    // CopyAttributes has just written the raised hp here. With mhp 100 and hp 120 the row keeps
    // 100 in hp and 120 in raisedHp, which RestoreMonstereak relies on.
    record.hp = mhp;
    return record;
}

void Monstereak::Save() {
    FieldMonsterInfo row = Record();
    ConfigController::PlayerMonsterInsert(row, true);
    idInSaveTable = row.idInSaveTable;
}

// Compares race, sp and target with those of the making before and only then remembers the new
// three. During the first year it neither compares nor remembers.
void Monstereak::NoteRepeat() {
    isSameToP = false;
    if (TimeController::isFirstYear) return;
    isSameToP = std::tie(kind_p, sp_p, tar_p) == std::tie(kind, sp, tar);
    if (isSameToP) LogInfo("-- isSameToP --");
    std::tie(kind_p, sp_p, tar_p) = std::tie(kind, sp, tar);
}

void Monstereak::ForgetPrevious() {
    kind_p = sp_p = tar_p = "";
    isSameToP = false;
}

// Looks for the race within the name, so a longer name that contains it counts too. The result is
// 5 or 6.
int Monstereak::PictureCount(const std::string& mkind) {
    const auto isThisRace = [&](const char* race) { return Contains(mkind, Tr(race)); };
    return kUsualPictureCount + (std::ranges::any_of(kRacesWithOneMorePicture, isThisRace) ? 1 : 0);
}

Sprite Monstereak::LoadPicture(const std::string& mkind, int index) {
    return Resources::GetSprite(PicturePath(mkind, index));
}

MonsterMaterial Monstereak::LoadMaterial(const std::string& mkind, int index, int matIdx) {
    const std::string folder = MaterialPath(mkind, index, matIdx);
    return {MaterialName(index, matIdx), Resources::GetSprite(folder + "/back"),
            Resources::GetSprite(folder + "/front"), matIdx != 0};
}

void Monstereak::InitSprite(const std::string& mkind, int index, int matIdx) {
    // The upper bound is not drawn, hence the + 1: with five pictures the range 1 to 6 gives 1 to
    // 5.
    imgIdx = index == kAtRandom ? Random::Range(1, PictureCount(mkind) + 1) : index;
    if (matIdx == kAtRandom) matIdx = Random::Range(1, kMaterialCount + 1);
    LogInfo("-- loadUrl --{}", PicturePath(mkind, imgIdx));
    LogInfo("url : {}", MaterialPath(mkind, imgIdx, matIdx));
    mhsprite = LoadPicture(mkind, imgIdx);
    mspriteMaterial = LoadMaterial(mkind, imgIdx, matIdx);
    if (!mspriteMaterial.isEffectOn) LogInfo("-- matIdx --");

    // Restored monsters pass through here as well; inserting an id that is already unlocked
    // changes nothing.
    const int raceId = ConfigController::GetMRaceIDByName(mkind);
    const int pictureId = Gallery::MonsterPictureId(raceId, imgIdx);
    Gallery::unLockMracePic.insert(raceId);
    Gallery::unlockMonsterPic.insert(pictureId);
    ConfigController::SetMonsPicId(raceId, pictureId);
}

// Finds a name that no other monster bears. If the wanted one is taken, it tries a fresh random
// name with 2 and the translated 世 after it, then another with 3, until one is free; the wanted
// name itself is given up.
void Monstereak::InitName(const std::string& nv) {
    const auto isTaken = [this](const std::string& candidate) {
        const Handle<Monstereak> owner = MonstereakController::Named(candidate);
        // The monster's own entry does not count, so it can keep the name it has.
        return owner && owner != this;
    };
    std::string candidate = nv.empty() ? ConfigController::GetRandomMonName(kind) : nv;
    for (int generation = 2; isTaken(candidate); ++generation) {
        candidate = ConfigController::GetRandomMonName(kind) + std::to_string(generation) + Tr("世");
    }
    name = candidate;
}

void Monstereak::Rename(const std::string& wanted) {
    // InitName would answer an empty wish with a random name.
    if (wanted.empty()) return;
    InitName(wanted);
    Save();
}

void Monstereak::ConfirmResult() {
    // A second confirmation does nothing, so the incursion is announced once.
    if (isGo) return;
    isGo = GameController::incursion = true;
    // Follows the setting of isGo, so that the row is stored as confirmed and a restored monster
    // is on its way again.
    Save();
    RecordAsBest();

    RecTaked::RecHatchComplete(Tr("制作完成并命名为") + name + Tr(",入侵") + tar);
    const std::string news = name + Tr("开始入侵") + tar;
    RecTaked::RecIncursionStart(news);
    GameController::UIController->UpdateEventText(news);
    // Moves the tutorial forward only; one that is already past this state is left alone.
    if (Tutorial::IsUpTo(GuidState::Incursion)) Tutorial::SetTheGuidState(GuidState::Incursion);
}

// Ranks the monster by its raised hp, not by mhp.
MonsterRankInfo Monstereak::RecordAsBest() const {
    return KeepBest(MonsterRankInfo{hp, atk, def, intell, spd, chr, Sum()});
}

int Monstereak::Sum() const { return AttributeSum(*this); }

// Empty when the monster has no objD or that object has no card, so callers have to check it.
Handle<DamageCard> Monstereak::Card() const { return objD ? objD->TryGet<DamageCard>() : nullptr; }

}  // namespace fc

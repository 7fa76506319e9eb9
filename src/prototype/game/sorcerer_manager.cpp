/*
 * Keeps the list of staff and the seats they stand on. Hiring from a table row checks the name,
 * the number, the template and the seat before it clones a figure, so a refusal leaves no
 * half-made member. Lookups and counts go through Staff, which first drops the handles of
 * destroyed members; the list can therefore shrink during a mere query. The group orders run one
 * Sorcerer method over a copy of it.
 */
#include "prototype/game/sorcerer_manager.h"

#include "engine/base/random.h"
#include "engine/graphics/graphic.h"
#include "engine/graphics/sprite_animator.h"
#include "prototype/core/debug_helper.h"
#include "prototype/core/hire_record_file.h"
#include "prototype/windows/top_window.h"

namespace fc::prototype {
namespace {

constexpr float kFigureScale = 0.53f;
constexpr Vec2 kPlaceOnSeat{0, 3.57f};
constexpr char kNoSkill[] = "无";

void RecordHire(const Sorcerer& member) {
    HireRec record = HireOfToday();
    record.level = member.level;
    record.vocation = member.strVocation;
    record.name = member.name;
    WriteHireRec(record);
}

void SetAnimationSpeed(const Sorcerer& member, float speed) {
    if (const auto animator = member.Self().TryGet<SpriteAnimator>()) animator->speed = speed;
}

}  // namespace

Handle<Sorcerer> SorcererManager::CreateSorcererEx(const SorcererConf& conf) {
    if (IsNameTaken(conf.name) || Count() >= kLimtNum) return nullptr;
    // Images are numbered from 1 in the table and from 0 in LoadObj.
    const Template look = VZRCharacter::LoadObj(SaturatingSubtract(conf.imgId, 1));
    const Handle<Object> seat = FreeSeat();
    if (!look || !seat) {
        LogError("There is no {} for {}", look ? "seat" : "template", conf.name);
        return nullptr;
    }

    // FireTheSorcerer hides a vacated seat, so it is shown again for the next member.
    seat->Show();
    Object& figure = look->Clone(*seat);
    figure.scale = Vec2(kFigureScale);
    figure.SetLocalPosition(kPlaceOnSeat);
    auto& member = figure.Add<Sorcerer>();
    member.Become(conf);
    DebugHelper::Log("sorcerer sprite:{}", member.Picture().Path());

    // Keys go on rising and are not reused, so a newcomer does not overwrite the portrait of a
    // dismissed member.
    member.portraitKey = nextPortraitKey++;
    GetLittleAndHeadImg(member.portraitKey, member.Picture());
    // The new member is not listed yet: hiring into an empty staff writes no record, while a
    // second hire does.
    if (Count() > 0) RecordHire(member);
    sorcererList.emplace_back(member);
    // Whoever is hired during a making joins in at once.
    if (TopWindow::IsMaking()) member.MakeContributions();
    return member;
}

Handle<Sorcerer> SorcererManager::CreateSorcerer(const std::string& name, VocationID vocation) {
    constexpr float kScale = 0.05f;
    constexpr int kWeakestPower = 5;
    constexpr int kPowerLimit = 15;

    if (IsNameTaken(name)) return nullptr;
    Sorcerer& member = Sorcerer::Create(name);
    member.Get<SpriteRenderer>().sprite = VZRCharacter::SetAppearanceImg(name);
    DebugHelper::Log("sorcerer sprite:{}", member.Picture().Path());
    sorcererList.emplace_back(member);

    const int num = Count();
    member.Self().scale = Vec2(kScale);
    // The count includes the new member: the first stands at x 1.5 (2.5 - 1), the second at -1.5
    // (2.5 - 4).
    member.Self().SetLocalPosition(num == 3   ? Vec2(3, 5)
                                   : num == 4 ? Vec2(3, 8)
                                              : Vec2(2.5f - static_cast<float>(num * num), 3));
    member.vocation = vocation;
    for (int* power : {&member.attackPower, &member.bloodPower, &member.defensePower, &member.skillPower}) {
        *power = Random::Range(kWeakestPower, kPowerLimit);
    }
    return member;
}

void SorcererManager::FireTheSorcerer(std::string_view name) {
    const auto member = TryGetSorcerer(name);
    if (!member) return;
    // A parent with the staff tag holds all the seats, and hiding it would hide the others too.
    if (const auto seat = member->Self().Parent(); seat && seat->tag != Sorcerer::kParentTag) seat->Hide();
    // This finds the member by name, so it runs before the figure is destroyed.
    RemoveSorcererInList(name);
    member->Self().Destroy();
    DebugHelper::Log("链表呢？ {}", Count());
}

// An unknown name gives an empty handle, and the lookup has just purged those from the list, so
// nothing is erased.
void SorcererManager::RemoveSorcererInList(std::string_view name) { std::erase(sorcererList, TryGetSorcerer(name)); }

const std::vector<Handle<Sorcerer>>& SorcererManager::Staff() {
    std::erase_if(sorcererList, [](const auto& member) { return !member; });
    return sorcererList;
}

Handle<Sorcerer> SorcererManager::TryGetSorcerer(std::string_view name) {
    for (const auto& member : Staff()) {
        if (member->name == name) return member;
    }
    return nullptr;
}

Handle<Sorcerer> SorcererManager::GetSorcerer(std::string_view name) {
    const auto member = TryGetSorcerer(name);
    if (!member) DebugHelper::Log("抱歉，不存在或您还未获得该魔导士！");
    return member;
}

std::string SorcererManager::DrawOneSkill(int num) {
    if (Staff().empty()) return kNoSkill;
    const Sorcerer& newest = *Staff().back();
    return num == 1 ? newest.skillname1 : num == 2 ? newest.skillname2 : kNoSkill;
}

void SorcererManager::GetSurperState(const Sorcerer& member) {
    constexpr Vec2 kFirePosition{0, 0.81f};
    constexpr float kAblazeSpeed = 1.5f;
    ResourcesManager::Instantiate("UI/Prefebs/Effect/bigFire", member.Self()).SetLocalPosition(kFirePosition);
    SetAnimationSpeed(member, kAblazeSpeed);
}

// AllManGiveSurperState also brings members here that were not ablaze, so a missing fire is passed
// over.
void SorcererManager::GiveSurperState(const Sorcerer& member) {
    if (const auto fire = member.Self().TryFind("bigfire(Clone)")) fire->Destroy();
    SetAnimationSpeed(member, 1);
}

void SorcererManager::AllManGiveSurperState() { ForEachMember(&Sorcerer::LeaveSuperState); }

void SorcererManager::AllManStopMakeContributtions() { ForEachMember(&Sorcerer::StopMakeContributions); }

void SorcererManager::AllManResumeMakeContributtions() { ForEachMember(&Sorcerer::MakeContributions); }

bool SorcererManager::IsNameTaken(std::string_view name) {
    if (!TryGetSorcerer(name)) return false;
    DebugHelper::LogError("已存在同名角色");
    return true;
}

Handle<Object> SorcererManager::FreeSeat() {
    // The seats are hidden while a making is planned, and a tag finds only what shows.
    if (const auto showing = Scene::FindByTag(Sorcerer::kParentTag)) parentObj = showing;
    // A seat is taken when a Sorcerer stands below it, whether or not the seat shows. With seats 1
    // and 3 taken, seat 2 is returned.
    for (int number = 1; parentObj && number <= kLimtNum; ++number) {
        const auto seat = parentObj->TryFind(fmt::format("seat{}", number));
        if (seat && !seat->TryGetInChildren<Sorcerer>(true)) return seat;
    }
    return nullptr;
}

void SorcererManager::ForEachMember(void (Sorcerer::*operation)()) {
    // A copy, because the operation may lead back to Staff, which can erase from the list while it
    // is being walked.
    const auto members = Staff();
    if (members.empty()) DebugHelper::Log("没有召唤师！");
    for (const auto& member : members) ((*member).*operation)();
}

}  // namespace fc::prototype

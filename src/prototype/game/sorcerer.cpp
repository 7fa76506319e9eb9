/*
 * Fills a member from its table row, teaches it, and drives its look: the idle, hatching and smoke
 * animations and the rising numbers. Become looks up the child objects that later steps show and
 * hide. Callbacks at certain frames of the clips carry the changes on, so ShowUp merely starts the
 * puff, and figure and costume change places while it plays.
 */
#include "prototype/game/sorcerer.h"

#include "engine/graphics/sprite_animator.h"
#include "engine/scene/fields.h"
#include "engine/widgets/text.h"
#include "prototype/core/debug_helper.h"
#include "prototype/windows/top_window.h"

namespace fc::prototype {
namespace {

constexpr int kCostumedLook = 1;
constexpr float kFirstFidgetDelay = 1.5f;
constexpr float kFidgetInterval = 10;
/// How long before the puff's end figure and costume change places.
constexpr float kSwapLead = 1.1f;

constexpr float kExpPerLesson = 25;
constexpr int kAbilityPerLevel = 2;
constexpr int kWagePerLevel = 100;

}  // namespace

void Sorcerer::Become(const SorcererConf& row) {
    conf = row;
    name = Self().name = row.name;
    level = row.level;
    vocation = static_cast<VocationID>(row.vocationId);
    strVocation = row.vocation;
    wage = row.wages;
    exp = row.exp;
    skillname1 = row.skillname1;
    skillname2 = row.skillname2;
    moulding = row.power1;
    spiritattach = row.power2;
    initiation = row.power3;
    training = row.power4;

    // Image 3 looks for "prisoneref03". The search must precede StopHatchAnim, which hides what it
    // finds.
    workEffect = Self().TryFind(fmt::format("prisoneref{:02}", row.imgId));
    if (row.imgId == kCostumedLook) InitSmoke();
    StopHatchAnim();
}

void Sorcerer::OnFirstFrame() {
    const auto animator = Self().TryGet<SpriteAnimator>();
    if (!animator) return;
    animator->AtEnd("idle2").Add(*this, [this] { StartIdleAnim1(); });
    // Fidgets come 1.5, 11.5, 21.5 seconds after the first frame and so on; the end of idle2 leads
    // back to idle1.
    After(kFirstFidgetDelay, [this] {
        StartIdleAnim2();
        Every(kFidgetInterval, [this] { StartIdleAnim2(); });
    });
}

Sprite Sorcerer::Picture() const { return Get<SpriteRenderer>().sprite; }

bool Sorcerer::GainExperience() {
    const float before = std::exchange(exp, exp + kExpPerLesson);
    const bool rises = exp > kFullExp && level < kTopLevel;
    // From 0 the first four lessons give 25, 50, 75 and 100; the fifth passes 100, raises the
    // level and starts again at 0, dropping the surplus. At level 5 the value stays at 100.
    exp = rises ? 0 : std::min(exp, kFullExp);
    DebugHelper::Log("升级: {} {} {}", before, exp, exp / kFullExp);
    if (rises) LevelUp();
    return rises;
}

void Sorcerer::LevelUp() {
    ++level;
    wage = SaturatingAdd(wage, kWagePerLevel);
    for (int* ability : {&moulding, &spiritattach, &initiation, &training}) {
        *ability = SaturatingAdd(*ability, kAbilityPerLevel);
    }
}

void Sorcerer::LogPowers() const {
    DebugHelper::Log("魔导士属性值：{} {} {} {}", attackPower, bloodPower, defensePower, skillPower);
}

void Sorcerer::PlayClip(std::string_view clip) const {
    if (const auto animator = Self().TryGet<SpriteAnimator>()) animator->Play(clip);
}

void Sorcerer::StartIdleAnim2() const {
    if (!TopWindow::IsMaking()) PlayClip("idle2");
}

void Sorcerer::StartHatchAnim() const {
    PlayClip("hatch");
    if (workEffect) workEffect->Show();
}

void Sorcerer::StopHatchAnim() const {
    if (workEffect) workEffect->Hide();
    StartIdleAnim1();
}

void Sorcerer::InitSmoke() {
    smoke = Self().TryFind(fmt::format("smoke0{}", kCostumedLook));
    wear = Self().TryFind("wear");
    if (!smoke || !wear) return;
    smoke->Hide();
    wear->Hide();

    auto& animator = smoke->Get<SpriteAnimator>();
    const auto& [clipName, clip] = *animator.clips->begin();
    // The frame follows from the clip's own length: 2 seconds at 10 frames a second give (2 - 1.1)
    // * 10, frame 9.
    animator.AtFrame(clipName, RoundToInt((clip.Seconds() - kSwapLead) * clip.framesPerSecond)).Add(*this, [this] {
        // A puff from HideIn reaches this frame too, so the swap is tied to the member that called
        // ShowUp last.
        if (showingUp == this) ShowOrHide();
    });
    animator.AtEnd(clipName).Add(*this, [this] { SmokeHide(); });
}

void Sorcerer::ShowUp() {
    if (smoke) showingUp = this;
    HideIn();
}

void Sorcerer::HideIn() const {
    if (smoke) smoke->Show();
}

// A toggle: a second ShowUp brings the figure back. The renderer is switched, not the object,
// because smoke and costume hang below it. The costume is set first, while the renderer still
// tells the old state.
void Sorcerer::ShowOrHide() const {
    auto& figure = Get<SpriteRenderer>();
    wear->SetActive(figure.IsEnabled());
    figure.SetEnabled(!figure.IsEnabled());
}

void Sorcerer::GetContributeEffect(Attribute attribute, int points) const {
    constexpr float kScale = 0.05f;
    constexpr float kLeapHeight = 1.8f;
    constexpr float kLeapSeconds = 0.09f;
    constexpr float kTopHeight = 3;
    constexpr float kDriftSeconds = 1.5f;

    Object& effect = ResourcesManager::Instantiate("UI/Prefebs/Others/NoTimeEffectPostion", Self());
    if (const auto holder = SorcererEx::Instance()) {
        effect.Find<SpriteGraphic>("NoTimeEffect/Base").sprite = holder->icons[attribute];
    }
    effect.Find<Text>("NoTimeEffect/ContrNum").Set(fmt::format("+{}", points));
    effect.scale = Vec2(kScale);

    const Tweener tweener(effect);
    // The number leaps to 1.8 in 0.09 seconds, drifts on to 3 in 1.5, and is then destroyed so
    // that numbers don't pile up on the figure.
    tweener.Sequence()
        .Append(tweener.LocalMoveY(effect, kLeapHeight, kLeapSeconds).SetEase(Ease::Linear))
        .Append(tweener.LocalMoveY(effect, kTopHeight, kDriftSeconds))
        .OnComplete([&effect] { effect.Destroy(); });
}

void SorcererEx::DeclareFields(Fields& fields) {
    for (int i = 0; i < kAttributeCount; ++i) fields(kAttributeKeys[i], icons[i]);
}

}  // namespace fc::prototype

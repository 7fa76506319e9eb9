/*
 * Plays the leader's part as nested routines. init must come first, since it sets the window, the
 * ability and the remarks that BallAnim works with. For each throw BallAnim awaits a remark, the
 * flight of the ball and the count-up of the gain, which then goes into monstereakInfo and the
 * window's text. There is a single ball object, reset before every throw.
 */
#include "screens/main/making/leader_figure.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite_animator.h"
#include "engine/resources.h"
#include "engine/scene/fields.h"
#include "engine/widgets/text.h"
#include "framework/tr.h"
#include "game/making/making.h"
#include "game/sound/audio_controller.h"
#include "game/staff/sorcerer_controller.h"
#include "screens/common/stat_texts.h"
#include "screens/main/making/count_up.h"
#include "screens/main/making/skill_time_win.h"
#include "screens/main/motion/typewriter_effect.h"
#include "tables/config_controller.h"

namespace fc {
namespace {

constexpr int kTirednessPenalty = 2;

constexpr float kSecondsPerCharacter = 0.1f;
constexpr float kReadingSeconds = 1.1f;
constexpr float kThrowHeight = 200;
constexpr float kThrowSeconds = 0.6f;
constexpr float kLingerSeconds = 1.5f;

}  // namespace

int LeaderFigure::GetAttrValue(int ability) {
    constexpr int kAbilityPerGrade = 10;
    constexpr int kTopGrade = 40;
    // Whole tens of ability make the grade, held between 1 and 40: 57 gives 5, and anything below
    // 20 gives 1.
    const auto grade = static_cast<float>(std::clamp(ability / kAbilityPerGrade, 1, kTopGrade));
    const float worst = std::max(grade - 4, 0.0f) * 1.5f;
    const float best = 3 * grade;
    // At grade 5 the draw lies between (5 - 4) * 1.5 = 1.5 and 3 * 5 = 15, then is multiplied by
    // the rate and rounded down. Up to grade 4 the lower end is 0, so the outer max keeps a throw
    // from giving nothing.
    return std::max(FloorToInt(Making::mainPowerRate * Random::Range(worst, best)), 1);
}

void LeaderFigure::DeclareFields(Fields& fields) {
    fields("figureAttrBall", figureAttrBall);
    fields("wordsBalloon", wordsBalloon);
}

void LeaderFigure::init(const Summoner& leader, SkillTimeWin& window) {
    skillTimeWin = window;
    window.SetTextTotemgo(Tr("属性赋予"));
    mainAbility = window.IsFirstPick() ? leader.abtMould : leader.abtInitiation;

    const int art = leader.ArtNumber();
    // BallAnim speaks these by the index of the throw and SayLastWords takes the last, so up to
    // three throws leave the closing remark unused. A fifth throw would make desc.at() throw an
    // exception.
    desc = {ConfigController::GetMainPowerWordsA(art), ConfigController::GetMainPowerWordsB(art),
            ConfigController::GetMainPowerWordsC(art), ConfigController::GetMainPowerWordsD(art)};
    auto& animator = Get<SpriteAnimator>();
    // The clips depend on the leader's art, so they are set before "cast" is played.
    animator.clips = Resources::GetClips(fmt::format("{}{}", SorcererController::figure_SpUrl, art));
    animator.Play("cast");
    figureAttrBall->Hide();
}

void LeaderFigure::SetWordsBalloon(const std::string& words) const {
    if (!wordsBalloon) return LogInfo("-- SetWordsBalloon got null --");
    wordsBalloon->SetActive(!words.empty());
    if (!words.empty()) wordsBalloon->Find<TypewriterEffect>("Text").Init(words);
}

Routine LeaderFigure::BallAnim(bool isTired) {
    const auto throws = skillTimeWin->Throws();
    for (size_t i = 0; i < throws.size(); ++i) {
        co_await Say(desc.at(i));
        co_await Throw(throws[i]);
        // The penalty works through the grade, so it tells when it crosses a ten: 51 becomes 49
        // and falls from grade 5 to 4.
        const int ability = isTired && i == 0 ? mainAbility - kTirednessPenalty : mainAbility;
        co_await TextAnim(ability, throws[i]);
        // Stops the casting as soon as the last gain is counted, so the figure is still while the
        // ball lingers.
        if (i + 1 == throws.size()) Get<SpriteAnimator>().Stop();
        co_await WaitUnscaledSeconds(kLingerSeconds);
        figureAttrBall->Hide();
    }
}

// The remark is taken by value because the routine still needs it after it has been suspended. The
// wait grows with the length: 20 UTF-16 units stay for 20 * 0.1 + 1.1 = 3.1 seconds.
Routine LeaderFigure::Say(std::string remark) {
    LogInfo("当前描述语:{}", remark);
    SetWordsBalloon(remark);
    co_await WaitUnscaledSeconds(static_cast<float>(Utf16Length(remark)) * kSecondsPerCharacter + kReadingSeconds);
    SetWordsBalloon("");
}

Routine LeaderFigure::Throw(Attribute attribute) {
    AudioController::PlayUISoundEffect(AudioSound::UIMainpower);
    // Clears the number and the height left by the previous throw; otherwise the ball would appear
    // with the old gain, already raised.
    figureAttrBall->Find<Text>("Text").Set("");
    figureAttrBall->Find<Image>("Icon").sprite = IconOf(attribute);
    figureAttrBall->anchoredPosition = Vec2(0);
    figureAttrBall->Show();
    Animate().LocalMoveY(*figureAttrBall, kThrowHeight, kThrowSeconds);
    co_await WaitUnscaledSeconds(kThrowSeconds);
}

Routine LeaderFigure::TextAnim(int ability, Attribute attribute) {
    const int gain = GetAttrValue(ability);
    LogInfo("-== ==-{}", gain);
    // Counts from 1, the least that GetAttrValue returns. The gain is recorded only after the
    // count has ended.
    co_await CountUp(figureAttrBall->Find<Text>("Text"), 1, gain);
    SetAttrToMonster(gain, attribute);
}

void LeaderFigure::SetAttrToMonster(int gain, Attribute attribute) {
    // Sets the gain and does not add to it, so the record and the window's text hold the same
    // number.
    AttributeOf(monstereakInfo, attribute) = gain;
    skillTimeWin->GainText(attribute).Set(gain);
}

}  // namespace fc

/*
 * Reveals a stored text by frame time: Init keeps the words and blanks the widget, later frames
 * lengthen the shown prefix, and reaching the full length ends the run.
 */
#include "screens/main/motion/typewriter_effect.h"

#include "engine/base/strings.h"
#include "engine/scene/fields.h"
#include "engine/time/clock.h"
#include "engine/widgets/text.h"

namespace fc {

void TypewriterEffect::DeclareFields(Fields& fields) { fields("charsPerSecond", charsPerSecond); }

void TypewriterEffect::Init(const std::string& text) {
    constexpr float kFastest = 0.05f;
    Time::SetScale(1);
    // A lower bound on the seconds for a character: 0.02 becomes 0.05.
    charsPerSecond = std::max(charsPerSecond, kFastest);
    words = text.empty() ? Get<Text>().Value() : text;
    Get<Text>().Set("");
    isActive = true;
    timer = 0;
    currentPos = 0;
}

void TypewriterEffect::OnStartWriter() {
    if (!isActive || words.empty()) return;
    timer += Time::Delta();
    if (timer + kTimeTolerance < charsPerSecond) return;

    // What a long frame has left over is dropped, so a frame writes at most one character.
    timer = 0;
    Get<Text>().Set(Utf16Prefix(words, ++currentPos));
    if (currentPos >= Utf16Length(words)) OnFinish();
}

void TypewriterEffect::OnFinish() {
    isActive = false;
    timer = 0;
    currentPos = 0;
    Get<Text>().Set(words);
}

}  // namespace fc

/*
 * Keeps the tutorial's state in the stored settings and passes changes and dialogue lines to the
 * guide, if one is plugged in.
 */
#include "game/ports/tutorial.h"

#include "platform/storage/stored_settings.h"

namespace fc {
namespace {

using platform::StoredSettings;

constexpr std::string_view kStateKey = "fst";

}  // namespace

std::string_view NameOf(GuidState state) {
    constexpr std::string_view kNames[] = {
        "Accomplished", "BeforeNamed", "AfterNamed", "Hatch",         "BeforeIncursion", "Incursion",  "AfterIncursion",
        "Hire",         "AfterHire",   "Research",   "AfterResearch", "ComeBack",        "NewGamePlus"};
    const auto index = static_cast<size_t>(state);
    // A stored number may match no state; a negative one becomes a huge index and also gives "?".
    return index < std::size(kNames) ? kNames[index] : "?";
}

bool Tutorial::HasState() { return StoredSettings::HasKey(kStateKey); }

GuidState Tutorial::State() { return static_cast<GuidState>(StoredSettings::GetInt(kStateKey)); }

// The lower bound excludes `Accomplished`, which is 0 and would otherwise pass for every `last`.
bool Tutorial::IsUpTo(GuidState last) { return State() >= GuidState::BeforeNamed && State() <= last; }

void Tutorial::SetTheGuidState(GuidState state) {
    // Stored first, so the guide already reads the new state when it is told.
    StoredSettings::SetInt(kStateKey, static_cast<int>(state));
    if (guide) guide->SetGuidState(state);
}

void Tutorial::ShowLine(int wIdx, Action then) {
    if (guide) {
        guide->SetGuidDialogState(true, wIdx, std::move(then));
    } else if (then) {
        then();
    }
}

}  // namespace fc

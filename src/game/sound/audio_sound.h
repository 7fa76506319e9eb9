/// The game's sounds. A member's name is also the name of its resource under "Audio/".
#pragma once

#include <string_view>

// clang-format off
#define FC_AUDIO_SOUNDS(SOUND) \
    SOUND(BGMLogo) SOUND(UIFireburn) SOUND(UIFireburn2) SOUND(UIMainpower) SOUND(UINorStore1) SOUND(UINorStore2) \
    SOUND(UIResearch_sure1) SOUND(UIResearch_sure2) SOUND(UIDingdong3) SOUND(UIScroll) SOUND(UIWrite) SOUND(UIWrite2) \
    SOUND(UIWrite3) SOUND(CHSnore2) SOUND(MU_Logo) SOUND(MU_Comm) SOUND(MU_Hatch_1) SOUND(MU_Hatch_1_1) \
    SOUND(MU_Hatch_2) SOUND(UI_BtnStart) SOUND(UI_BtnBottom) SOUND(UI_Coins) SOUND(UI_Prestige) \
    SOUND(UI_IncursionDone_N) SOUND(UI_IncursionDone_P) SOUND(UI_MagicGate_Boom) SOUND(UI_Spirit_Catch) SOUND(UI_Hire) \
    SOUND(UI_Switch) SOUND(UI_Close) SOUND(UI_Hide) SOUND(UI_Step) SOUND(UI_Stamp) SOUND(UI_Purchase) SOUND(UI_Mati) \
    SOUND(UI_Exchange) SOUND(UI_Scroll_L) SOUND(UI_Use_Mati) SOUND(UI_Mystery_Store) SOUND(UI_MonsterCombo_S) \
    SOUND(UI_Drum) SOUND(UI_GiveMark) SOUND(UI_GuidBar) SOUND(UI_Monster_1_S) SOUND(UI_Monster_1_L) \
    SOUND(UI_Monster_2_S) SOUND(UI_Monster_2_L) SOUND(SU_Show)
// clang-format on

namespace fc {

#define FC_SOUND_MEMBER(name) name,
/// `End` means no sound.
enum class AudioSound { FC_AUDIO_SOUNDS(FC_SOUND_MEMBER) End };
#undef FC_SOUND_MEMBER

/// Empty for `End`.
std::string_view NameOf(AudioSound sound);
/// `End` for a name that no sound has.
AudioSound SoundNamed(std::string_view name);

}  // namespace fc

/// The sound device. Effects are decoded once and kept; music streams from its file, one piece at a time.
#pragma once

#include <memory>

#include "engine/sound/sound_output.h"

namespace fc::platform {

/// Null when there is no device: the game then plays on in silence.
std::unique_ptr<SoundOutput> OpenMixer();

}  // namespace fc::platform

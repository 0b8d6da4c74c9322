#pragma once

#include "platform/bass/sound_decoder.h"

#include <memory>

namespace bass_internal {

// The sound at the output rate, its frames as many as outputFrames gives,
// resampled once with libsoxr so that the mixer only copies; the same sound
// when it is at that rate already. Null when the resampler fails.
std::shared_ptr<const DecodedSound> atOutputRate(std::shared_ptr<const DecodedSound> sound);

} // namespace bass_internal

#pragma once

#include "platform/bass/sound_decoder.h"

#include <cstdint>
#include <memory>

namespace bass_internal {

// The output runs at this rate in 16-bit stereo; lengths and positions
// count its frames, BytesPerFrame bytes each.
constexpr int OutputRate = 44100;
constexpr int BytesPerFrame = 4;

// How many output frames the first `frames` frames of a sound at `rate`
// last: rounded up, so that a sound's last frame always gets played.
std::int64_t outputFrames(std::int64_t frames, int rate);

// A sound being played, at the output rate (see atOutputRate): where it is.
struct Playhead {
    std::shared_ptr<const DecodedSound> sound;
    std::int64_t position = 0;
    bool playing = false;

    std::int64_t length() const { return sound ? sound->frames() : 0; }

    // Adds the next `count` frames to `mix` (interleaved left, right), mono
    // made stereo; stops playing once the last frame is in.
    void mixInto(std::int32_t* mix, int count);
};

} // namespace bass_internal

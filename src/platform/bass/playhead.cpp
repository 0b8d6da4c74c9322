#include "platform/bass/playhead.h"

#include <algorithm>

namespace bass_internal {

std::int64_t outputFrames(std::int64_t frames, int rate)
{
    if (frames <= 0 || rate <= 0)
        return 0;
    return (frames * OutputRate + rate - 1) / rate;
}

void Playhead::mixInto(std::int32_t* mix, int count)
{
    if (!sound) {
        playing = false;
        return;
    }
    const std::int64_t end = length();
    const std::int64_t last = sound->frames() - 1;
    const int channels = sound->channels;
    const std::int16_t* samples = sound->samples.data();
    for (int i = 0; i < count && position < end; ++i, ++position) {
        // Output frame `position` lies `exact / OutputRate` frames into the sound.
        const std::int64_t exact = position * sound->rate;
        const std::int64_t frame = exact / OutputRate;
        const std::int64_t fraction = exact % OutputRate;
        const std::int64_t next = std::min(frame + 1, last);
        for (int side = 0; side < 2; ++side) {
            const int channel = std::min(side, channels - 1);
            const std::int64_t from = samples[frame * channels + channel];
            const std::int64_t to = samples[next * channels + channel];
            mix[2 * i + side] += std::int32_t(from + (to - from) * fraction / OutputRate);
        }
    }
    if (position >= end)
        playing = false;
}

} // namespace bass_internal

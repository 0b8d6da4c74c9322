#include "platform/bass/playhead.h"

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
    const int channels = sound->channels;
    const std::int16_t* samples = sound->samples.data();
    for (int i = 0; i < count && position < end; ++i, ++position) {
        const std::int16_t* frame = samples + position * channels;
        mix[2 * i] += frame[0];
        mix[2 * i + 1] += frame[channels - 1];
    }
    if (position >= end)
        playing = false;
}

} // namespace bass_internal

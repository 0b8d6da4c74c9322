#include "platform/bass/resampler.h"

#include "platform/bass/playhead.h"

#include <soxr.h>

namespace bass_internal {

std::shared_ptr<const DecodedSound> atOutputRate(std::shared_ptr<const DecodedSound> sound)
{
    if (!sound || sound->rate == OutputRate || sound->frames() == 0)
        return sound;
    auto resampled = std::make_shared<DecodedSound>();
    resampled->rate = OutputRate;
    resampled->channels = sound->channels;
    const std::int64_t frames = outputFrames(sound->frames(), sound->rate);
    // Zeros stay where the resampler gives a frame or so fewer than the length.
    resampled->samples.assign(size_t(frames * sound->channels), 0);

    // Undithered, so that the same file always plays the same samples.
    soxr_io_spec_t io = soxr_io_spec(SOXR_INT16_I, SOXR_INT16_I);
    io.flags |= SOXR_NO_DITHER;
    const soxr_quality_spec_t quality = soxr_quality_spec(SOXR_HQ, 0);
    size_t done = 0;
    const soxr_error_t error = soxr_oneshot(sound->rate, OutputRate, unsigned(sound->channels), sound->samples.data(),
                                            size_t(sound->frames()), nullptr, resampled->samples.data(),
                                            size_t(frames), &done, &io, &quality, nullptr);
    if (error)
        return nullptr;
    return resampled;
}

} // namespace bass_internal

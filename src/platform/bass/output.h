#pragma once

// The output device and the streams it mixes. The user-interface thread
// changes the table; SDL's audio thread mixes every playing stream (and the
// click sound) into the device under the same mutex. SDL device calls are
// never made while holding that mutex: the audio thread takes it inside
// SDL's own device lock.

#include "platform/bass/bass.h"
#include "platform/bass/playhead.h"

#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace bass_internal {

struct Stream {
    // Playing streams: the sound at the output rate.
    Playhead playhead;
    // Decoding streams: the sound at its own rate, the frames of it measured
    // so far, and in how many 20 ms blocks.
    std::shared_ptr<const DecodedSound> decoded;
    std::int64_t measuredFrames = 0;
    std::int64_t measuredBlocks = 0;

    bool decodeOnly() const { return decoded != nullptr; }
    // In output frames.
    std::int64_t length() const
    {
        return decoded ? outputFrames(decoded->frames(), decoded->rate) : playhead.length();
    }
};

struct Output {
    std::mutex mutex;
    // Zero while no device is open.
    std::uint32_t device = 0;
    std::map<DWORD, std::unique_ptr<Stream>> streams;
    Playhead click;
    // The audio thread's own.
    std::vector<std::int32_t> mixBuffer;
};

Output& output();

// Opens the output device (-1: the default) and starts it; false when it
// cannot be opened or one is open already.
bool openOutput(int device);
// Closes the device and frees every stream; false when none was open.
bool closeOutput();
bool outputOpen();
// Starts or pauses the device, if one is open.
void resumeOutput();
void pauseOutput();

// Plays a sound in the click slot, cutting off the one before; nothing
// without an output device.
void playClick(std::shared_ptr<const DecodedSound> sound);

} // namespace bass_internal

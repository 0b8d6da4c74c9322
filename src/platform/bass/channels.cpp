// Opening the output, and the streams over files and memory blocks.

#include "platform/bass/bass.h"

#include "platform/bass/audio_system.h"
#include "platform/bass/output.h"
#include "platform/bass/recording.h"
#include "platform/bass/resampler.h"

#include <algorithm>
#include <cstdlib>

using namespace bass_internal;

namespace {

// Level measurement reads this many blocks a second (20 ms each).
constexpr std::int64_t LevelBlocksPerSecond = 50;
constexpr QWORD NoLength = ~QWORD(0);

// The stream under the handle; the caller holds output().mutex.
Stream* findStream(DWORD handle)
{
    const auto found = output().streams.find(handle);
    return found == output().streams.end() ? nullptr : found->second.get();
}

int peakOf(std::int16_t sample)
{
    return std::abs(int(sample));
}

} // namespace

DWORD BASS_GetVersion()
{
    return 0x02040000;
}

BOOL BASS_Init(int device, DWORD, DWORD, void*, const void*)
{
    return outputOpen() || openOutput(device);
}

BOOL BASS_Free()
{
    return closeOutput();
}

BOOL BASS_Stop()
{
    if (!outputOpen())
        return false;
    pauseOutput();
    Output& out = output();
    const std::lock_guard lock(out.mutex);
    for (auto& entry : out.streams)
        entry.second->playhead.playing = false;
    out.click.playing = false;
    return true;
}

HSTREAM BASS_StreamCreateFile(BOOL memory, const void* file, QWORD offset, QWORD length, DWORD flags)
{
    const bool decodeOnly = (flags & BASS_STREAM_DECODE) != 0;
    if (!file || (!decodeOnly && !outputOpen()))
        return 0;
    std::shared_ptr<const DecodedSound> sound;
    if (memory)
        sound = decodeMemory(static_cast<const unsigned char*>(file) + offset, length);
    else
        sound = decodeFile(static_cast<const char*>(file), offset, length);
    if (!sound)
        return 0;

    auto stream = std::make_unique<Stream>();
    if (decodeOnly) {
        stream->decoded = std::move(sound);
    } else {
        stream->playhead.sound = atOutputRate(std::move(sound));
        if (!stream->playhead.sound)
            return 0;
    }
    Output& out = output();
    const std::lock_guard lock(out.mutex);
    if (!decodeOnly && out.device == 0)
        return 0;
    const HSTREAM handle = newHandle();
    out.streams.emplace(handle, std::move(stream));
    return handle;
}

BOOL BASS_StreamFree(HSTREAM handle)
{
    std::unique_ptr<Stream> freed;
    {
        Output& out = output();
        const std::lock_guard lock(out.mutex);
        const auto found = out.streams.find(handle);
        if (found == out.streams.end())
            return false;
        freed = std::move(found->second);
        out.streams.erase(found);
    }
    return true;
}

BOOL BASS_ChannelPlay(DWORD handle, BOOL restart)
{
    {
        const std::lock_guard lock(output().mutex);
        Stream* stream = findStream(handle);
        if (!stream || stream->decodeOnly())
            return false;
        Playhead& playhead = stream->playhead;
        if (restart)
            playhead.position = 0;
        playhead.playing = playhead.position < playhead.length();
    }
    resumeOutput();
    return true;
}

BOOL BASS_ChannelStop(DWORD handle)
{
    {
        const std::lock_guard lock(output().mutex);
        if (Stream* stream = findStream(handle)) {
            stream->playhead.playing = false;
            return true;
        }
    }
    return stopRecordingChannel(handle);
}

DWORD BASS_ChannelIsActive(DWORD handle)
{
    {
        const std::lock_guard lock(output().mutex);
        if (const Stream* stream = findStream(handle))
            return stream->playhead.playing ? BASS_ACTIVE_PLAYING : BASS_ACTIVE_STOPPED;
    }
    return recordingChannelActive(handle) ? BASS_ACTIVE_PLAYING : BASS_ACTIVE_STOPPED;
}

DWORD BASS_ChannelGetLevel(DWORD handle)
{
    const std::lock_guard lock(output().mutex);
    Stream* stream = findStream(handle);
    if (!stream || !stream->decodeOnly())
        return BASS_ERROR_WORD;
    const DecodedSound& sound = *stream->decoded;
    const std::int64_t frames = sound.frames();
    const std::int64_t start = stream->measuredFrames;
    if (start >= frames)
        return BASS_ERROR_WORD;
    // Block k ends at k × 20 ms, so blocks at rates not divisible by 50 still average 20 ms.
    std::int64_t end = (stream->measuredBlocks + 1) * sound.rate / LevelBlocksPerSecond;
    end = std::clamp(end, start + 1, frames);

    int left = 0;
    int right = 0;
    const int channels = sound.channels;
    for (std::int64_t frame = start; frame < end; ++frame) {
        const std::int16_t* samples = &sound.samples[size_t(frame * channels)];
        left = std::max(left, peakOf(samples[0]));
        right = std::max(right, peakOf(samples[channels - 1]));
    }
    stream->measuredFrames = end;
    ++stream->measuredBlocks;
    return DWORD(left) | DWORD(right) << 16;
}

QWORD BASS_ChannelGetLength(DWORD handle, DWORD mode)
{
    if (mode != BASS_POS_BYTE)
        return NoLength;
    const std::lock_guard lock(output().mutex);
    const Stream* stream = findStream(handle);
    return stream ? QWORD(stream->length()) * BytesPerFrame : NoLength;
}

QWORD BASS_ChannelGetPosition(DWORD handle, DWORD mode)
{
    if (mode != BASS_POS_BYTE)
        return NoLength;
    const std::lock_guard lock(output().mutex);
    const Stream* stream = findStream(handle);
    if (!stream)
        return NoLength;
    const std::int64_t frames = stream->decodeOnly()
        ? outputFrames(stream->measuredFrames, stream->decoded->rate)
        : stream->playhead.position;
    return QWORD(frames) * BytesPerFrame;
}

double BASS_ChannelBytes2Seconds(DWORD, QWORD bytes)
{
    return double(bytes) / (OutputRate * BytesPerFrame);
}

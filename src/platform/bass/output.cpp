#include "platform/bass/output.h"

#include "platform/bass/audio_system.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace bass_internal {
namespace {

// About 23 ms a buffer: short enough for a click to follow the mouse.
constexpr Uint16 BufferFrames = 1024;

void SDLCALL mixOutput(void*, Uint8* stream, int length)
{
    Output& out = output();
    const int frames = length / BytesPerFrame;
    out.mixBuffer.assign(size_t(frames) * 2, 0);
    {
        const std::lock_guard lock(out.mutex);
        for (auto& entry : out.streams) {
            Playhead& playhead = entry.second->playhead;
            if (playhead.playing)
                playhead.mixInto(out.mixBuffer.data(), frames);
        }
        if (out.click.playing)
            out.click.mixInto(out.mixBuffer.data(), frames);
    }
    auto* samples = reinterpret_cast<std::int16_t*>(stream);
    for (size_t i = 0; i < out.mixBuffer.size(); ++i)
        samples[i] = std::int16_t(std::clamp(out.mixBuffer[i], -32768, 32767));
    std::memset(stream + frames * BytesPerFrame, 0, size_t(length - frames * BytesPerFrame));
}

SDL_AudioDeviceID currentDevice()
{
    Output& out = output();
    const std::lock_guard lock(out.mutex);
    return out.device;
}

} // namespace

Output& output()
{
    // Never destroyed: SDL's thread may still mix while the program exits
    // without BASS_Free.
    static Output* const out = new Output;
    return *out;
}

bool openOutput(int device)
{
    if (outputOpen() || !startSdlAudio())
        return false;
    std::string name;
    if (device >= 0) {
        const char* found = SDL_GetAudioDeviceName(device, 0);
        if (!found) {
            stopSdlAudio();
            return false;
        }
        name = found;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = OutputRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = BufferFrames;
    wanted.callback = &mixOutput;
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts to whatever the hardware wants.
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(name.empty() ? nullptr : name.c_str(), 0, &wanted, &obtained, 0);
    if (id == 0) {
        stopSdlAudio();
        return false;
    }
    {
        Output& out = output();
        const std::lock_guard lock(out.mutex);
        out.device = id;
    }
    SDL_PauseAudioDevice(id, 0);
    return true;
}

bool closeOutput()
{
    Output& out = output();
    SDL_AudioDeviceID id = 0;
    std::map<DWORD, std::unique_ptr<Stream>> streams;
    std::shared_ptr<const DecodedSound> click;
    {
        const std::lock_guard lock(out.mutex);
        id = out.device;
        out.device = 0;
        streams.swap(out.streams);
        click = std::move(out.click.sound);
        out.click = Playhead();
    }
    if (id == 0)
        return false;
    SDL_CloseAudioDevice(id);
    stopSdlAudio();
    return true;
}

bool outputOpen()
{
    return currentDevice() != 0;
}

void resumeOutput()
{
    if (const SDL_AudioDeviceID id = currentDevice())
        SDL_PauseAudioDevice(id, 0);
}

void pauseOutput()
{
    if (const SDL_AudioDeviceID id = currentDevice())
        SDL_PauseAudioDevice(id, 1);
}

void playClick(std::shared_ptr<const DecodedSound> sound)
{
    Output& out = output();
    std::shared_ptr<const DecodedSound> previous;
    {
        const std::lock_guard lock(out.mutex);
        if (out.device == 0)
            return;
        previous = std::move(out.click.sound);
        out.click.sound = std::move(sound);
        out.click.position = 0;
        out.click.playing = out.click.length() > 0;
    }
    resumeOutput();
}

} // namespace bass_internal

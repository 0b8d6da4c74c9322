// Recording from a capture device, delivered block by block to a callback.

#include "platform/bass/recording.h"

#include "platform/bass/audio_system.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

using namespace bass_internal;

namespace {

constexpr DWORD MicrophoneType = 3;
constexpr DWORD DefaultRate = 44100;
constexpr DWORD DefaultChannels = 2;
constexpr Uint16 BufferFrames = 1024;

struct Recording {
    DWORD handle = 0;
    SDL_AudioDeviceID device = 0;
    RECORDPROC callback = nullptr;
    void* user = nullptr;
    // Cleared when the callback answers false: no more blocks go to it.
    std::atomic<bool> running{true};
};

// Runs on SDL's capture thread. Closing the device waits for this to return.
void SDLCALL deliverCaptured(void* user, Uint8* samples, int length)
{
    auto* recording = static_cast<Recording*>(user);
    if (length <= 0 || !recording->running.load())
        return;
    if (!recording->callback(recording->handle, samples, DWORD(length), recording->user))
        recording->running.store(false);
}

struct RecordState {
    std::mutex mutex;
    bool initialised = false;
    // The input switched on: its index and name when it was chosen. None: the
    // system's default input.
    int selectedIndex = -1;
    std::string selectedName;
    std::unique_ptr<Recording> current;
    // Every name handed out by BASS_RecordGetInputName, kept for good so
    // the pointers stay valid.
    std::set<std::string> names;
};

RecordState& state()
{
    static RecordState recordState;
    return recordState;
}

bool initialised()
{
    const std::lock_guard lock(state().mutex);
    return state().initialised;
}

// The capture devices SDL sees now.
std::vector<std::string> inputNames()
{
    std::vector<std::string> names;
    const int count = SDL_GetNumAudioDevices(1);
    for (int i = 0; i < count; ++i) {
        const char* name = SDL_GetAudioDeviceName(i, 1);
        names.emplace_back(name ? name : "");
    }
    return names;
}

bool exists(const std::vector<std::string>& names, int input)
{
    return input >= 0 && input < int(names.size());
}

// Closes a recording's device: after this its callback has returned and is
// never called again. Not under the state's mutex, as the callback may ask
// about its own handle.
void close(std::unique_ptr<Recording> recording)
{
    if (recording && recording->device != 0)
        SDL_CloseAudioDevice(recording->device);
}

} // namespace

namespace bass_internal {

bool stopRecordingChannel(DWORD handle)
{
    std::unique_ptr<Recording> stopped;
    {
        const std::lock_guard lock(state().mutex);
        if (handle == 0 || !state().current || state().current->handle != handle)
            return false;
        stopped = std::move(state().current);
    }
    close(std::move(stopped));
    return true;
}

bool recordingChannelActive(DWORD handle)
{
    const std::lock_guard lock(state().mutex);
    const Recording* current = state().current.get();
    return handle != 0 && current && current->handle == handle && current->running.load();
}

} // namespace bass_internal

BOOL BASS_RecordInit(int device)
{
    if (initialised())
        return true;
    if (!startSdlAudio())
        return false;
    const std::vector<std::string> names = inputNames();
    if (device >= 0 && !exists(names, device)) {
        stopSdlAudio();
        return false;
    }
    const std::lock_guard lock(state().mutex);
    state().initialised = true;
    state().selectedIndex = device >= 0 ? device : -1;
    state().selectedName = device >= 0 ? names[size_t(device)] : std::string();
    return true;
}

BOOL BASS_RecordFree()
{
    std::unique_ptr<Recording> stopped;
    {
        const std::lock_guard lock(state().mutex);
        if (!state().initialised)
            return false;
        state().initialised = false;
        state().selectedIndex = -1;
        state().selectedName.clear();
        stopped = std::move(state().current);
    }
    close(std::move(stopped));
    stopSdlAudio();
    return true;
}

const char* BASS_RecordGetInputName(int input)
{
    if (!initialised())
        return nullptr;
    const std::vector<std::string> names = inputNames();
    if (!exists(names, input))
        return nullptr;
    const std::lock_guard lock(state().mutex);
    return state().names.insert(names[size_t(input)]).first->c_str();
}

DWORD BASS_RecordGetInput(int input, float* volume)
{
    if (!initialised())
        return BASS_ERROR_WORD;
    const std::vector<std::string> names = inputNames();
    if (!exists(names, input))
        return BASS_ERROR_WORD;
    if (volume)
        *volume = 1.0f;
    const std::lock_guard lock(state().mutex);
    const bool selected = state().selectedIndex == input && state().selectedName == names[size_t(input)];
    return MicrophoneType << 24 | (selected ? 0 : BASS_INPUT_OFF);
}

BOOL BASS_RecordSetInput(int input, DWORD flags, float)
{
    if (!initialised())
        return false;
    const std::vector<std::string> names = inputNames();
    if (!exists(names, input))
        return false;
    const std::lock_guard lock(state().mutex);
    RecordState& recordState = state();
    if (flags & BASS_INPUT_OFF) {
        if (recordState.selectedIndex == input) {
            recordState.selectedIndex = -1;
            recordState.selectedName.clear();
        }
    } else if (flags & BASS_INPUT_ON) {
        recordState.selectedIndex = input;
        recordState.selectedName = names[size_t(input)];
    }
    return true;
}

HRECORD BASS_RecordStart(DWORD frequency, DWORD channels, DWORD, RECORDPROC callback, void* user)
{
    if (!callback)
        return 0;
    std::unique_ptr<Recording> finished;
    std::string inputName;
    {
        const std::lock_guard lock(state().mutex);
        RecordState& recordState = state();
        if (!recordState.initialised || (recordState.current && recordState.current->running.load()))
            return 0;
        // A recording whose callback ended it still holds its device.
        finished = std::move(recordState.current);
        inputName = recordState.selectedName;
    }
    close(std::move(finished));

    // An input unplugged since it was chosen: record from the default.
    if (!inputName.empty()) {
        const std::vector<std::string> names = inputNames();
        if (std::find(names.begin(), names.end(), inputName) == names.end())
            inputName.clear();
    }

    auto recording = std::make_unique<Recording>();
    recording->handle = newHandle();
    recording->callback = callback;
    recording->user = user;
    SDL_AudioSpec wanted{};
    wanted.freq = int(frequency != 0 ? frequency : DefaultRate);
    wanted.format = AUDIO_S16SYS;
    wanted.channels = Uint8(channels == 1 ? 1 : DefaultChannels);
    wanted.samples = BufferFrames;
    wanted.callback = &deliverCaptured;
    wanted.userdata = recording.get();
    SDL_AudioSpec obtained{};
    recording->device =
        SDL_OpenAudioDevice(inputName.empty() ? nullptr : inputName.c_str(), 1, &wanted, &obtained, 0);
    if (recording->device == 0)
        return 0;

    const SDL_AudioDeviceID device = recording->device;
    const HRECORD handle = recording->handle;
    {
        const std::lock_guard lock(state().mutex);
        state().current = std::move(recording);
    }
    SDL_PauseAudioDevice(device, 0);
    return handle;
}

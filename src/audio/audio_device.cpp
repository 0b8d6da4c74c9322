/*
 * Thin wrappers that check the audio library's version, open its default output at 44100 Hz and
 * its default recording device, and release them at shutdown.
 */
#include "audio/audio_device.h"

#include "platform/bass/bass.h"

namespace {

constexpr DWORD ExpectedVersion = 0x0204;
constexpr DWORD OutputFrequency = 44100;
constexpr int DefaultDevice = -1;

} // namespace

bool audioVersionExpected()
{
    // Only the high 16 bits of the reported version are compared.
    return (BASS_GetVersion() >> 16) == ExpectedVersion;
}

bool openSoundOutput()
{
    return BASS_Init(DefaultDevice, OutputFrequency, 0, nullptr, nullptr);
}

void openSoundInput()
{
    BASS_RecordInit(DefaultDevice);
}

void closeAudio()
{
    BASS_RecordFree();
    BASS_Free();
    BASS_Stop();
}

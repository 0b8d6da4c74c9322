#include "app/audio_setup.h"

#include "widgets/recording_panel.h"
#include "platform/bass/bass.h"
#include "platform/dialogs/message_box.h"

namespace {

constexpr DWORD ExpectedVersion = 0x0204;
constexpr DWORD OutputFrequency = 44100;
constexpr int DefaultDevice = -1;

} // namespace

void OpenAudio(QWidget* mainWindow, RecordingPanel* panel)
{
    if ((BASS_GetVersion() >> 16) != ExpectedVersion)
        showErrorBox(nullptr, QStringLiteral("An incorrect version of BASS.DLL was loaded"));
    if (!BASS_Init(DefaultDevice, OutputFrequency, 0, mainWindow, nullptr))
        showErrorBox(mainWindow, QStringLiteral("Can not start default sound device!"));
    BASS_RecordInit(DefaultDevice);
    panel->recordBuffer().clear();
    panel->fillInputList();
}

void CloseAudio(RecordingPanel* panel)
{
    panel->release();
    BASS_RecordFree();
    BASS_Free();
    BASS_Stop();
}

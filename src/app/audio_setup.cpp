#include "app/audio_setup.h"

#include "audio/audio_device.h"
#include "platform/dialogs/message_box.h"
#include "widgets/recording_panel.h"

void OpenAudio(QWidget* mainWindow, RecordingPanel* panel)
{
    if (!audioVersionExpected())
        showErrorBox(nullptr, QStringLiteral("An incorrect version of BASS.DLL was loaded"));
    if (!openSoundOutput())
        showErrorBox(mainWindow, QStringLiteral("Can not start default sound device!"));
    openSoundInput();
    panel->recordBuffer().clear();
    panel->fillInputList();
}

void CloseAudio(RecordingPanel* panel)
{
    panel->release();
    closeAudio();
}

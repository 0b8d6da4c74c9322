#pragma once

class QWidget;
class RecordingPanel;

// Opens the audio library for the main window: checks its version, opens
// the default output and recording devices, and fills the recording
// panel's input list. Failures are reported and start-up goes on.
void OpenAudio(QWidget* mainWindow, RecordingPanel* panel);

// Frees the recording buffer, then releases recording, output and library.
void CloseAudio(RecordingPanel* panel);

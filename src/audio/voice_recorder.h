#pragma once

#include <QStringList>

class RecordBuffer;

// The learner's voice from the selected input, 16-bit stereo at 44100 Hz,
// appended to a buffer on the capture thread.
class VoiceRecorder {
public:
    VoiceRecorder() = default;
    ~VoiceRecorder();
    VoiceRecorder(const VoiceRecorder&) = delete;
    VoiceRecorder& operator=(const VoiceRecorder&) = delete;

    // False when recording cannot start (no input opened, one running, the
    // device does not open). The buffer must outlive the recording.
    bool start(RecordBuffer& buffer);
    // Once this returns nothing more is appended.
    void stop();
    bool isRecording() const;

private:
    quint32 channel_ = 0;
};

// The recording inputs, in the audio library's order.
QStringList recordingInputNames();

struct RecordingInput {
    bool on = false;
    double volume = 0;
    // The library's input type (the top byte of its flags); 0 for none.
    int type = 0;
};
RecordingInput recordingInput(int input);

// Switches every input off and the given one on, for the next recording.
void selectRecordingInput(int input);

/*
 * Starts and stops capture from the library's recording device, sending every captured block to a
 * RecordBuffer through a callback. It also lists the inputs, reads their state and switches which
 * one is used.
 */
#include "audio/voice_recorder.h"

#include "audio/record_buffer.h"
#include "platform/bass/bass.h"

namespace {

constexpr DWORD RecordingRate = 44100;
constexpr DWORD RecordingChannels = 2;

BOOL appendToBuffer(HRECORD, const void* data, DWORD length, void* buffer)
{
    // Runs on the capture thread; the buffer pointer arrives as the callback's user data.
    // Returning true lets recording continue.
    static_cast<RecordBuffer*>(buffer)->append(data, length);
    return true;
}

} // namespace

VoiceRecorder::~VoiceRecorder()
{
    stop();
}

bool VoiceRecorder::start(RecordBuffer& buffer)
{
    // The handle is 0 on failure, which isRecording treats as not recording.
    channel_ = BASS_RecordStart(RecordingRate, RecordingChannels, 0, &appendToBuffer, &buffer);
    return channel_ != 0;
}

void VoiceRecorder::stop()
{
    BASS_ChannelStop(channel_);
}

bool VoiceRecorder::isRecording() const
{
    return channel_ != 0 && BASS_ChannelIsActive(channel_) != BASS_ACTIVE_STOPPED;
}

QStringList recordingInputNames()
{
    QStringList names;
    // Input indices run from 0 until the library returns no name.
    for (int input = 0;; ++input) {
        const char* name = BASS_RecordGetInputName(input);
        if (!name)
            return names;
        names.append(QString::fromLocal8Bit(name));
    }
}

RecordingInput recordingInput(int input)
{
    float volume = 0;
    const DWORD flags = BASS_RecordGetInput(input, &volume);
    if (flags == BASS_ERROR_WORD)
        return {};
    // The input type sits in the flags' top byte; shifting by 24 gives it as a small integer.
    return {!(flags & BASS_INPUT_OFF), volume, int((flags & BASS_INPUT_TYPE_MASK) >> 24)};
}

void selectRecordingInput(int input)
{
    // Turns inputs off from index 0 until the library refuses an index, which marks the end of the
    // list. A volume of −1 leaves each input's volume as it is.
    for (int other = 0; BASS_RecordSetInput(other, BASS_INPUT_OFF, -1); ++other) {
    }
    BASS_RecordSetInput(input, BASS_INPUT_ON, -1);
}

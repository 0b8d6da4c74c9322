/*
 * Wraps one library stream per SoundChannel. One shared channel carries the model recording, and
 * ModelPath remembers which file it holds. PlaySoundFile opens the file, measures it and passes
 * the levels to a single registered listener, then plays it.
 */
#include "audio/sound_channel.h"

#include "audio/streams.h"

namespace {

std::function<void(const LevelSequence&)>& modelLevelsListener()
{
    // Only one listener exists; each call to setModelLevelsListener replaces the previous one.
    static std::function<void(const LevelSequence&)> listener;
    return listener;
}

} // namespace

SoundChannel::~SoundChannel()
{
    free();
}

bool SoundChannel::openFile(const QString& path)
{
    // Frees first, so a failed open leaves the channel closed rather than still holding the old
    // sound.
    free();
    handle_ = openFileStream(path);
    return isOpen();
}

bool SoundChannel::openMemory(const QByteArray& sound)
{
    free();
    handle_ = BASS_StreamCreateFile(true, sound.constData(), 0, QWORD(sound.size()), 0);
    return isOpen();
}

bool SoundChannel::isOpen() const
{
    return streamOpened(handle_);
}

void SoundChannel::play(bool fromStart)
{
    BASS_ChannelPlay(handle_, fromStart);
}

void SoundChannel::stop()
{
    BASS_ChannelStop(handle_);
}

void SoundChannel::free()
{
    BASS_StreamFree(handle_);
    // Resetting to 0 makes isOpen false, since 0 lies below the first valid handle.
    handle_ = 0;
}

bool SoundChannel::isPlaying() const
{
    return BASS_ChannelIsActive(handle_) == BASS_ACTIVE_PLAYING;
}

double SoundChannel::positionSeconds() const
{
    // A closed channel reports 0 for both position and length instead of querying the library.
    return isOpen() ? BASS_ChannelBytes2Seconds(handle_, BASS_ChannelGetPosition(handle_, BASS_POS_BYTE)) : 0;
}

double SoundChannel::lengthSeconds() const
{
    return isOpen() ? BASS_ChannelBytes2Seconds(handle_, BASS_ChannelGetLength(handle_, BASS_POS_BYTE)) : 0;
}

SoundChannel& CurrentSound()
{
    static SoundChannel channel;
    return channel;
}

QString& ModelPath()
{
    static QString path;
    return path;
}

void setModelLevelsListener(std::function<void(const LevelSequence&)> listener)
{
    modelLevelsListener() = std::move(listener);
}

void PlaySoundFile(const QString& path)
{
    // ModelPath changes only after a successful open. The levels are measured before playback
    // starts, so the strip is drawn before the sound is heard.
    if (!CurrentSound().openFile(path))
        return;
    ModelPath() = path;
    DrawModelWaveform();
    CurrentSound().play(true);
}

void StopCurrentSound()
{
    CurrentSound().free();
}

void DrawModelWaveform()
{
    // Measures through a separate decoding stream, so the playing channel's position is not
    // disturbed.
    const LevelSequence levels = MeasureLevels(SoundSource::file(ModelPath()), LevelCount::Whole);
    // A whole file measures a word at least: none means it did not open.
    if (!levels.isEmpty() && modelLevelsListener())
        modelLevelsListener()(levels);
}

#pragma once

#include "audio/level_meter.h"

#include <QByteArray>
#include <QString>

#include <functional>

// One playing stream of the audio library, over a file or a whole sound
// file in memory. Opening again first frees what the channel held.
class SoundChannel {
public:
    SoundChannel() = default;
    ~SoundChannel();
    SoundChannel(const SoundChannel&) = delete;
    SoundChannel& operator=(const SoundChannel&) = delete;

    // The file at a content path; whether it opened.
    bool openFile(const QString& path);
    // The bytes are decoded while the call runs and may go afterwards.
    bool openMemory(const QByteArray& sound);
    bool isOpen() const;
    // From the start, or on from where it stopped (a sound at its end then
    // stays silent).
    void play(bool fromStart);
    // Keeps the place.
    void stop();
    // Stops and frees the stream.
    void free();
    bool isPlaying() const;
    // Where it is and how long it lasts.
    double positionSeconds() const;
    double lengthSeconds() const;

private:
    quint32 handle_ = 0;
};

// The one playback channel every model recording goes through: opening a
// new recording into it first frees the old one, so one plays at a time.
SoundChannel& CurrentSound();

// The model recording: the file last played through PlaySoundFile (or set
// by the pages that play their own models). Empty at start.
QString& ModelPath();

// Whoever shows the model recording's levels (the recording panel's
// strip), told each new measurement. An empty listener tells no one.
void setModelLevelsListener(std::function<void(const LevelSequence&)> listener);

// Plays a recording from its start and makes it the model: frees the
// previous sound, opens the file, measures and hands out its levels, then
// plays. A file that does not open changes nothing and plays nothing.
void PlaySoundFile(const QString& path);

// Stops CurrentSound and frees it.
void StopCurrentSound();

// Measures the file at ModelPath and hands its levels to the listener; a
// file that does not open tells it nothing.
void DrawModelWaveform();

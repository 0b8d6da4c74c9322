#pragma once

#include "platform/bass/bass.h"

#include <QString>

// The one playback channel every model recording goes through: opening a
// new recording into it first frees the old one, so one plays at a time.
HSTREAM& CurrentSound();

// Handles below this one are failures (the library's own failure value is 0).
constexpr HSTREAM FirstValidHandle = 45;

inline bool streamOpened(HSTREAM handle)
{
    return handle >= FirstValidHandle;
}

// A stream over the file at a content path in its written form (handed to
// the library in the system's encoding); below 45 on failure.
HSTREAM openFileStream(const QString& path, DWORD flags = 0);

// Frees CurrentSound and opens the file into it; answers whether it opened.
bool openIntoCurrentSound(const QString& path);

class LevelStrip;

// The model recording: the file last played through PlaySoundFile (or set
// by the pages that play their own models). Empty at start.
QString& ModelPath();

// The strip that shows the model recording's levels; the recording panel
// registers its strip when it is built.
void setModelStrip(LevelStrip* strip);

// Plays a recording from its start and makes it the model: frees the
// previous sound, opens the file, measures and draws its levels, then
// plays. A file that does not open changes nothing and plays nothing.
void PlaySoundFile(const QString& path);

// Stops CurrentSound and frees it.
void StopCurrentSound();

// Measures the file at ModelPath and draws it into the model strip; a file
// that does not open leaves the strip as it was.
void DrawModelWaveform();

#pragma once

// Stroke-order movies: a red dashed practice grid (田字格) for each
// character, the characters faint grey, then every stroke written in
// order, growing along its median in the writing direction; the finished
// word is held, then the movie starts again by itself. The recording plays
// once, at the start, and not on the loops.

#include "characters/stroke_data.h"

#include <QByteArray>
#include <QSize>

#include <vector>

namespace strokeMovie {
inline constexpr double FramesPerSecond = 20;
inline constexpr int GrowFrames = 10;  // each stroke: half a second
inline constexpr int PauseFrames = 4;  // between strokes
inline constexpr int HoldFrames = 40;  // the finished word
inline constexpr int LeadFrames = 5;   // before the first stroke
} // namespace strokeMovie

// A movie writing the characters one after another, side by side, in
// stage pixels; `mp3` (22,050 Hz mono) may be empty for a silent movie.
// The same input always gives the same bytes.
QByteArray strokeOrderMovie(const std::vector<CharacterStrokes>& characters, const QByteArray& mp3,
                            QSize stage = {352, 328});

// How many frames that movie has.
int strokeOrderFrameCount(const std::vector<CharacterStrokes>& characters);

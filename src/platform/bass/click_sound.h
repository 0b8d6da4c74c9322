#pragma once

#include <QString>

// Plays the sound file at path as the click of a button, through the open
// output and beside any streams playing; returns at once. A new click cuts
// off the one still sounding. A file that is missing or holds no sound
// plays a short built-in tick instead. Without an open output (BASS_Init
// not called, or failed) nothing plays.
void playClickSound(const QString& path);

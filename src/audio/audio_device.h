#pragma once

// Opening and closing the audio library for the program.

// Whether the library is the version the course is written against.
bool audioVersionExpected();
// The default output device; false when it does not open.
bool openSoundOutput();
// The default recording device; recording fails later when it did not open.
void openSoundInput();
// Releases recording, then output and every stream.
void closeAudio();

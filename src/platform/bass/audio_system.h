#pragma once

#include "platform/bass/bass.h"

namespace bass_internal {

// SDL's audio subsystem, counted by SDL: output and recording each start it
// once and stop it once.
bool startSdlAudio();
void stopSdlAudio();

// The first handle given out; every later one is greater.
constexpr DWORD FirstHandle = 0x10000;

// A stream or recording handle never given out before in this run.
DWORD newHandle();

} // namespace bass_internal

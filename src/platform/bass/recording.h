#pragma once

#include "platform/bass/bass.h"

namespace bass_internal {

// BASS_ChannelStop and BASS_ChannelIsActive on a recording handle: false
// when the handle is not the current recording's.
bool stopRecordingChannel(DWORD handle);
bool recordingChannelActive(DWORD handle);

} // namespace bass_internal

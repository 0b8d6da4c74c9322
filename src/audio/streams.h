#pragma once

// The audio library's streams as the audio layer opens them; nothing above
// this folder sees the library itself.

#include "platform/bass/bass.h"

#include <QString>

// Handles below this one are failures (the library's own failure value is 0).
constexpr HSTREAM FirstValidHandle = 45;

inline bool streamOpened(HSTREAM handle)
{
    return handle >= FirstValidHandle;
}

// A stream over the file at a content path in its written form (handed to
// the library in the system's encoding); below 45 on failure.
HSTREAM openFileStream(const QString& path, DWORD flags = 0);

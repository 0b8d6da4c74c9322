#pragma once

// What the movie writer and reader share: tag codes and MP3 frame headers.

#include <QtGlobal>

#include <optional>

namespace swf {

enum TagCode {
    End = 0,
    ShowFrame = 1,
    DefineShape = 2,
    PlaceObject = 4,
    RemoveObject = 5,
    SetBackgroundColor = 9,
    DoAction = 12,
    DefineSound = 14,
    StartSound = 15,
    DefineBitsLossless = 20,
    DefineShape2 = 22,
    PlaceObject2 = 26,
    RemoveObject2 = 28,
    DefineShape3 = 32,
    DefineBitsLossless2 = 36,
    DefineSprite = 39,
    FileAttributes = 69,
    PlaceObject3 = 70,
    DefineShape4 = 83,
};

// One MPEG audio layer III frame's header.
struct Mp3Frame {
    int size = 0;    // bytes, header included
    int samples = 0; // 1152 for MPEG-1, 576 for MPEG-2 and 2.5
    int rate = 0;    // Hz
    bool mono = false;
};

// The frame header at `data`, or nothing when the bytes start no layer III
// frame (free-format bit rates included, which the format cannot carry).
std::optional<Mp3Frame> mp3Frame(const uchar* data, qsizetype available);

} // namespace swf

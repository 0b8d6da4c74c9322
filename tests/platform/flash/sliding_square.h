#pragma once

#include <QByteArray>

// A small uncompressed SWF written by hand: a 400 × 300 stage on white and a
// red square that slides from the left edge to the right and back,
// `frames` frames at 12 per second, looping.
QByteArray slidingSquareMovie(int frames = 24);

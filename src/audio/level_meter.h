#pragma once

#include "platform/bass/bass.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QVector>

// Peak levels, one word per 20 ms of sound: the left channel's peak in the
// low 16 bits, the right's in the high 16 bits, each 0 to 32768; the
// all-ones word for a read past the end.
using LevelSequence = QVector<DWORD>;

// How many words a measurement takes.
enum class LevelCount {
    Whole, // a file or a finished recording: duration × 50 + 1
    Live,  // a recording in progress: duration × 51
};

int levelCountFor(double seconds, LevelCount rule);

// What is measured: a file (by its content path) or a whole WAV file in memory.
struct SoundSource {
    QString path;
    QByteArray memory;

    static SoundSource file(const QString& path) { return {path, {}}; }
    static SoundSource inMemory(const QByteArray& wav) { return {{}, wav}; }
};

// Measures the source through a decoding stream of its own; the probe is a
// normal stream already open over the same source, which gives the length
// and stays the caller's. An empty sequence when the source cannot be decoded.
LevelSequence MeasureLevels(const SoundSource& source, HSTREAM probe, LevelCount rule);

// The strip picture of a sequence: one column per word on a yellow ground,
// the left peak reaching up from the middle line and the right one down,
// stripHeight − 5 pixels high.
QImage RenderLevelStrip(const LevelSequence& levels, int stripHeight);

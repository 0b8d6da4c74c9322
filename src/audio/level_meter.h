#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

// Peak levels, one word per 20 ms of sound: the left channel's peak in the
// low 16 bits, the right's in the high 16 bits, each 0 to 32768; the
// all-ones word for a read past the end.
using LevelSequence = QVector<quint32>;
constexpr quint32 LevelPastEnd = 0xFFFFFFFF;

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

// Measures the source through a decoding stream of its own, which also
// gives its length. An empty sequence when the source cannot be decoded.
LevelSequence MeasureLevels(const SoundSource& source, LevelCount rule);

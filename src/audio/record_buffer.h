#pragma once

#include <QByteArray>

#include <mutex>

// The learner's recording as one WAV file in memory: a 44-byte header
// (16-bit stereo, 44100 Hz) followed by the samples as captured. The
// capture thread appends while the user-interface thread reads; every
// access takes the lock, so an append never overlaps a read.
class RecordBuffer {
public:
    static constexpr int HeaderSize = 44;

    // Called on the capture thread.
    void append(const void* data, qsizetype length);

    qsizetype size() const;
    bool isEmpty() const;
    void clear();
    // Empties the buffer and writes the header with the sizes of a
    // recording in progress (36 and 0).
    void startWav();
    // Writes the real sizes into the header: the total less 8, and the
    // total less 44 (low 32 bits).
    void patchSizes();
    // A copy of the whole buffer as it is now.
    QByteArray snapshot() const;

private:
    mutable std::mutex mutex_;
    QByteArray bytes_;
};

// The 44-byte header of a 16-bit stereo 44100 Hz WAV file with the given sizes.
QByteArray wavHeader(quint32 riffSize, quint32 dataSize);

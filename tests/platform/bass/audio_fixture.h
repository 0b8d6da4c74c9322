#pragma once

#include "platform/bass/bass.h"
#include "support/sound_files.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

// Polls until the condition holds; false if it did not within the timeout.
template <typename Condition>
bool waitFor(Condition condition, std::chrono::milliseconds timeout = std::chrono::seconds(20))
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Frames a stream's length or position in bytes stands for.
inline qint64 framesOf(QWORD bytes)
{
    return qint64(bytes / 4);
}

// Output frames a sound of `frames` frames at `rate` plays for: the last
// partial one counts.
inline qint64 playedFrames(qint64 frames, int rate)
{
    return (frames * 44100 + rate - 1) / rate;
}

// A folder for the test's files, and nothing of the audio layer left open
// afterwards.
class AudioTest : public testing::Test {
protected:
    void TearDown() override
    {
        BASS_RecordFree();
        BASS_Free();
    }

    QString file(const QString& name) const { return folder_.filePath(name); }
    // The path as the audio layer takes it.
    static QByteArray narrow(const QString& path) { return QFile::encodeName(path); }

    HSTREAM openFile(const QString& path, DWORD flags = 0) const
    {
        return BASS_StreamCreateFile(false, narrow(path).constData(), 0, 0, flags);
    }
    static HSTREAM openMemory(const QByteArray& bytes, DWORD flags = 0)
    {
        return BASS_StreamCreateFile(true, bytes.constData(), 0, QWORD(bytes.size()), flags);
    }

private:
    QTemporaryDir folder_;
};

#pragma once

// Small sound files for tests, made with libsndfile, and a look at what the
// audio layer played through SDL's disk driver.
//
//   writeTone(dir.filePath("a.wav"), {.seconds = 0.5, .rate = 22050, .channels = 2});
//   toneBytes({.amplitude = 1.0, .frequency = 0}, SoundFormat::Mp3);

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <vector>

enum class SoundFormat {
    Wav, // 16-bit PCM
    Mp3, // MPEG Layer III
};

// Interleaved 16-bit samples.
using Samples = std::vector<std::int16_t>;

// A sine, or with frequency 0 a constant level: every frame of that is
// non-zero, so it is easy to find and measure in the output.
struct Tone {
    double seconds = 1.0;
    int rate = 44100;
    int channels = 1;
    // The peak as a share of full scale: 1 is 32767.
    double amplitude = 0.5;
    // Hz; 0 holds the level.
    double frequency = 440.0;
    // Stereo: the right channel's peak; below 0 the same as amplitude.
    double rightAmplitude = -1.0;

    qint64 frames() const;
};

Samples toneSamples(const Tone& tone);
// A whole sound file holding the samples, `channels` of them a frame.
QByteArray soundFileBytes(const Samples& samples, int channels, int rate, SoundFormat format = SoundFormat::Wav);
QByteArray toneBytes(const Tone& tone, SoundFormat format = SoundFormat::Wav);
// Write the file and answer its path.
QString writeTone(const QString& path, const Tone& tone, SoundFormat format = SoundFormat::Wav);
QString writeFileBytes(const QString& path, const QByteArray& bytes);

// Broken files. Cut a good one short with QByteArray::left.
//
// Text no sound reader takes for a sound (the same for the same seed).
QByteArray garbageBytes(int size, quint32 seed = 1);
// A 16-bit PCM WAV whose data chunk claims dataSize bytes (0xFFFFFFF0:
// about 4 GB) while only `present` follows it.
QByteArray wavClaimingData(quint32 dataSize, const Samples& present, int channels = 2, int rate = 44100);

// Raw samples in the machine's byte order, as SDL's disk driver writes and
// reads them.
QByteArray rawBytes(const Samples& samples);
Samples rawSamples(const QByteArray& bytes);

// Where there is sound in interleaved stereo samples.
struct SoundExtent {
    // The first and last frame with a non-zero sample; -1 when all is silent.
    qint64 first = -1;
    qint64 last = -1;
    // Frames with a non-zero sample.
    qint64 soundingFrames = 0;
    int peakLeft = 0;
    int peakRight = 0;

    qint64 span() const { return first < 0 ? 0 : last - first + 1; }
};
SoundExtent soundExtent(const Samples& stereo);

// SDL's disk audio driver, for audio opened while this lives (SDL reads the
// settings when its audio starts: make this before BASS_Init and
// BASS_RecordInit). Output goes to outputPath() as raw 16-bit stereo at
// 44100 Hz, every buffer the device plays, silent ones included; capture
// reads inputPath() and gives silence after its end. Afterwards the tests'
// dummy driver is back.
class DiskAudio {
public:
    // The driver waits msPerBuffer between buffers of 1024 frames (23 ms of
    // sound): 2 runs about ten times faster than real time. Below 0 leaves
    // SDL's own wait, which keeps real time.
    explicit DiskAudio(int msPerBuffer = 2);
    ~DiskAudio();
    DiskAudio(const DiskAudio&) = delete;
    DiskAudio& operator=(const DiskAudio&) = delete;

    QString outputPath() const { return folder_.filePath(QStringLiteral("output.raw")); }
    QString inputPath() const { return folder_.filePath(QStringLiteral("input.raw")); }
    // What capture will read.
    void setInput(const Samples& samples) const;
    // Everything played; complete once the device is closed (BASS_Free).
    Samples output() const;

private:
    QTemporaryDir folder_;
    QByteArray driver_;
};

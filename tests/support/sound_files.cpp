#include "support/sound_files.h"

#include <QFile>
#include <QtEndian>

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numbers>

namespace {

// A growing block libsndfile writes a file into.
struct ByteSink {
    QByteArray bytes;
    sf_count_t cursor = 0;
};

sf_count_t sinkLength(void* user)
{
    return static_cast<ByteSink*>(user)->bytes.size();
}

sf_count_t sinkSeek(sf_count_t offset, int whence, void* user)
{
    auto* sink = static_cast<ByteSink*>(user);
    const sf_count_t base = whence == SEEK_CUR ? sink->cursor : whence == SEEK_END ? sink->bytes.size() : 0;
    if (base + offset < 0)
        return -1;
    sink->cursor = base + offset;
    return sink->cursor;
}

sf_count_t sinkRead(void* to, sf_count_t count, void* user)
{
    auto* sink = static_cast<ByteSink*>(user);
    const sf_count_t read = std::clamp<sf_count_t>(sink->bytes.size() - sink->cursor, 0, count);
    std::memcpy(to, sink->bytes.constData() + sink->cursor, size_t(read));
    sink->cursor += read;
    return read;
}

sf_count_t sinkWrite(const void* from, sf_count_t count, void* user)
{
    auto* sink = static_cast<ByteSink*>(user);
    if (sink->cursor + count > sink->bytes.size())
        sink->bytes.resize(qsizetype(sink->cursor + count), '\0');
    std::memcpy(sink->bytes.data() + sink->cursor, from, size_t(count));
    sink->cursor += count;
    return count;
}

sf_count_t sinkTell(void* user)
{
    return static_cast<ByteSink*>(user)->cursor;
}

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "sound_files: %s\n", what);
    std::abort();
}

std::int16_t level(double share)
{
    return std::int16_t(std::lround(std::clamp(share, -1.0, 1.0) * 32767));
}

void putTag(QByteArray& to, const char* tag, quint32 value)
{
    to.append(tag, 4);
    char little[4];
    qToLittleEndian(value, little);
    to.append(little, 4);
}

void putUint16(QByteArray& to, quint16 value)
{
    char little[2];
    qToLittleEndian(value, little);
    to.append(little, 2);
}

void putUint32(QByteArray& to, quint32 value)
{
    char little[4];
    qToLittleEndian(value, little);
    to.append(little, 4);
}

void restoreVariable(const char* name, const QByteArray& value)
{
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, value);
}

} // namespace

qint64 Tone::frames() const
{
    return qint64(std::llround(seconds * rate));
}

Samples toneSamples(const Tone& tone)
{
    Samples samples;
    samples.reserve(size_t(tone.frames() * tone.channels));
    const double right = tone.rightAmplitude < 0 ? tone.amplitude : tone.rightAmplitude;
    for (qint64 frame = 0; frame < tone.frames(); ++frame) {
        const double wave =
            tone.frequency == 0 ? 1.0 : std::sin(2 * std::numbers::pi * tone.frequency * double(frame) / tone.rate);
        for (int channel = 0; channel < tone.channels; ++channel)
            samples.push_back(level((channel == 1 ? right : tone.amplitude) * wave));
    }
    return samples;
}

QByteArray soundFileBytes(const Samples& samples, int channels, int rate, SoundFormat format)
{
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format == SoundFormat::Wav ? SF_FORMAT_WAV | SF_FORMAT_PCM_16 : SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    ByteSink sink;
    SF_VIRTUAL_IO io{&sinkLength, &sinkSeek, &sinkRead, &sinkWrite, &sinkTell};
    SNDFILE* file = sf_open_virtual(&io, SFM_WRITE, &info, &sink);
    if (!file)
        fail(sf_strerror(nullptr));
    const sf_count_t frames = sf_count_t(samples.size()) / channels;
    sf_count_t written = 0;
    if (format == SoundFormat::Wav) {
        written = sf_writef_short(file, samples.data(), frames);
    } else {
        // libsndfile 1.2.0 doubles stereo 16-bit samples on their way to
        // MP3 (mono and float ones are right).
        std::vector<float> scaled(samples.size());
        std::transform(samples.begin(), samples.end(), scaled.begin(), [](std::int16_t sample) { return sample / 32768.0f; });
        written = sf_writef_float(file, scaled.data(), frames);
    }
    if (written != frames)
        fail(sf_strerror(file));
    if (sf_close(file) != 0)
        fail("cannot finish the file");
    return sink.bytes;
}

QByteArray toneBytes(const Tone& tone, SoundFormat format)
{
    return soundFileBytes(toneSamples(tone), tone.channels, tone.rate, format);
}

QString writeTone(const QString& path, const Tone& tone, SoundFormat format)
{
    return writeFileBytes(path, toneBytes(tone, format));
}

QString writeFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        fail(qPrintable(QStringLiteral("cannot write ") + path));
    return path;
}

QByteArray garbageBytes(int size, quint32 seed)
{
    // Words of lowercase letters after a fixed start: no header of a sound
    // format, no ID3 tag and no MPEG frame sync anywhere.
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz ";
    QByteArray bytes = QByteArray("not a sound ").left(size);
    quint32 state = seed * 2654435761u + 1;
    while (bytes.size() < size) {
        state = state * 1664525u + 1013904223u;
        bytes.append(letters[(state >> 24) % 27]);
    }
    return bytes;
}

QByteArray wavClaimingData(quint32 dataSize, const Samples& present, int channels, int rate)
{
    const quint16 blockAlign = quint16(channels * 2);
    QByteArray bytes;
    putTag(bytes, "RIFF", dataSize > 0xFFFFFFFF - 36 ? 0xFFFFFFFF : dataSize + 36);
    bytes.append("WAVE", 4);
    putTag(bytes, "fmt ", 16);
    putUint16(bytes, 1);
    putUint16(bytes, quint16(channels));
    putUint32(bytes, quint32(rate));
    putUint32(bytes, quint32(rate) * blockAlign);
    putUint16(bytes, blockAlign);
    putUint16(bytes, 16);
    putTag(bytes, "data", dataSize);
    for (const std::int16_t sample : present)
        putUint16(bytes, quint16(sample));
    return bytes;
}

QByteArray rawBytes(const Samples& samples)
{
    return QByteArray(reinterpret_cast<const char*>(samples.data()), qsizetype(samples.size() * sizeof(std::int16_t)));
}

Samples rawSamples(const QByteArray& bytes)
{
    Samples samples(size_t(bytes.size()) / sizeof(std::int16_t));
    std::memcpy(samples.data(), bytes.constData(), samples.size() * sizeof(std::int16_t));
    return samples;
}

SoundExtent soundExtent(const Samples& stereo)
{
    SoundExtent extent;
    for (size_t frame = 0; frame < stereo.size() / 2; ++frame) {
        const int left = std::abs(int(stereo[2 * frame]));
        const int right = std::abs(int(stereo[2 * frame + 1]));
        extent.peakLeft = std::max(extent.peakLeft, left);
        extent.peakRight = std::max(extent.peakRight, right);
        if (left == 0 && right == 0)
            continue;
        if (extent.first < 0)
            extent.first = qint64(frame);
        extent.last = qint64(frame);
        ++extent.soundingFrames;
    }
    return extent;
}

DiskAudio::DiskAudio(int msPerBuffer)
    : driver_(qgetenv("SDL_AUDIODRIVER"))
{
    if (!folder_.isValid())
        fail("cannot make a folder for the disk driver");
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(outputPath()));
    qputenv("SDL_DISKAUDIOFILEIN", QFile::encodeName(inputPath()));
    if (msPerBuffer >= 0)
        qputenv("SDL_DISKAUDIODELAY", QByteArray::number(msPerBuffer));
    else
        qunsetenv("SDL_DISKAUDIODELAY");
}

DiskAudio::~DiskAudio()
{
    restoreVariable("SDL_AUDIODRIVER", driver_);
    qunsetenv("SDL_DISKAUDIOFILE");
    qunsetenv("SDL_DISKAUDIOFILEIN");
    qunsetenv("SDL_DISKAUDIODELAY");
}

void DiskAudio::setInput(const Samples& samples) const
{
    writeFileBytes(inputPath(), rawBytes(samples));
}

Samples DiskAudio::output() const
{
    QFile file(outputPath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return rawSamples(file.readAll());
}

#include "recording_audio.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace {

quint32 le32(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint16 le16(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

} // namespace

std::optional<MonoSound> readMonoWav(const QByteArray& bytes)
{
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return std::nullopt;
    MonoSound sound;
    bool formatSeen = false;
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const quint32 size = le32(bytes, at + 4);
        const qsizetype body = at + 8;
        if (id == "fmt ") {
            if (size < 16 || body + 16 > bytes.size())
                return std::nullopt;
            const quint16 format = le16(bytes, body);
            const quint16 channels = le16(bytes, body + 2);
            const quint16 bits = le16(bytes, body + 14);
            if (format != 1 || channels != 1 || bits != 16)
                return std::nullopt;
            sound.rate = int(le32(bytes, body + 4));
            formatSeen = true;
        } else if (id == "data") {
            if (!formatSeen || sound.rate <= 0)
                return std::nullopt;
            qsizetype end = body + qsizetype(size);
            if (size == 0 || end > bytes.size() || end < body)
                end = bytes.size();
            const qsizetype count = (end - body) / 2;
            sound.samples.resize(std::size_t(count));
            for (qsizetype i = 0; i < count; ++i)
                sound.samples[std::size_t(i)] = qFromLittleEndian<qint16>(bytes.constData() + body + 2 * i);
            return sound;
        }
        at = body + qsizetype(size) + (size & 1);
    }
    return std::nullopt;
}

QByteArray monoWavBytes(const MonoSamples& samples, int rate)
{
    const quint32 dataSize = quint32(samples.size() * 2);
    QByteArray bytes;
    bytes.reserve(44 + qsizetype(dataSize));
    auto put32 = [&](quint32 value) {
        char raw[4];
        qToLittleEndian(value, raw);
        bytes.append(raw, 4);
    };
    auto put16 = [&](quint16 value) {
        char raw[2];
        qToLittleEndian(value, raw);
        bytes.append(raw, 2);
    };
    bytes.append("RIFF");
    put32(36 + dataSize);
    bytes.append("WAVEfmt ");
    put32(16);
    put16(1);                 // PCM
    put16(1);                 // one channel
    put32(quint32(rate));
    put32(quint32(rate) * 2); // bytes a second
    put16(2);                 // bytes a frame
    put16(16);
    bytes.append("data");
    put32(dataSize);
    for (const std::int16_t sample : samples)
        put16(quint16(sample));
    return bytes;
}

MonoSamples trimAndLevel(const MonoSamples& samples, int rate, const Levelling& levelling)
{
    const double threshold = levelling.silence * 32767.0;
    auto loud = [&](std::int16_t sample) { return std::abs(double(sample)) > threshold; };
    const auto first = std::find_if(samples.begin(), samples.end(), loud);
    if (first == samples.end())
        return {};
    const auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base(); // one past
    const std::ptrdiff_t margin = std::lround(levelling.margin * rate);
    const std::ptrdiff_t begin = std::max<std::ptrdiff_t>(0, (first - samples.begin()) - margin);
    const std::ptrdiff_t end =
        std::min<std::ptrdiff_t>(std::ptrdiff_t(samples.size()), (last - samples.begin()) + margin);

    // Loudness over the sounding part only, so the margins do not dilute it.
    double energy = 0;
    double peak = 0;
    for (auto it = first; it != last; ++it) {
        energy += double(*it) * double(*it);
        peak = std::max(peak, std::abs(double(*it)));
    }
    const double rms = std::sqrt(energy / double(last - first));
    const double gain = std::min(levelling.loudness * 32767.0 / rms, levelling.peak * 32767.0 / peak);

    const std::ptrdiff_t length = end - begin;
    const std::ptrdiff_t fadeIn = std::min<std::ptrdiff_t>(std::lround(levelling.fade * rate), length / 2);
    const std::ptrdiff_t fadeOut = std::min<std::ptrdiff_t>(std::lround(levelling.fadeOut * rate), length / 2);
    const std::ptrdiff_t padBefore = std::max<std::ptrdiff_t>(0, margin - ((first - samples.begin()) - begin));
    const std::ptrdiff_t padAfter = std::max<std::ptrdiff_t>(0, margin - (end - (last - samples.begin())));
    MonoSamples out(std::size_t(padBefore + length + padAfter), 0);
    for (std::ptrdiff_t i = 0; i < length; ++i) {
        double value = double(samples[std::size_t(begin + i)]) * gain;
        if (i < fadeIn)
            value *= double(i) / double(fadeIn);
        if (length - 1 - i < fadeOut)
            value *= double(length - 1 - i) / double(fadeOut);
        out[std::size_t(padBefore + i)] = std::int16_t(std::clamp(std::lround(value), -32768L, 32767L));
    }
    return out;
}

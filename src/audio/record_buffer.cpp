/*
 * Builds the learner's recording as an in-memory WAV file. startWav writes a provisional header,
 * the capture callback appends samples under the mutex, and patchSizes puts in the real sizes once
 * capture has stopped.
 */
#include "audio/record_buffer.h"

#include <QtEndian>

namespace {

constexpr quint32 SampleRate = 44100;
constexpr quint16 Channels = 2;
constexpr quint16 BitsPerSample = 16;
constexpr quint16 BlockAlign = Channels * BitsPerSample / 8;

void putUint32(char* at, quint32 value)
{
    qToLittleEndian(value, at);
}

void putUint16(char* at, quint16 value)
{
    qToLittleEndian(value, at);
}

} // namespace

QByteArray wavHeader(quint32 riffSize, quint32 dataSize)
{
    // Canonical 44-byte PCM header: the RIFF tag and size, the 16-byte "fmt " chunk (format 1,
    // channels, rate, byte rate 176400, block align 4, bits), then the "data" tag and size.
    QByteArray header(RecordBuffer::HeaderSize, '\0');
    char* h = header.data();
    memcpy(h, "RIFF", 4);
    putUint32(h + 4, riffSize);
    memcpy(h + 8, "WAVEfmt ", 8);
    putUint32(h + 16, 16);
    putUint16(h + 20, 1);
    putUint16(h + 22, Channels);
    putUint32(h + 24, SampleRate);
    putUint32(h + 28, SampleRate * BlockAlign);
    putUint16(h + 32, BlockAlign);
    putUint16(h + 34, BitsPerSample);
    memcpy(h + 36, "data", 4);
    putUint32(h + 40, dataSize);
    return header;
}

void RecordBuffer::append(const void* data, qsizetype length)
{
    const std::lock_guard lock(mutex_);
    bytes_.append(static_cast<const char*>(data), length);
}

qsizetype RecordBuffer::size() const
{
    const std::lock_guard lock(mutex_);
    return bytes_.size();
}

bool RecordBuffer::isEmpty() const
{
    return size() == 0;
}

void RecordBuffer::clear()
{
    const std::lock_guard lock(mutex_);
    bytes_.clear();
}

void RecordBuffer::startWav()
{
    const std::lock_guard lock(mutex_);
    // 36 is the RIFF size of a header followed by no data (44 − 8).
    bytes_ = wavHeader(36, 0);
}

void RecordBuffer::patchSizes()
{
    const std::lock_guard lock(mutex_);
    // Leaves a buffer too short to hold a header alone, so nothing is written past its end.
    if (bytes_.size() < HeaderSize)
        return;
    // Ten seconds of capture is 1,764,000 bytes plus the header (1,764,044 in all), giving RIFF
    // size 1,764,036 and data size 1,764,000.
    const auto total = quint32(quint64(bytes_.size()) & 0xFFFFFFFF);
    putUint32(bytes_.data() + 4, total - 8);
    putUint32(bytes_.data() + 40, total - HeaderSize);
}

QByteArray RecordBuffer::snapshot() const
{
    const std::lock_guard lock(mutex_);
    return bytes_;
}

#include "platform/bass/sound_decoder.h"

#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

namespace bass_internal {
namespace {

// The bytes libsndfile reads: a memory block or a stretch of an open file.
// One 4-byte field may be replaced on the way (see fillInDataSize).
class ByteSource {
public:
    ByteSource(const unsigned char* bytes, sf_count_t size)
        : bytes_(bytes)
        , size_(size)
    {
    }
    ByteSource(std::FILE* file, sf_count_t start, sf_count_t size)
        : file_(file)
        , start_(start)
        , size_(size)
    {
    }

    sf_count_t size() const { return size_; }

    // Copies up to count bytes from position on; answers how many.
    sf_count_t readAt(sf_count_t position, void* to, sf_count_t count) const
    {
        if (position < 0 || position >= size_ || count <= 0)
            return 0;
        count = std::min(count, size_ - position);
        if (bytes_) {
            std::memcpy(to, bytes_ + position, size_t(count));
        } else {
            if (fseeko(file_, off_t(start_ + position), SEEK_SET) != 0)
                return 0;
            count = sf_count_t(std::fread(to, 1, size_t(count), file_));
        }
        for (sf_count_t i = 0; i < sf_count_t(replacement_.size()); ++i) {
            const sf_count_t at = replacedAt_ + i;
            if (replacedAt_ >= 0 && at >= position && at < position + count)
                static_cast<unsigned char*>(to)[at - position] = replacement_[size_t(i)];
        }
        return count;
    }

    void replaceField(sf_count_t at, std::uint32_t value)
    {
        replacedAt_ = at;
        for (size_t i = 0; i < replacement_.size(); ++i)
            replacement_[i] = static_cast<unsigned char>(value >> (8 * i));
    }

    // libsndfile's read position.
    sf_count_t cursor = 0;

private:
    const unsigned char* bytes_ = nullptr;
    std::FILE* file_ = nullptr;
    sf_count_t start_ = 0;
    sf_count_t size_ = 0;
    sf_count_t replacedAt_ = -1;
    std::array<unsigned char, 4> replacement_{};
};

sf_count_t sourceLength(void* user)
{
    return static_cast<ByteSource*>(user)->size();
}

sf_count_t sourceSeek(sf_count_t offset, int whence, void* user)
{
    auto* source = static_cast<ByteSource*>(user);
    sf_count_t base = 0;
    if (whence == SEEK_CUR)
        base = source->cursor;
    else if (whence == SEEK_END)
        base = source->size();
    else if (whence != SEEK_SET)
        return -1;
    if ((offset > 0 && base > std::numeric_limits<sf_count_t>::max() - offset) || base + offset < 0)
        return -1;
    source->cursor = base + offset;
    return source->cursor;
}

sf_count_t sourceRead(void* to, sf_count_t count, void* user)
{
    auto* source = static_cast<ByteSource*>(user);
    const sf_count_t read = source->readAt(source->cursor, to, count);
    source->cursor += read;
    return read;
}

sf_count_t sourceWrite(const void*, sf_count_t, void*)
{
    return 0;
}

sf_count_t sourceTell(void* user)
{
    return static_cast<ByteSource*>(user)->cursor;
}

std::int16_t toSample(float value)
{
    if (!std::isfinite(value))
        return 0;
    // libsndfile scales 16-bit PCM by 1/32768, so this gives those samples back exactly.
    const double scaled = std::nearbyint(double(value) * 32768.0);
    return std::int16_t(std::clamp(scaled, -32768.0, 32767.0));
}

std::shared_ptr<const DecodedSound> decode(ByteSource& source)
{
    source.cursor = 0;
    SF_VIRTUAL_IO io{&sourceLength, &sourceSeek, &sourceRead, &sourceWrite, &sourceTell};
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(sf_open_virtual(&io, SFM_READ, &info, &source),
                                                           &sf_close);
    if (!file || info.channels < 1 || info.samplerate < 1)
        return nullptr;

    auto sound = std::make_shared<DecodedSound>();
    sound->rate = info.samplerate;
    sound->channels = std::min(info.channels, 2);
    const sf_count_t chunkFrames = std::max(1, 16384 / info.channels);
    std::vector<float> chunk(size_t(chunkFrames * info.channels));
    std::int64_t frames = 0;
    while (frames < MaxDecodedFrames) {
        const sf_count_t read = sf_readf_float(file.get(), chunk.data(), std::min(chunkFrames, MaxDecodedFrames - frames));
        if (read <= 0)
            break;
        const size_t first = sound->samples.size();
        sound->samples.resize(first + size_t(read * sound->channels));
        std::int16_t* to = sound->samples.data() + first;
        for (sf_count_t frame = 0; frame < read; ++frame) {
            for (int channel = 0; channel < sound->channels; ++channel)
                *to++ = toSample(chunk[size_t(frame * info.channels + channel)]);
        }
        frames += read;
    }
    return sound;
}

std::uint32_t littleEndian32(const unsigned char* bytes)
{
    return std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 | std::uint32_t(bytes[2]) << 16
        | std::uint32_t(bytes[3]) << 24;
}

// A WAV still being written (our own recorder writes its header first) has
// 0 as its data size; libsndfile then reads no frames. Makes the data run
// to the end of the bytes instead; false when the source is not like that.
bool fillInDataSize(ByteSource& source)
{
    unsigned char head[12];
    if (source.readAt(0, head, 12) != 12 || std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0)
        return false;
    sf_count_t at = 12;
    unsigned char chunk[8];
    while (source.readAt(at, chunk, 8) == 8) {
        const std::uint32_t size = littleEndian32(chunk + 4);
        if (std::memcmp(chunk, "data", 4) == 0) {
            const sf_count_t present = source.size() - (at + 8);
            if (size != 0 || present <= 0)
                return false;
            source.replaceField(at + 4, std::uint32_t(std::min<sf_count_t>(present, 0xFFFFFFFF)));
            return true;
        }
        at += 8 + sf_count_t(size) + (size & 1);
    }
    return false;
}

std::shared_ptr<const DecodedSound> decodeSource(ByteSource& source)
{
    if (source.size() <= 0)
        return nullptr;
    // A file with no sound in it is still a sound file: it plays nothing
    // and measures as empty.
    auto sound = decode(source);
    if (sound && sound->samples.empty() && fillInDataSize(source))
        sound = decode(source);
    return sound;
}

} // namespace

std::shared_ptr<const DecodedSound> decodeMemory(const void* data, std::uint64_t size)
{
    if (!data || size == 0 || size > std::uint64_t(std::numeric_limits<sf_count_t>::max()))
        return nullptr;
    ByteSource source(static_cast<const unsigned char*>(data), sf_count_t(size));
    return decodeSource(source);
}

std::shared_ptr<const DecodedSound> decodeFile(const char* path, std::uint64_t offset, std::uint64_t length)
{
    if (!path)
        return nullptr;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path, "rb"), &std::fclose);
    if (!file || fseeko(file.get(), 0, SEEK_END) != 0)
        return nullptr;
    const off_t fileSize = ftello(file.get());
    if (fileSize <= 0 || offset >= std::uint64_t(fileSize))
        return nullptr;
    const std::uint64_t present = std::uint64_t(fileSize) - offset;
    const std::uint64_t size = length == 0 ? present : std::min(length, present);
    ByteSource source(file.get(), sf_count_t(offset), sf_count_t(size));
    return decodeSource(source);
}

} // namespace bass_internal

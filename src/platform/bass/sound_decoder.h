#pragma once

// Whole sounds decoded into memory with libsndfile. Course recordings are
// short, so every stream decodes its file once when it is created: the
// mixer then never reads files on the audio thread, and a stream's length
// is the frames really present, whatever the file's header claims.

#include <cstdint>
#include <memory>
#include <vector>

namespace bass_internal {

// 16-bit samples at the file's own rate, mono or stereo, interleaved. Files
// with more channels keep their first two.
struct DecodedSound {
    int rate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;

    std::int64_t frames() const { return channels > 0 ? std::int64_t(samples.size()) / channels : 0; }
};

// Decoding stops after this many frames (about 25 minutes at 44100 Hz).
constexpr std::int64_t MaxDecodedFrames = std::int64_t(1) << 26;

// Null when the bytes are no sound libsndfile reads; a sound file with no
// frames in it gives an empty sound.
// The block is only read during the call.
std::shared_ptr<const DecodedSound> decodeMemory(const void* data, std::uint64_t size);
// The file's bytes from offset on, length of them (0: up to the end).
std::shared_ptr<const DecodedSound> decodeFile(const char* path, std::uint64_t offset, std::uint64_t length);

} // namespace bass_internal

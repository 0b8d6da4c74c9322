#pragma once

// Sample work for the generated sounds: reading the speech synthesiser's
// WAV output, trimming and levelling a syllable, and writing 16-bit mono
// WAV bytes. Everything here is plain arithmetic on samples, so the same
// input always gives the same bytes.

#include <QByteArray>

#include <cstdint>
#include <optional>
#include <vector>

using MonoSamples = std::vector<std::int16_t>;

struct MonoSound {
    int rate = 0;
    MonoSamples samples;
};

// The samples of a 16-bit PCM WAV of one channel. A data chunk whose size
// is unknown (0 or past the end, as a synthesiser writing to a pipe leaves
// it) holds everything after its header. None for anything else.
std::optional<MonoSound> readMonoWav(const QByteArray& bytes);

// A 44-byte header and the samples.
QByteArray monoWavBytes(const MonoSamples& samples, int rate);

// How a spoken syllable is tidied before encoding.
struct Levelling {
    // Sound quieter than this share of full scale counts as silence at
    // either end.
    double silence = 0.02;
    // Silence kept before and after the sound, in seconds; added where the
    // input has none.
    double margin = 0.02;
    // Fades at the start and the end of what is kept, in seconds. The voice
    // stops its last vowel abruptly; a longer fade lets it die away.
    double fade = 0.005;
    double fadeOut = 0.05;
    // Loudness of the sounding part (RMS as a share of full scale), unless
    // that would push a peak past `peak`.
    double loudness = 0.16;
    double peak = 0.89; // about -1 dBFS
};

// Cuts the silence at both ends (keeping a short margin of silence), fades
// the ends and scales the rest to a common loudness. All-silent input gives
// nothing.
MonoSamples trimAndLevel(const MonoSamples& samples, int rate, const Levelling& levelling = {});

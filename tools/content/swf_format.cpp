/*
 * Decodes the four-byte header of an MPEG audio layer III frame into its byte size, sample count,
 * sample rate and channel mode, and refuses anything that is not a layer III frame with a listed
 * bit rate and rate.
 */
#include "swf_format.h"

namespace swf {

std::optional<Mp3Frame> mp3Frame(const uchar* data, qsizetype available)
{
    if (available < 4 || data[0] != 0xff || (data[1] & 0xe0) != 0xe0)
        return std::nullopt;
    const int versionBits = data[1] >> 3 & 3, layerBits = data[1] >> 1 & 3;
    const int bitrateIndex = data[2] >> 4, rateIndex = data[2] >> 2 & 3, padding = data[2] >> 1 & 1;
    if (versionBits == 1 || layerBits != 1 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
        return std::nullopt;
    const bool mpeg1 = versionBits == 3;
    static const int kBitratesV1[] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    static const int kBitratesV2[] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
    static const int kRates[] = {44100, 48000, 32000};
    Mp3Frame frame;
    // MPEG-2 halves the listed rate and MPEG-2.5 quarters it.
    frame.rate = kRates[rateIndex] / (mpeg1 ? 1 : versionBits == 2 ? 2 : 4);
    frame.samples = mpeg1 ? 1152 : 576;
    const int bitrate = (mpeg1 ? kBitratesV1 : kBitratesV2)[bitrateIndex] * 1000;
    // For example, MPEG-2 at 22,050 Hz and 32 kbit/s gives 576 / 8 × 32000 / 22050 = 104 bytes,
    // plus one when padded.
    frame.size = frame.samples / 8 * bitrate / frame.rate + padding;
    frame.mono = (data[3] >> 6) == 3;
    return frame;
}

} // namespace swf

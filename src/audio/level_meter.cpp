/*
 * Measures peak levels by decoding a sound through a stream of its own. The sound's length sets
 * how many level words to read, and the stream is freed before returning.
 */
#include "audio/level_meter.h"

#include "audio/streams.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int WordsPerSecond = 50;
constexpr int LiveWordsPerSecond = 51;

// A set path always wins; otherwise the bytes in memory are decoded in place without being opened
// as a file.
HSTREAM openDecoder(const SoundSource& source)
{
    if (!source.path.isEmpty())
        return openFileStream(source.path, BASS_STREAM_DECODE);
    return BASS_StreamCreateFile(true, source.memory.constData(), 0, QWORD(source.memory.size()),
                                 BASS_STREAM_DECODE);
}

} // namespace

int levelCountFor(double seconds, LevelCount rule)
{
    // A 2.5-second sound gives 2.5 × 50 + 1 = 126 words when whole, and trunc(127.5) = 127 when
    // live. A negative length gives 0.
    const double count = rule == LevelCount::Whole ? seconds * WordsPerSecond + 1 : seconds * LiveWordsPerSecond;
    return std::max(0, int(std::trunc(count)));
}

LevelSequence MeasureLevels(const SoundSource& source, LevelCount rule)
{
    const HSTREAM decoder = openDecoder(source);
    if (!streamOpened(decoder))
        return {};
    const double seconds = BASS_ChannelBytes2Seconds(decoder, BASS_ChannelGetLength(decoder, BASS_POS_BYTE));
    LevelSequence levels(levelCountFor(seconds, rule));
    for (quint32& level : levels)
        level = BASS_ChannelGetLevel(decoder);
    BASS_StreamFree(decoder);
    return levels;
}

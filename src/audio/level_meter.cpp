#include "audio/level_meter.h"

#include "audio/sound_channel.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr int WordsPerSecond = 50;
constexpr int LiveWordsPerSecond = 51;
constexpr int StripMargin = 5;
const QColor Ground(255, 255, 0);
const QColor Pen(0, 255, 122);

HSTREAM openDecoder(const SoundSource& source)
{
    if (!source.path.isEmpty())
        return openFileStream(source.path, BASS_STREAM_DECODE);
    return BASS_StreamCreateFile(true, source.memory.constData(), 0, QWORD(source.memory.size()),
                                 BASS_STREAM_DECODE);
}

// A line from (x, from) towards (x, to), without its end point, the way a
// pen draws from one point to the next.
void drawColumn(QImage& image, int x, int from, int to)
{
    const int step = to > from ? 1 : -1;
    for (int y = from; y != to; y += step) {
        if (y >= 0 && y < image.height())
            image.setPixelColor(x, y, Pen);
    }
}

} // namespace

int levelCountFor(double seconds, LevelCount rule)
{
    const double count = rule == LevelCount::Whole ? seconds * WordsPerSecond + 1 : seconds * LiveWordsPerSecond;
    return std::max(0, int(std::trunc(count)));
}

LevelSequence MeasureLevels(const SoundSource& source, HSTREAM probe, LevelCount rule)
{
    const HSTREAM decoder = openDecoder(source);
    if (decoder == 0)
        return {};
    const double seconds = BASS_ChannelBytes2Seconds(decoder, BASS_ChannelGetLength(probe, BASS_POS_BYTE));
    LevelSequence levels(levelCountFor(seconds, rule));
    for (DWORD& level : levels)
        level = BASS_ChannelGetLevel(decoder);
    BASS_StreamFree(decoder);
    return levels;
}

QImage RenderLevelStrip(const LevelSequence& levels, int stripHeight)
{
    const int height = std::max(0, stripHeight - StripMargin);
    QImage image(int(levels.size()), height, QImage::Format_RGB32);
    image.fill(Ground);
    const int half = height / 2;
    for (int i = 0; i < levels.size(); ++i) {
        const auto left = std::int16_t(levels[i] & 0xFFFF);
        const auto right = std::int16_t(levels[i] >> 16);
        const int top = half - int(std::trunc(left / 32768.0 * half));
        const int bottom = half + int(std::trunc(right / 32768.0 * half));
        drawColumn(image, i, top, bottom);
    }
    return image;
}

/*
 * Turns a sequence of packed stereo peak words into a picture with one pixel column per word, and
 * provides a widget that stretches that picture over itself. showLevels renders at the widget's
 * current height and repaints at once.
 */
#include "widgets/level_strip.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr int StripMargin = 5;
const QColor Ground(255, 255, 0);
const QColor Pen(0, 255, 122);

// A line from (x, from) towards (x, to), without its end point, the way a
// pen draws from one point to the next.
void drawColumn(QImage& image, int x, int from, int to)
{
    // The end row is left out, so a column whose top equals its bottom stays blank; rows outside
    // the image are skipped.
    const int step = to > from ? 1 : -1;
    for (int y = from; y != to; y += step) {
        if (y >= 0 && y < image.height())
            image.setPixelColor(x, y, Pen);
    }
}

} // namespace

QImage RenderLevelStrip(const LevelSequence& levels, int stripHeight)
{
    // With stripHeight 62 the image is 57 rows and half is 28; a height of 5 or less gives an
    // image with no rows.
    const int height = std::max(0, stripHeight - StripMargin);
    QImage image(int(levels.size()), height, QImage::Format_RGB32);
    image.fill(Ground);
    const int half = height / 2;
    for (int i = 0; i < levels.size(); ++i) {
        // The low 16 bits are the left peak and the high 16 bits the right, each taken as a signed
        // 16-bit value.
        const auto left = std::int16_t(levels[i] & 0xFFFF);
        const auto right = std::int16_t(levels[i] >> 16);
        // With half 28, a left peak of 16384 gives top 28 − 14 = 14 and an equal right peak gives
        // bottom 42, so rows 14 to 41 are drawn.
        const int top = half - int(std::trunc(left / 32768.0 * half));
        const int bottom = half + int(std::trunc(right / 32768.0 * half));
        drawColumn(image, i, top, bottom);
    }
    return image;
}

LevelStrip::LevelStrip(const QString& name, QWidget* parent) : QWidget(parent)
{
    setObjectName(name);
}

void LevelStrip::setPicture(const QImage& picture)
{
    picture_ = picture;
    repaint();
}

void LevelStrip::showLevels(const LevelSequence& levels)
{
    setPicture(RenderLevelStrip(levels, height()));
}

void LevelStrip::paintEvent(QPaintEvent*)
{
    // Nothing is painted until a picture is set; after that the picture is scaled to the whole
    // widget whatever its width.
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(rect(), picture_);
}

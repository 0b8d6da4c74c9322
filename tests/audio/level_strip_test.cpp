/*
 * Tests the level meter's count rule, the drawing of level words as columns on a yellow ground,
 * and the WAV header that a RecordBuffer writes and then patches with real sizes.
 */
#include "audio/level_meter.h"
#include "audio/record_buffer.h"

#include <QtEndian>
#include <gtest/gtest.h>

namespace {

const QColor Ground(255, 255, 0);
const QColor Pen(0, 255, 122);

DWORD levelWord(int left, int right)
{
    // Packs left into the low 16 bits and right into the high 16; masking keeps a negative value
    // as its 16-bit pattern, so levelWord(16384, 0) is 0x00004000.
    return DWORD(left & 0xFFFF) | (DWORD(right & 0xFFFF) << 16);
}

// The rows of a column drawn in the pen colour, as [first, last].
std::pair<int, int> penRows(const QImage& image, int column)
{
    // Returns {-1, -1} when no row of the column has the pen colour.
    int first = -1;
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        if (image.pixelColor(column, y) != Pen)
            continue;
        if (first < 0)
            first = y;
        last = y;
    }
    return {first, last};
}

// Same table as the level meter test: 1.0 s gives 51 under both rules, and 0.0 s still gives 1
// under Whole.
TEST(LevelCount, TruncatesAndTheWholeRuleAddsOne)
{
    struct Case {
        double seconds;
        LevelCount rule;
        int count;
    };
    const Case cases[] = {
        {1.0, LevelCount::Whole, 51}, {1.0, LevelCount::Live, 51},  {2.5, LevelCount::Whole, 126},
        {2.5, LevelCount::Live, 127}, {0.01, LevelCount::Whole, 1}, {0.01, LevelCount::Live, 0},
        {0.0399, LevelCount::Whole, 2}, {0.0, LevelCount::Whole, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(levelCountFor(c.seconds, c.rule), c.count) << c.seconds;
}

TEST(RenderLevelStrip, OneColumnPerWordOnAYellowGroundFiveRowsShorterThanTheStrip)
{
    // 51 silent words make a picture 51 pixels wide and 57 rows high for a strip of 62, every
    // pixel in the ground colour.
    const QImage strip = RenderLevelStrip(LevelSequence(51, 0), 62);
    EXPECT_EQ(strip.size(), QSize(51, 57));
    for (int x = 0; x < strip.width(); ++x) {
        for (int y = 0; y < strip.height(); ++y)
            ASSERT_EQ(strip.pixelColor(x, y), Ground) << x << "," << y;
    }
}

TEST(RenderLevelStrip, LeftReachesUpAndRightDownFromTheMiddle)
{
    // Strip 62 high: picture 57 high, middle row 28.
    struct Case {
        DWORD word;
        std::pair<int, int> rows; // drawn rows; {-1, -1} for none
    };
    // Half scale, 16384, reaches 14 rows each way from row 28: left fills rows 14 to 27 upward,
    // right fills rows 28 to 41 downward, and full scale fills rows 1 to 56.
    const Case cases[] = {
        {levelWord(16384, 16384), {14, 41}}, // mono: the same reach both ways
        {levelWord(16384, 0), {14, 27}},     // left only: up from the middle
        {levelWord(0, 16384), {28, 41}},     // right only: down from the middle
        {levelWord(0x8000, 0x8000), {1, 56}}, // full scale reads as -32768: bottom to top
        {0xFFFFFFFF, {-1, -1}},              // past the end: nothing
        {levelWord(100, 100), {-1, -1}},     // too quiet to reach a pixel
    };
    for (const Case& c : cases) {
        const QImage strip = RenderLevelStrip({c.word}, 62);
        EXPECT_EQ(penRows(strip, 0), c.rows) << std::hex << c.word;
    }
}

TEST(RecordBuffer, HeaderIsWrittenForRecordingAndPatchedWithTheRealSizes)
{
    RecordBuffer buffer;
    // startWav writes the 44 byte header with both sizes set as if no data followed: 36 at offset
    // 4 and 0 at offset 40.
    buffer.startWav();
    QByteArray wav = buffer.snapshot();
    ASSERT_EQ(wav.size(), 44);
    EXPECT_EQ(wav.left(4), "RIFF");
    EXPECT_EQ(wav.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(wav.mid(36, 4), "data");
    EXPECT_EQ(qFromLittleEndian<quint32>(wav.constData() + 4), 36u);
    EXPECT_EQ(qFromLittleEndian<quint32>(wav.constData() + 40), 0u);
    // Stereo, 44100 Hz, 16 bit: the byte rate is 44100 × 4 = 176400 and the block align is 4.
    EXPECT_EQ(qFromLittleEndian<quint16>(wav.constData() + 22), 2);
    EXPECT_EQ(qFromLittleEndian<quint32>(wav.constData() + 24), 44100u);
    EXPECT_EQ(qFromLittleEndian<quint32>(wav.constData() + 28), 176400u);
    EXPECT_EQ(qFromLittleEndian<quint16>(wav.constData() + 32), 4);
    EXPECT_EQ(qFromLittleEndian<quint16>(wav.constData() + 34), 16);

    const QByteArray samples(4000, '\x11');
    buffer.append(samples.constData(), samples.size());
    // After 4000 bytes of samples, patchSizes sets the RIFF size to 4000 + 36 = 4036 and the data
    // size to 4000; the samples follow the header unchanged.
    buffer.patchSizes();
    wav = buffer.snapshot();
    EXPECT_EQ(wav.size(), 4044);
    EXPECT_EQ(qFromLittleEndian<quint32>(wav.constData() + 4), 4036u);
    EXPECT_EQ(qFromLittleEndian<quint32>(wav.constData() + 40), 4000u);
    EXPECT_EQ(wav.mid(44), samples);
}

} // namespace

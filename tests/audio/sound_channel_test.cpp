#include "audio/level_meter.h"
#include "widgets/level_strip.h"
#include "audio/sound_channel.h"
#include "support/sound_files.h"

#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QColor Ground(255, 255, 0);

bool allGround(const QImage& image)
{
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixelColor(x, y) != Ground)
                return false;
        }
    }
    return true;
}

class SoundChannelTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(BASS_Init(-1, 44100, 0, nullptr, nullptr));
        strip.setGeometry(0, 0, 321, 62);
        setModelStrip(&strip);
        ModelPath().clear();
    }
    void TearDown() override
    {
        BASS_StreamFree(CurrentSound());
        CurrentSound() = 0;
        setModelStrip(nullptr);
        BASS_Free();
    }
    QString tone(const char* name, const Tone& tone) const
    {
        return writeTone(folder.filePath(QLatin1String(name)), tone, SoundFormat::Mp3);
    }

    QTemporaryDir folder;
    LevelStrip strip{QStringLiteral("PaintBox1"), nullptr};
};

TEST_F(SoundChannelTest, PlayingAFileMakesItTheModelDrawsItsLevelsAndPlaysIt)
{
    const QString path = tone("one-second.mp3", {.seconds = 1.0, .channels = 2});
    PlaySoundFile(path);

    EXPECT_EQ(ModelPath(), path);
    EXPECT_EQ(strip.picture().size(), QSize(51, 57));
    EXPECT_FALSE(allGround(strip.picture()));
    EXPECT_EQ(BASS_ChannelIsActive(CurrentSound()), BASS_ACTIVE_PLAYING);

    // Again: from the start, measured afresh.
    const HSTREAM first = CurrentSound();
    PlaySoundFile(path);
    EXPECT_NE(CurrentSound(), first);
    EXPECT_EQ(BASS_ChannelGetPosition(CurrentSound(), BASS_POS_BYTE), 0u);
    EXPECT_EQ(strip.picture().width(), 51);
}

TEST_F(SoundChannelTest, ANewFileCutsOffTheOneThatPlays)
{
    PlaySoundFile(tone("long.mp3", {.seconds = 5.0}));
    const HSTREAM first = CurrentSound();
    ASSERT_EQ(BASS_ChannelIsActive(first), BASS_ACTIVE_PLAYING);

    PlaySoundFile(tone("short.mp3", {.seconds = 0.5}));
    EXPECT_NE(BASS_ChannelIsActive(first), BASS_ACTIVE_PLAYING);
    EXPECT_EQ(BASS_ChannelIsActive(CurrentSound()), BASS_ACTIVE_PLAYING);
    EXPECT_EQ(strip.picture().width(), 26);
    EXPECT_TRUE(QTest::qWaitFor([] { return BASS_ChannelIsActive(CurrentSound()) != BASS_ACTIVE_PLAYING; }, 5000));
}

TEST_F(SoundChannelTest, AFileThatDoesNotOpenLeavesModelAndStripAlone)
{
    const QString good = tone("good.mp3", {.seconds = 1.0});
    PlaySoundFile(good);
    const QImage drawn = strip.picture();

    const QString broken = writeFileBytes(folder.filePath(QStringLiteral("broken.mp3")), garbageBytes(3000));
    for (const QString& path : {folder.filePath(QStringLiteral("missing.mp3")), broken}) {
        PlaySoundFile(path);
        EXPECT_EQ(ModelPath(), good);
        EXPECT_EQ(strip.picture(), drawn);
        EXPECT_NE(BASS_ChannelIsActive(CurrentSound()), BASS_ACTIVE_PLAYING);
    }
}

TEST_F(SoundChannelTest, BeforeAnyModelTheStripStaysBlank)
{
    DrawModelWaveform();
    EXPECT_TRUE(strip.picture().isNull());
}

TEST_F(SoundChannelTest, MeasuredLevelsOfSilentAndMonoFiles)
{
    const QString silent = tone("silent.mp3", {.seconds = 1.0, .amplitude = 0.0});
    PlaySoundFile(silent);
    EXPECT_EQ(strip.picture().width(), 51);
    EXPECT_TRUE(allGround(strip.picture()));

    const QString mono = writeTone(folder.filePath(QStringLiteral("mono.wav")),
                                   {.seconds = 1.0, .channels = 1, .amplitude = 0.5, .frequency = 0});
    const HSTREAM probe = openFileStream(mono);
    const LevelSequence levels = MeasureLevels(SoundSource::file(mono), probe, LevelCount::Whole);
    BASS_StreamFree(probe);
    ASSERT_EQ(levels.size(), 51);
    EXPECT_EQ(levels.last(), BASS_ERROR_WORD);
    for (qsizetype i = 0; i < 50; ++i)
        ASSERT_EQ(levels[i] & 0xFFFF, levels[i] >> 16) << i;
}

} // namespace

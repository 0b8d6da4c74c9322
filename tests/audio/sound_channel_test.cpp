/*
 * Tests the sound channel. PlaySoundFile on a readable file makes it the model path, measures its
 * levels once, hands them to the model-levels listener and starts it playing in CurrentSound. Each
 * case plays generated tones from a temporary folder. The fixture opens sound output before every
 * test, and afterwards frees the sound, drops the listener and closes audio. A file that fails to
 * open must leave the model and the measurements as they were, with nothing playing.
 */
#include "audio/audio_device.h"
#include "audio/level_meter.h"
#include "audio/sound_channel.h"
#include "support/sound_files.h"

#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Skips the final entry, which the mono case shows is the LevelPastEnd marker.
bool allSilent(const LevelSequence& levels)
{
    return std::all_of(levels.begin(), levels.end() - 1, [](quint32 level) { return level == 0; });
}

class SoundChannelTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(openSoundOutput());
        setModelLevelsListener([this](const LevelSequence& levels) { told.append(levels); });
        // ModelPath is shared state, cleared so no earlier test's model gets measured.
        ModelPath().clear();
    }
    void TearDown() override
    {
        CurrentSound().free();
        setModelLevelsListener({});
        closeAudio();
    }
    QString tone(const char* name, const Tone& tone) const
    {
        return writeTone(folder.filePath(QLatin1String(name)), tone, SoundFormat::Mp3);
    }

    QTemporaryDir folder;
    // Every measurement handed out.
    QList<LevelSequence> told;
};

TEST_F(SoundChannelTest, PlayingAFileMakesItTheModelDrawsItsLevelsAndPlaysIt)
{
    const QString path = tone("one-second.mp3", {.seconds = 1.0, .channels = 2});
    PlaySoundFile(path);

    EXPECT_EQ(ModelPath(), path);
    ASSERT_EQ(told.size(), 1);
    // A one-second file gives 50 levels plus the closing marker, so 51.
    EXPECT_EQ(told[0].size(), 51);
    EXPECT_FALSE(allSilent(told[0]));
    EXPECT_TRUE(CurrentSound().isPlaying());
    EXPECT_NEAR(CurrentSound().lengthSeconds(), 1.0, 0.03);

    // Again: from the start, measured afresh.
    PlaySoundFile(path);
    EXPECT_LT(CurrentSound().positionSeconds(), 0.5);
    ASSERT_EQ(told.size(), 2);
    EXPECT_EQ(told[1], told[0]);
}

TEST_F(SoundChannelTest, ANewFileCutsOffTheOneThatPlays)
{
    PlaySoundFile(tone("long.mp3", {.seconds = 5.0}));
    ASSERT_TRUE(CurrentSound().isPlaying());

    PlaySoundFile(tone("short.mp3", {.seconds = 0.5}));
    EXPECT_TRUE(CurrentSound().isPlaying());
    EXPECT_NEAR(CurrentSound().lengthSeconds(), 0.5, 0.03);
    // Half a second gives 25 levels plus the marker, so 26; the wait then shows the short file,
    // not the long one, is what plays.
    EXPECT_EQ(told.last().size(), 26);
    EXPECT_TRUE(QTest::qWaitFor([] { return !CurrentSound().isPlaying(); }, 5000));
}

TEST_F(SoundChannelTest, AFileThatDoesNotOpenLeavesModelAndStripAlone)
{
    const QString good = tone("good.mp3", {.seconds = 1.0});
    PlaySoundFile(good);

    const QString broken = writeFileBytes(folder.filePath(QStringLiteral("broken.mp3")), garbageBytes(3000));
    // A missing path and a file of garbage bytes must both be refused the same way.
    for (const QString& path : {folder.filePath(QStringLiteral("missing.mp3")), broken}) {
        PlaySoundFile(path);
        EXPECT_EQ(ModelPath(), good);
        EXPECT_EQ(told.size(), 1);
        EXPECT_FALSE(CurrentSound().isPlaying());
    }
}

TEST_F(SoundChannelTest, BeforeAnyModelNothingIsMeasured)
{
    // SetUp cleared ModelPath, so there is nothing to measure and the listener is never called.
    DrawModelWaveform();
    EXPECT_TRUE(told.isEmpty());
}

TEST_F(SoundChannelTest, MeasuredLevelsOfSilentAndMonoFiles)
{
    const QString silent = tone("silent.mp3", {.seconds = 1.0, .amplitude = 0.0});
    PlaySoundFile(silent);
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0].size(), 51);
    EXPECT_TRUE(allSilent(told[0]));

    const QString mono = writeTone(folder.filePath(QStringLiteral("mono.wav")),
                                   {.seconds = 1.0, .channels = 1, .amplitude = 0.5, .frequency = 0});
    const LevelSequence levels = MeasureLevels(SoundSource::file(mono), LevelCount::Whole);
    ASSERT_EQ(levels.size(), 51);
    EXPECT_EQ(levels.last(), LevelPastEnd);
    // A one-channel file at frequency 0 must give equal low and high 16-bit halves in every level
    // before the marker.
    for (qsizetype i = 0; i < 50; ++i)
        ASSERT_EQ(levels[i] & 0xFFFF, levels[i] >> 16) << i;
}

} // namespace

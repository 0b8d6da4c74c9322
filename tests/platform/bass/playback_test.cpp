// Playing streams through SDL's disk driver and reading back what reached
// the output: 16-bit stereo at 44100 Hz. Constant-level sounds make every
// played frame non-zero, so counting sounding frames counts frames played.

#include "audio_fixture.h"

#include <QFileInfo>

#include <algorithm>
#include <string>

namespace {

// One second of output: 44100 frames × 2 channels × 2 bytes.
constexpr QWORD BytesPerSecond = 176400;

class PlaybackTest : public AudioTest {
protected:
    // Everything that reached the output; closes it.
    static Samples played(const DiskAudio& disk)
    {
        // Freeing first ends the driver's file, so the read covers all output; every stream is
        // gone afterwards.
        BASS_Free();
        return disk.output();
    }

    static bool stopsWithin(HSTREAM stream)
    {
        // Uses waitFor's default timeout of 20 s.
        return waitFor([stream] { return BASS_ChannelIsActive(stream) == BASS_ACTIVE_STOPPED; });
    }

    static bool reaches(HSTREAM stream, QWORD position)
    {
        return waitFor([=] { return BASS_ChannelGetPosition(stream, BASS_POS_BYTE) >= position; });
    }

    // Waits for the output to run on by `bytes` (of the file the driver writes).
    static bool outputRunsOn(const DiskAudio& disk, qint64 bytes)
    {
        // Counting from the current size ignores output written before the call.
        const qint64 start = QFileInfo(disk.outputPath()).size();
        return waitFor([&] { return QFileInfo(disk.outputPath()).size() >= start + bytes; });
    }

    // A long quiet constant level, cheap to decode.
    HSTREAM openLongLevel(double seconds = 20.0) const
    {
        // Frequency 0 gives a constant level of 0.25, so each played frame is non-zero; 8000 Hz
        // keeps the data small.
        return openMemory(toneBytes({.seconds = seconds, .rate = 8000, .amplitude = 0.25, .frequency = 0}));
    }
};

} // namespace

TEST_F(PlaybackTest, Mp3PlaysWholeAndAudible)
{
    DiskAudio disk;
    ASSERT_TRUE(BASS_Init(-1, 44100, 0, nullptr, nullptr));
    const Tone tone{.seconds = 1.0, .channels = 2, .amplitude = 0.5, .rightAmplitude = 0.25};
    const HSTREAM stream = openFile(writeTone(file(QStringLiteral("tone.mp3")), tone, SoundFormat::Mp3));
    ASSERT_NE(stream, 0u);

    ASSERT_TRUE(BASS_ChannelPlay(stream, true));
    ASSERT_TRUE(stopsWithin(stream));
    // Stopping by itself at the end leaves the position at the full length.
    EXPECT_EQ(BASS_ChannelGetPosition(stream, BASS_POS_BYTE), BASS_ChannelGetLength(stream, BASS_POS_BYTE));

    const SoundExtent extent = soundExtent(played(disk));
    // One second of sound spans 44100 output frames; the tolerance of 20 frames and the 10% on the
    // peaks allow for MP3 coding.
    EXPECT_NEAR(double(extent.span()), 44100, 20);
    // Amplitudes 0.5 and 0.25 give peaks of 16384 and 8192.
    EXPECT_NEAR(extent.peakLeft, 16384, 1600);
    EXPECT_NEAR(extent.peakRight, 8192, 800);
}

struct RateCase {
    const char* name;
    int rate;
    int channels;
    friend void PrintTo(const RateCase& rate, std::ostream* out) { *out << rate.name; }
};

class ResampledPlaybackTest : public PlaybackTest, public testing::WithParamInterface<RateCase> {};

TEST_P(ResampledPlaybackTest, PlaysEveryFrameAt44100InStereo)
{
    DiskAudio disk;
    ASSERT_TRUE(BASS_Init(-1, 44100, 0, nullptr, nullptr));
    const Tone tone{.seconds = 0.3,
                    .rate = GetParam().rate,
                    .channels = GetParam().channels,
                    .amplitude = 0.25,
                    .frequency = 0,
                    .rightAmplitude = 0.125};
    const HSTREAM stream = openMemory(toneBytes(tone));
    ASSERT_NE(stream, 0u);
    ASSERT_TRUE(BASS_ChannelPlay(stream, true));
    ASSERT_TRUE(stopsWithin(stream));

    const Samples output = played(disk);
    const SoundExtent extent = soundExtent(output);
    // For example Mono8000: 0.3 s is 2400 frames, and (2400 × 44100 + 7999) / 8000 = 13230; 22050
    // and 48000 Hz also come to 13230.
    const qint64 expectedFrames = playedFrames(tone.frames(), tone.rate);
    EXPECT_EQ(extent.soundingFrames, expectedFrames);
    // Sounding frames equal to the span means no silent frame lies between the first and last.
    EXPECT_EQ(extent.span(), expectedFrames);
    // The level holds between the edges, where a band-limited step rings.
    const size_t middle = size_t(2 * (extent.first + extent.span() / 2));
    EXPECT_NEAR(output[middle], 8192, 2);
    // A mono source is copied to both sides at 8192; a stereo one keeps its right amplitude of
    // 0.125, which is 4096.
    EXPECT_NEAR(output[middle + 1], tone.channels == 1 ? 8192 : 4096, 2);
}

INSTANTIATE_TEST_SUITE_P(Rates, ResampledPlaybackTest,
                         testing::Values(RateCase{"Mono8000", 8000, 1}, RateCase{"Stereo11025", 11025, 2},
                                         RateCase{"Mono22050", 22050, 1}, RateCase{"Stereo44100", 44100, 2},
                                         RateCase{"Mono44100", 44100, 1}, RateCase{"Stereo48000", 48000, 2}),
                         [](const testing::TestParamInfo<RateCase>& info) { return std::string(info.param.name); });

namespace {

// Rising zero crossings of the left channel per second of output.
double leftFrequency(const Samples& stereo, const SoundExtent& extent)
{
    int rising = 0;
    // Frame f's left sample is at 2f, and the one before it at 2f − 2; a crossing counts when the
    // earlier sample is below zero and the later at or above it.
    for (qint64 frame = extent.first + 1; frame <= extent.last; ++frame)
        rising += stereo[size_t(2 * frame - 2)] < 0 && stereo[size_t(2 * frame)] >= 0;
    // For example 441 crossings over a span of 44100 frames gives 441 × 44100 / 44100 = 441 Hz.
    return rising * 44100.0 / double(extent.span());
}

} // namespace

TEST_F(PlaybackTest, A22050HzFileKeepsItsPitchAndLengthOnThe44100HzDevice)
{
    DiskAudio disk;
    ASSERT_TRUE(BASS_Init(-1, 44100, 0, nullptr, nullptr));
    const Tone tone{.seconds = 1.0, .rate = 22050, .amplitude = 0.5, .frequency = 441.0};
    const HSTREAM stream = openFile(writeTone(file(QStringLiteral("a.wav")), tone));
    ASSERT_TRUE(BASS_ChannelPlay(stream, true));
    ASSERT_TRUE(stopsWithin(stream));

    const Samples output = played(disk);
    const SoundExtent extent = soundExtent(output);
    // 22050 frames at half the device rate must fill 44100 output frames while the crossings still
    // show 441 Hz.
    EXPECT_NEAR(double(extent.span()), 44100, 10);
    EXPECT_NEAR(leftFrequency(output, extent), 441.0, 2.0);
    EXPECT_NEAR(extent.peakLeft, 16384, 300);
}

TEST_F(PlaybackTest, TwoStreamsPlayMixed)
{
    DiskAudio disk;
    ASSERT_TRUE(BASS_Init(-1, 44100, 0, nullptr, nullptr));
    // Each stream sounds on one side only, at 0.3 of full scale, which is 9830.
    const HSTREAM left = openMemory(toneBytes({.seconds = 2.0, .channels = 2, .amplitude = 0.3, .frequency = 0, .rightAmplitude = 0}));
    const HSTREAM right = openMemory(toneBytes({.seconds = 2.0, .channels = 2, .amplitude = 0, .frequency = 0, .rightAmplitude = 0.3}));
    ASSERT_NE(left, 0u);
    ASSERT_NE(right, 0u);
    ASSERT_TRUE(BASS_ChannelPlay(left, true));
    ASSERT_TRUE(BASS_ChannelPlay(right, true));
    EXPECT_EQ(BASS_ChannelIsActive(left), BASS_ACTIVE_PLAYING);
    ASSERT_TRUE(stopsWithin(left));
    ASSERT_TRUE(stopsWithin(right));

    const Samples output = played(disk);
    qint64 together = 0;
    for (size_t frame = 0; frame < output.size() / 2; ++frame)
        together += output[2 * frame] == 9830 && output[2 * frame + 1] == 9830;
    EXPECT_GT(together, 44100); // most of the two seconds
}

TEST_F(PlaybackTest, MixedStreamsClipInsteadOfWrappingAround)
{
    DiskAudio disk;
    ASSERT_TRUE(BASS_Init(-1, 44100, 0, nullptr, nullptr));
    // Two levels of 0.8 add up to 1.6 of full scale, beyond what 16 bits can hold.
    const QByteArray loud = toneBytes({.seconds = 2.0, .amplitude = 0.8, .frequency = 0});
    const HSTREAM first = openMemory(loud);
    const HSTREAM second = openMemory(loud);
    ASSERT_TRUE(BASS_ChannelPlay(first, true));
    ASSERT_TRUE(BASS_ChannelPlay(second, true));
    ASSERT_TRUE(stopsWithin(first));
    ASSERT_TRUE(stopsWithin(second));

    const Samples output = played(disk);
    // This counts samples, so 2 × 44100 is one second of stereo frames held at the top value.
    EXPECT_GT(std::count(output.begin(), output.end(), 32767), 2 * 44100);
    // Wrapping past 32767 would turn the sum negative.
    EXPECT_GE(*std::min_element(output.begin(), output.end()), 0);
}

TEST_F(PlaybackTest, StopKeepsThePlaceThatPlayContinuesFromAndRestartLeaves)
{
    DiskAudio disk;
    ASSERT_TRUE(BASS_Init(-1, 44100, 0, nullptr, nullptr));
    const HSTREAM stream = openLongLevel();
    ASSERT_NE(stream, 0u);
    EXPECT_EQ(BASS_ChannelIsActive(stream), BASS_ACTIVE_STOPPED);

    ASSERT_TRUE(BASS_ChannelPlay(stream, true));
    EXPECT_EQ(BASS_ChannelIsActive(stream), BASS_ACTIVE_PLAYING);
    // BytesPerSecond / 5 is 35280 bytes.
    ASSERT_TRUE(reaches(stream, BytesPerSecond / 5));
    ASSERT_TRUE(BASS_ChannelStop(stream));
    EXPECT_EQ(BASS_ChannelIsActive(stream), BASS_ACTIVE_STOPPED);
    const QWORD stoppedAt = BASS_ChannelGetPosition(stream, BASS_POS_BYTE);
    // 8 × 4096 = 32768 bytes of output pass while the stopped stream's position must not move.
    ASSERT_TRUE(outputRunsOn(disk, 8 * 4096));
    EXPECT_EQ(BASS_ChannelGetPosition(stream, BASS_POS_BYTE), stoppedAt);

    // Passing false resumes from stoppedAt, so continuedTo covers both goes.
    ASSERT_TRUE(BASS_ChannelPlay(stream, false));
    ASSERT_TRUE(reaches(stream, stoppedAt + BytesPerSecond / 5));
    ASSERT_TRUE(BASS_ChannelStop(stream));
    const QWORD continuedTo = BASS_ChannelGetPosition(stream, BASS_POS_BYTE);

    // Passing true starts again from zero, so restartedTo is all that this third go played.
    ASSERT_TRUE(BASS_ChannelPlay(stream, true));
    ASSERT_TRUE(reaches(stream, BytesPerSecond / 10));
    ASSERT_TRUE(BASS_ChannelStop(stream));
    const QWORD restartedTo = BASS_ChannelGetPosition(stream, BASS_POS_BYTE);

    // Played: the start up to continuedTo in two goes, then the start again.
    EXPECT_EQ(soundExtent(played(disk)).soundingFrames, framesOf(continuedTo + restartedTo));
}

TEST_F(PlaybackTest, AStreamAtItsEndContinuesToNothingAndRestartsWhole)
{
    DiskAudio disk;
    ASSERT_TRUE(BASS_Init(-1, 44100, 0, nullptr, nullptr));
    const HSTREAM stream = openMemory(toneBytes({.seconds = 0.3, .rate = 22050, .frequency = 0}));
    ASSERT_NE(stream, 0u);
    const QWORD length = BASS_ChannelGetLength(stream, BASS_POS_BYTE);

    // The middle call, without restart, finds the stream at its end and plays nothing, so only the
    // two restarts sound.
    for (const BOOL restart : {true, false, true}) {
        ASSERT_TRUE(BASS_ChannelPlay(stream, restart));
        ASSERT_TRUE(stopsWithin(stream));
        EXPECT_EQ(BASS_ChannelGetPosition(stream, BASS_POS_BYTE), length);
    }
    EXPECT_EQ(soundExtent(played(disk)).soundingFrames, 2 * framesOf(length));
}

TEST_F(PlaybackTest, FreeingAPlayingStreamSilencesItAtOnce)
{
    // Slower than the others: a second of sound is 0.4 s here, a margin for
    // the moment between reading the position and freeing.
    DiskAudio disk(10);
    ASSERT_TRUE(BASS_Init(-1, 44100, 0, nullptr, nullptr));
    const HSTREAM stream = openLongLevel(30.0);
    ASSERT_TRUE(BASS_ChannelPlay(stream, true));
    ASSERT_TRUE(reaches(stream, BytesPerSecond / 10));

    // The position is read before freeing; what played after it is bounded by the one second added
    // below.
    const QWORD freedAt = BASS_ChannelGetPosition(stream, BASS_POS_BYTE);
    ASSERT_TRUE(BASS_StreamFree(stream));
    EXPECT_EQ(BASS_ChannelIsActive(stream), BASS_ACTIVE_STOPPED);
    // A freed handle can no longer be played.
    EXPECT_FALSE(BASS_ChannelPlay(stream, true));
    // Two seconds of output more, in which a stream still playing would show.
    ASSERT_TRUE(outputRunsOn(disk, 2 * qint64(BytesPerSecond)));

    EXPECT_LT(soundExtent(played(disk)).soundingFrames, framesOf(freedAt + BytesPerSecond));
}

TEST_F(PlaybackTest, StopStopsEveryStreamUntilOneIsPlayed)
{
    DiskAudio disk;
    ASSERT_TRUE(BASS_Init(-1, 44100, 0, nullptr, nullptr));
    const HSTREAM first = openLongLevel();
    const HSTREAM second = openLongLevel();
    ASSERT_TRUE(BASS_ChannelPlay(first, true));
    ASSERT_TRUE(BASS_ChannelPlay(second, true));

    // BASS_Stop halts both streams at once.
    ASSERT_TRUE(BASS_Stop());
    EXPECT_EQ(BASS_ChannelIsActive(first), BASS_ACTIVE_STOPPED);
    EXPECT_EQ(BASS_ChannelIsActive(second), BASS_ACTIVE_STOPPED);

    const QWORD stoppedAt = BASS_ChannelGetPosition(first, BASS_POS_BYTE);
    // Resuming one stream must leave the other stopped.
    ASSERT_TRUE(BASS_ChannelPlay(first, false));
    EXPECT_TRUE(reaches(first, stoppedAt + BytesPerSecond / 10));
    EXPECT_EQ(BASS_ChannelIsActive(second), BASS_ACTIVE_STOPPED);
}

TEST_F(PlaybackTest, DecodingStreamsAndUnknownHandlesDoNotPlay)
{
    // No DiskAudio here; only the return values are checked, not any output.
    ASSERT_TRUE(BASS_Init(-1, 44100, 0, nullptr, nullptr));
    const HSTREAM decoder = openMemory(toneBytes({}), BASS_STREAM_DECODE);
    ASSERT_NE(decoder, 0u);
    // A stream made with BASS_STREAM_DECODE is only decoded and must refuse to play.
    EXPECT_FALSE(BASS_ChannelPlay(decoder, true));
    EXPECT_EQ(BASS_ChannelIsActive(decoder), BASS_ACTIVE_STOPPED);
    EXPECT_FALSE(BASS_ChannelPlay(0, true));
    EXPECT_FALSE(BASS_ChannelStop(0));
    EXPECT_EQ(BASS_ChannelIsActive(0), BASS_ACTIVE_STOPPED);
    // decoder + 1 names no stream that was created.
    EXPECT_FALSE(BASS_ChannelPlay(decoder + 1, true));
}

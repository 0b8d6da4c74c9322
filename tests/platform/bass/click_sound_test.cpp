// The click of a button: its own slot in the output, beside the streams.

#include "audio_fixture.h"
#include "platform/bass/click_sound.h"

#include <string>

namespace {

// Through the disk driver: the output's sounding frames after the clicks.
class ClickSoundTest : public AudioTest {
protected:
    // disk_ is constructed with the fixture, before this runs, and the fixture's TearDown frees
    // the output again.
    void SetUp() override { ASSERT_TRUE(BASS_Init(-1, 44100, 0, nullptr, nullptr)); }

    // Lets the clicks play out (the output has run on by a second), then closes it.
    SoundExtent clicksPlayed()
    {
        const QString output = disk_.outputPath();
        const qint64 start = QFileInfo(output).size();
        // 176400 bytes is one second of 16-bit stereo at 44100 Hz (44100 × 4 bytes); counting from
        // the size now leaves out earlier output.
        EXPECT_TRUE(waitFor([&] { return QFileInfo(output).size() >= start + 176400; }));
        // The output is closed before it is read back, so the file holds everything played up to
        // here.
        BASS_Free();
        return soundExtent(disk_.output());
    }

    DiskAudio disk_;
};

} // namespace

TEST_F(ClickSoundTest, PlaysTheFile)
{
    // A constant level (frequency 0) lasting 0.1 s at 44100 Hz sounds in each of its 4410 frames,
    // and amplitude 0.25 gives a peak of 0.25 × 32768 = 8192.
    playClickSound(writeTone(file(QStringLiteral("click.wav")), {.seconds = 0.1, .amplitude = 0.25, .frequency = 0}));
    const SoundExtent extent = clicksPlayed();
    EXPECT_EQ(extent.soundingFrames, 4410);
    EXPECT_EQ(extent.peakLeft, 8192);
}

struct NoSoundCase {
    const char* name;
    const char* fileName;
    QByteArray bytes; // null: no file
    friend void PrintTo(const NoSoundCase& noSound, std::ostream* out) { *out << noSound.name; }
};

class ClickWithoutSoundTest : public ClickSoundTest, public testing::WithParamInterface<NoSoundCase> {};

TEST_P(ClickWithoutSoundTest, PlaysAShortTickInstead)
{
    QString path = file(QString::fromLatin1(GetParam().fileName));
    // A null array writes nothing, so the Missing case has no file; the Empty case is a non-null
    // empty array and writes a zero-byte file.
    if (!GetParam().bytes.isNull())
        writeFileBytes(path, GetParam().bytes);
    // The NoPath case hands over an empty path rather than one inside the folder.
    if (GetParam().fileName[0] == '\0')
        path.clear();
    playClickSound(path);
    const SoundExtent extent = clicksPlayed();
    // The tick must be audible, equal on both channels, and between 882 and 4410 output frames
    // long.
    EXPECT_GT(extent.peakLeft, 1000);
    EXPECT_EQ(extent.peakLeft, extent.peakRight);
    EXPECT_GT(extent.span(), 44100 / 50); // 20 ms
    EXPECT_LT(extent.span(), 44100 / 10); // 100 ms
}

INSTANTIATE_TEST_SUITE_P(Files, ClickWithoutSoundTest,
                         testing::Values(NoSoundCase{"Missing", "missing.wav", QByteArray()},
                                         NoSoundCase{"NotASound", "click.wav", garbageBytes(2000)},
                                         NoSoundCase{"Empty", "click.wav", QByteArray("")},
                                         NoSoundCase{"NoPath", "", QByteArray()}),
                         [](const testing::TestParamInfo<NoSoundCase>& info) { return std::string(info.param.name); });

TEST_F(ClickSoundTest, ANewClickCutsOffTheOld)
{
    // Thirty seconds at 8000 Hz would sound for the whole measured second if the next click did
    // not replace it.
    playClickSound(writeTone(file(QStringLiteral("long.wav")),
                             {.seconds = 30.0, .rate = 8000, .amplitude = 0.5, .frequency = 0}));
    playClickSound(writeTone(file(QStringLiteral("short.wav")), {.seconds = 0.1, .amplitude = 0.25, .frequency = 0}));
    const SoundExtent extent = clicksPlayed();
    // At most what played of the long click between the two calls.
    EXPECT_LT(extent.soundingFrames, 10 * 44100);
    // The short click's 4410 frames still play in full.
    EXPECT_GE(extent.soundingFrames, 4410);
}

TEST_F(ClickSoundTest, LeavesTheStreamsAlone)
{
    const HSTREAM stream =
        openMemory(toneBytes({.seconds = 20.0, .rate = 8000, .amplitude = 0.25, .frequency = 0}));
    ASSERT_TRUE(BASS_ChannelPlay(stream, true));
    // Neither an empty path nor a missing file may stop or restart the stream already playing.
    playClickSound(QString());
    playClickSound(file(QStringLiteral("missing.wav")));
    EXPECT_EQ(BASS_ChannelIsActive(stream), BASS_ACTIVE_PLAYING);
    const QWORD position = BASS_ChannelGetPosition(stream, BASS_POS_BYTE);
    // The position must pass 17640 bytes beyond the one just read, so the stream keeps moving
    // after the clicks.
    EXPECT_TRUE(waitFor([&] { return BASS_ChannelGetPosition(stream, BASS_POS_BYTE) > position + 17640; }));
    EXPECT_TRUE(BASS_StreamFree(stream));
}

TEST_F(AudioTest, ClickWithoutOutputPlaysNothing)
{
    // BASS_Init has not run yet, so there is no output for this click.
    playClickSound(file(QStringLiteral("missing.wav")));
    // Nor later, once there is an output.
    DiskAudio disk;
    ASSERT_TRUE(BASS_Init(-1, 44100, 0, nullptr, nullptr));
    // A whole second of output (176400 bytes) in which a click held back until now would have
    // shown.
    ASSERT_TRUE(waitFor([&] { return QFileInfo(disk.outputPath()).size() >= 176400; }));
    BASS_Free();
    EXPECT_EQ(soundExtent(disk.output()).soundingFrames, 0);
}

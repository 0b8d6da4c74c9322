// Opening streams: lengths, handles, broken files, and what needs an
// output device. The tests' dummy driver stands in for the sound card.

#include "audio_fixture.h"

#include <set>
#include <string>

// Only the high 16 bits of BASS_GetVersion are compared, so any value in the low word passes as
// long as the high word is 0x0204.
TEST(AudioVersion, IsTwoPointFour)
{
    EXPECT_EQ(BASS_GetVersion() >> 16, 0x0204u);
}

// --- Lengths ----------------------------------------------------------------

struct LengthCase {
    const char* name;
    Tone tone;
    SoundFormat format;
    QWORD expectedBytes;
    // Googletest calls PrintTo when it prints a parameter, so a failing case is shown by its name
    // rather than as raw bytes.
    friend void PrintTo(const LengthCase& length, std::ostream* out) { *out << length.name; }
};

// Parameterised over LengthCase while keeping AudioTest's setup for each case.
class StreamLengthTest : public AudioTest, public testing::WithParamInterface<LengthCase> {};

// Every case expects the byte length at 44100 Hz stereo with 4 bytes per frame, whatever rate and
// channel count the file has: one second is 44100 × 4 = 176400 bytes, whether the file is 8000 Hz
// mono or 48000 Hz stereo.
TEST_P(StreamLengthTest, CountsBytesOfStereo44100WhateverTheFile)
{
    const LengthCase& sound = GetParam();
    const QByteArray bytes = toneBytes(sound.tone, sound.format);
    const QString path = writeFileBytes(file(QStringLiteral("sound")), bytes);
    // The output is opened because the file and memory streams here lack BASS_STREAM_DECODE, and
    // WithoutOutputOnlyDecodingStreamsOpen shows that such streams fail to open without it.
    ASSERT_TRUE(BASS_Init(-1, 44100, 0, nullptr, nullptr));

    const HSTREAM fromFile = openFile(path);
    const HSTREAM fromMemory = openMemory(bytes);
    const HSTREAM decoder = openFile(path, BASS_STREAM_DECODE);
    // The file, memory and decoding streams must agree on the length, and each must start at
    // position 0.
    for (const HSTREAM stream : {fromFile, fromMemory, decoder}) {
        ASSERT_NE(stream, 0u);
        EXPECT_EQ(BASS_ChannelGetLength(stream, BASS_POS_BYTE), sound.expectedBytes);
        EXPECT_EQ(BASS_ChannelGetPosition(stream, BASS_POS_BYTE), 0u);
    }
    // Converting the byte length back to seconds must give the tone's duration to within one frame
    // at 44100 Hz.
    EXPECT_NEAR(BASS_ChannelBytes2Seconds(fromFile, BASS_ChannelGetLength(fromFile, BASS_POS_BYTE)),
                sound.tone.seconds, 1.0 / 44100);
}

// The last argument names each instance after its case, so failures read as
// Files/StreamLengthTest.Mono8000 and so on.
INSTANTIATE_TEST_SUITE_P(
    Files, StreamLengthTest,
    testing::Values(LengthCase{"Mono8000", {.seconds = 1.0, .rate = 8000, .channels = 1}, SoundFormat::Wav, 176400},
                    LengthCase{"Stereo8000", {.seconds = 1.0, .rate = 8000, .channels = 2}, SoundFormat::Wav, 176400},
                    LengthCase{"Mono22050", {.seconds = 1.0, .rate = 22050, .channels = 1}, SoundFormat::Wav, 176400},
                    LengthCase{"Stereo22050", {.seconds = 2.0, .rate = 22050, .channels = 2}, SoundFormat::Wav, 352800},
                    LengthCase{"Mono44100", {.seconds = 0.5, .rate = 44100, .channels = 1}, SoundFormat::Wav, 88200},
                    LengthCase{"Stereo44100", {.seconds = 1.0, .rate = 44100, .channels = 2}, SoundFormat::Wav, 176400},
                    LengthCase{"Stereo48000", {.seconds = 1.0, .rate = 48000, .channels = 2}, SoundFormat::Wav, 176400},
                    // 80 frames at 8000 Hz are 441 at 44100; 81 frames, 446.5 of them: the half counts.
                    LengthCase{"PartFrameRoundsUp", {.seconds = 81.0 / 8000, .rate = 8000}, SoundFormat::Wav, 447 * 4},
                    LengthCase{"Mp3Stereo44100", {.seconds = 1.0, .rate = 44100, .channels = 2}, SoundFormat::Mp3, 176400},
                    LengthCase{"Mp3Mono22050", {.seconds = 1.0, .rate = 22050, .channels = 1}, SoundFormat::Mp3, 176400}),
    [](const testing::TestParamInfo<LengthCase>& info) { return std::string(info.param.name); });

TEST_F(AudioTest, WavStillBeingWrittenHoldsEverythingAfterItsHeader)
{
    // Our recorder writes the header first, with 0 as its data size, and the
    // recording panel opens that while recording to show it.
    const Samples samples = toneSamples({.seconds = 0.5, .channels = 2});
    // The header claims 0 data bytes, yet the stream must count every sample after it: 0.5 s is
    // 22050 frames × 4 = 88200 bytes.
    const HSTREAM stream = openMemory(wavClaimingData(0, samples), BASS_STREAM_DECODE);
    ASSERT_NE(stream, 0u);
    EXPECT_EQ(BASS_ChannelGetLength(stream, BASS_POS_BYTE), 88200u);
}

TEST_F(AudioTest, SoundStartsAtTheOffsetIntoTheFileOrBlock)
{
    const QByteArray sound = toneBytes({.seconds = 0.2, .rate = 22050});
    // With 100 bytes of garbage in front, the sound can be found only through the offset argument.
    const QByteArray padded = garbageBytes(100) + sound;
    const QString path = writeFileBytes(file(QStringLiteral("padded")), padded);

    // A file is given length 0, while memory gets the padded block, offset 100 and the sound's own
    // size. Both must come to 0.2 s, which is 8820 frames × 4 = 35280 bytes.
    const HSTREAM fromFile = BASS_StreamCreateFile(false, narrow(path).constData(), 100, 0, BASS_STREAM_DECODE);
    const HSTREAM fromMemory =
        BASS_StreamCreateFile(true, padded.constData(), 100, QWORD(sound.size()), BASS_STREAM_DECODE);
    for (const HSTREAM stream : {fromFile, fromMemory}) {
        ASSERT_NE(stream, 0u);
        EXPECT_EQ(BASS_ChannelGetLength(stream, BASS_POS_BYTE), 35280u);
    }
}

TEST_F(AudioTest, UnknownHandlesAndModesHaveNoLength)
{
    const HSTREAM stream = openMemory(toneBytes({}), BASS_STREAM_DECODE);
    ASSERT_NE(stream, 0u);
    // Mode 1 is not BASS_POS_BYTE, so both calls must answer ~QWORD(0), the failure value for
    // length and position.
    EXPECT_EQ(BASS_ChannelGetLength(stream, 1), ~QWORD(0));
    EXPECT_EQ(BASS_ChannelGetPosition(stream, 1), ~QWORD(0));
    // Neither 0 nor stream + 1 belongs to a stream opened in this test, so both must give the
    // failure value.
    for (const DWORD handle : {DWORD(0), stream + 1}) {
        EXPECT_EQ(BASS_ChannelGetLength(handle, BASS_POS_BYTE), ~QWORD(0));
        EXPECT_EQ(BASS_ChannelGetPosition(handle, BASS_POS_BYTE), ~QWORD(0));
    }
}

// --- Handles ----------------------------------------------------------------

TEST_F(AudioTest, HandlesStartAtLeastAt45AndAreNeverReused)
{
    ASSERT_TRUE(BASS_Init(-1, 44100, 0, nullptr, nullptr));
    const QByteArray sound = toneBytes({.seconds = 0.1});
    std::set<HSTREAM> seen;
    // Three rounds each open four streams, alternating playing and decoding ones, then free them
    // all. If a freed handle were handed out again, seen.insert would report it.
    for (int round = 0; round < 3; ++round) {
        std::vector<HSTREAM> open;
        for (const DWORD flags : {DWORD(0), BASS_STREAM_DECODE, DWORD(0), BASS_STREAM_DECODE}) {
            const HSTREAM stream = openMemory(sound, flags);
            ASSERT_GE(stream, 45u);
            EXPECT_TRUE(seen.insert(stream).second) << "handle " << stream << " given out twice";
            open.push_back(stream);
        }
        for (const HSTREAM stream : open)
            EXPECT_TRUE(BASS_StreamFree(stream));
    }
    // Not even once the output has been closed and opened again.
    ASSERT_TRUE(BASS_Free());
    ASSERT_TRUE(BASS_Init(-1, 44100, 0, nullptr, nullptr));
    // A count of 0 means that even after the output was closed and reopened, the new handle was
    // never handed out before.
    EXPECT_FALSE(seen.count(openMemory(sound)));
}

TEST_F(AudioTest, FreeingZeroOrAFreedHandleIsHarmless)
{
    const QByteArray sound = toneBytes({.seconds = 0.1});
    // Two decoding streams of 0.1 s each, so the freed handle can be checked against one that
    // stays open.
    const HSTREAM kept = openMemory(sound, BASS_STREAM_DECODE);
    const HSTREAM freed = openMemory(sound, BASS_STREAM_DECODE);
    ASSERT_NE(kept, 0u);
    ASSERT_NE(freed, 0u);

    EXPECT_TRUE(BASS_StreamFree(freed));
    // A second free of the same handle answers false, and so does a free of 0.
    EXPECT_FALSE(BASS_StreamFree(freed));
    EXPECT_FALSE(BASS_StreamFree(0));
    // A freed handle gives the error value for both level and length. The kept stream still holds
    // its 0.1 s, 4410 frames × 4 = 17640 bytes.
    EXPECT_EQ(BASS_ChannelGetLevel(freed), BASS_ERROR_WORD);
    EXPECT_EQ(BASS_ChannelGetLength(freed, BASS_POS_BYTE), ~QWORD(0));
    EXPECT_EQ(BASS_ChannelGetLength(kept, BASS_POS_BYTE), 17640u);
}

// --- The output device ------------------------------------------------------

TEST_F(AudioTest, WithoutOutputOnlyDecodingStreamsOpen)
{
    const QByteArray sound = toneBytes({.seconds = 0.2});
    const QString path = writeFileBytes(file(QStringLiteral("a.wav")), sound);

    // Before BASS_Init, playing streams fail from a file or from memory, while a decoder opens and
    // even reads a level.
    EXPECT_EQ(openFile(path), 0u);
    EXPECT_EQ(openMemory(sound), 0u);
    const HSTREAM decoder = openFile(path, BASS_STREAM_DECODE);
    ASSERT_NE(decoder, 0u);
    EXPECT_EQ(BASS_ChannelGetLength(decoder, BASS_POS_BYTE), 35280u);
    EXPECT_NE(BASS_ChannelGetLevel(decoder), BASS_ERROR_WORD);

    ASSERT_TRUE(BASS_Init(-1, 44100, 0, nullptr, nullptr));
    EXPECT_NE(openFile(path), 0u);
    ASSERT_TRUE(BASS_Free());
    // After BASS_Free a playing stream fails again, and the decoder opened before BASS_Init has
    // been freed along with the rest.
    EXPECT_EQ(openFile(path), 0u);
    // Closing the output freed every stream, the decoder too.
    EXPECT_EQ(BASS_ChannelGetLength(decoder, BASS_POS_BYTE), ~QWORD(0));
}

TEST_F(AudioTest, OutputOpensAgainAfterFree)
{
    const QByteArray sound = toneBytes({.seconds = 0.1});
    // Each round must get true from Init, so after play, stop and free the output has to be ready
    // to open again.
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(BASS_Init(-1, 44100, 0, nullptr, nullptr)) << "round " << round;
        const HSTREAM stream = openMemory(sound);
        ASSERT_NE(stream, 0u);
        EXPECT_TRUE(BASS_ChannelPlay(stream, true));
        EXPECT_TRUE(BASS_Stop());
        EXPECT_TRUE(BASS_Free());
    }
}

TEST_F(AudioTest, ShuttingDownWhatNeverStartedIsHarmless)
{
    // Each shutdown call answers false when its part was never started. BASS_Stop also answers
    // false once BASS_Free has closed the output.
    EXPECT_FALSE(BASS_RecordFree());
    EXPECT_FALSE(BASS_Free());
    EXPECT_FALSE(BASS_Stop());
    // The program's own order at exit.
    ASSERT_TRUE(BASS_Init(-1, 44100, 0, nullptr, nullptr));
    ASSERT_TRUE(BASS_RecordInit(-1));
    EXPECT_TRUE(BASS_RecordFree());
    EXPECT_TRUE(BASS_Free());
    EXPECT_FALSE(BASS_Stop());
}

TEST_F(AudioTest, NoSoundDriverMeansNoOutputButDecodingStillWorks)
{
    // The driver variable is saved and put back right after BASS_Init, so only that one call sees
    // the unknown driver.
    const QByteArray driver = qgetenv("SDL_AUDIODRIVER");
    qputenv("SDL_AUDIODRIVER", "no-such-driver");
    const BOOL opened = BASS_Init(-1, 44100, 0, nullptr, nullptr);
    qputenv("SDL_AUDIODRIVER", driver);

    EXPECT_FALSE(opened);
    const QByteArray sound = toneBytes({.seconds = 0.1});
    EXPECT_EQ(openMemory(sound), 0u);
    EXPECT_NE(openMemory(sound, BASS_STREAM_DECODE), 0u);
    EXPECT_FALSE(BASS_Stop());
    EXPECT_FALSE(BASS_Free());
}

// --- Broken files -----------------------------------------------------------

struct BrokenCase {
    const char* name;
    QByteArray bytes;
    // Frames (at 44100 Hz) really in the bytes: a stream may hold no more.
    qint64 framesPresent;
    friend void PrintTo(const BrokenCase& broken, std::ostream* out) { *out << broken.name; }
};

// Each broken case runs twice: once read from a written file and once from memory.
enum class Source { File, Memory };

class BrokenSoundTest : public AudioTest, public testing::WithParamInterface<std::tuple<BrokenCase, Source>> {};

// A broken file either fails to open, or opens with no more than the frames
// it has, and its levels come to an end.
TEST_P(BrokenSoundTest, FailsOrHoldsOnlyWhatIsThere)
{
    const auto& [broken, source] = GetParam();
    ASSERT_TRUE(BASS_Init(-1, 44100, 0, nullptr, nullptr));
    // A playing and a decoding stream are both tried. A failed open passes, but a stream that
    // opens must have a handle of at least 45 and no more frames than the bytes hold.
    for (const DWORD flags : {DWORD(0), BASS_STREAM_DECODE}) {
        const HSTREAM stream = source == Source::Memory
            ? openMemory(broken.bytes, flags)
            : openFile(writeFileBytes(file(QStringLiteral("broken")), broken.bytes), flags);
        if (stream == 0)
            continue;
        EXPECT_GE(stream, 45u);
        EXPECT_LE(framesOf(BASS_ChannelGetLength(stream, BASS_POS_BYTE)), broken.framesPresent);
        if (flags == BASS_STREAM_DECODE) {
            // The loop stops at the error value or one reading past framesPresent / 882 + 1, so a
            // stream that never ends fails instead of hanging. For example, CutInsideTheData's 250
            // frames give 250 / 882 + 1 = 1 allowed reading.
            int levels = 0;
            while (BASS_ChannelGetLevel(stream) != BASS_ERROR_WORD && levels <= broken.framesPresent / 882 + 1)
                ++levels;
            EXPECT_LE(levels, broken.framesPresent / 882 + 1);
        } else {
            // A playing stream only has to start; its frames are bounded by the length check
            // above.
            EXPECT_TRUE(BASS_ChannelPlay(stream, true));
        }
        EXPECT_TRUE(BASS_StreamFree(stream));
    }
}

std::vector<BrokenCase> brokenCases()
{
    const QByteArray wav = toneBytes({.seconds = 1.0, .channels = 2});
    const QByteArray mp3 = toneBytes({.seconds = 1.0, .channels = 2}, SoundFormat::Mp3);
    const Samples hundredFrames = toneSamples({.seconds = 100.0 / 44100, .channels = 2});
    // CutInsideTheData keeps 1000 data bytes past the 44-byte header, which is 250 stereo frames
    // of 4 bytes. FourGigabyteHeader claims 0xFFFFFFF0 bytes over only 100 frames. HalfAnMp3 may
    // hold up to the full second's 44100 frames, and Mp3FirstFrameCut at most one MPEG audio frame
    // of 1152 samples.
    return {
        {"ZeroBytes", QByteArray(), 0},
        {"Garbage", garbageBytes(5000), 0},
        {"OneByte", QByteArray(1, 'R'), 0},
        {"HeaderOnlyWav", wavClaimingData(0, {}), 0},
        {"CutInsideTheHeader", wav.left(30), 0},
        {"CutInsideTheData", wav.left(44 + 1000), 250},
        {"FourGigabyteHeader", wavClaimingData(0xFFFFFFF0, hundredFrames), 100},
        {"FourGigabyteHeaderNoData", wavClaimingData(0xFFFFFFF0, {}), 0},
        {"HalfAnMp3", mp3.left(mp3.size() / 2), 44100},
        {"Mp3FirstFrameCut", mp3.left(300), 1152},
        {"WavTagThenGarbage", QByteArray("RIFF\xff\xff\xff\xffWAVE", 12) + garbageBytes(500), 0},
    };
}

// Combine crosses every broken case with both sources, naming instances like ZeroBytesFile and
// ZeroBytesMemory.
INSTANTIATE_TEST_SUITE_P(Files, BrokenSoundTest,
                         testing::Combine(testing::ValuesIn(brokenCases()), testing::Values(Source::File, Source::Memory)),
                         [](const testing::TestParamInfo<std::tuple<BrokenCase, Source>>& info) {
                             return std::string(std::get<0>(info.param).name)
                                 + (std::get<1>(info.param) == Source::File ? "File" : "Memory");
                         });

TEST_F(AudioTest, MissingFilesAndNullBlocksFail)
{
    ASSERT_TRUE(BASS_Init(-1, 44100, 0, nullptr, nullptr));
    EXPECT_EQ(openFile(file(QStringLiteral("missing.mp3"))), 0u);
    EXPECT_EQ(openFile(file(QString())), 0u); // the folder itself
    // A null path for a file, and a null pointer with a nonzero length for memory, must both fail
    // to open.
    EXPECT_EQ(BASS_StreamCreateFile(false, nullptr, 0, 0, 0), 0u);
    EXPECT_EQ(BASS_StreamCreateFile(true, nullptr, 0, 100, BASS_STREAM_DECODE), 0u);
}

TEST_F(AudioTest, MemoryStreamKeepsItsSoundWhenTheBlockChanges)
{
    // The recording panel empties and refills its buffer after opening a
    // stream over it.
    QByteArray block = soundFileBytes(Samples(4410, 1000), 1, 44100);
    const HSTREAM stream = openMemory(block, BASS_STREAM_DECODE);
    ASSERT_NE(stream, 0u);
    // The block is zeroed, emptied and its storage released. The expected values can then only
    // come from what the stream keeps itself: 4410 frames (0.1 s) give 17640 bytes, and the mono
    // level 1000 shows in both the low and the high word.
    block.fill('\0');
    block.clear();
    block.squeeze();
    EXPECT_EQ(BASS_ChannelGetLength(stream, BASS_POS_BYTE), 17640u);
    EXPECT_EQ(BASS_ChannelGetLevel(stream), 1000u | 1000u << 16);
}

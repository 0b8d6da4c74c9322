// Level measurement on decoding streams: 20 ms blocks of the file's own
// rate, left peak low, right peak high, all ones at the end.

#include "audio_fixture.h"

#include <cmath>
#include <string>

namespace {

DWORD word(int left, int right)
{
    return DWORD(left) | DWORD(right) << 16;
}

// Every level word of the stream up to the first all-ones one, which is
// left out; gives up after `limit`.
std::vector<DWORD> levelsOf(HSTREAM stream, int limit = 10000)
{
    std::vector<DWORD> levels;
    for (DWORD level = BASS_ChannelGetLevel(stream); level != BASS_ERROR_WORD && int(levels.size()) < limit;
         level = BASS_ChannelGetLevel(stream))
        levels.push_back(level);
    return levels;
}

// Stereo samples whose block b (blocks of `blockFrames`) has its peak only
// in its first and last frame: left (b % 2 ? 20000 : 100 + b), right half
// of that; every other frame is quiet. A block read one frame too early or
// too late takes a neighbour's peak.
Samples edgePeakedBlocks(int blocks, int blockFrames, int lastBlockFrames)
{
    Samples samples;
    for (int block = 0; block < blocks; ++block) {
        const int frames = block == blocks - 1 ? lastBlockFrames : blockFrames;
        const auto peak = std::int16_t(block % 2 ? 20000 : 100 + block);
        for (int frame = 0; frame < frames; ++frame) {
            const bool edge = frame == 0 || frame == frames - 1;
            samples.push_back(edge ? peak : 7);
            samples.push_back(edge ? std::int16_t(-peak / 2) : -7);
        }
    }
    return samples;
}

} // namespace

struct BlockCase {
    const char* name;
    int rate;
    int blockFrames; // 20 ms at the rate
    int blocks;
    int lastBlockFrames;
    friend void PrintTo(const BlockCase& blocks, std::ostream* out) { *out << blocks.name; }
};

class LevelBlockTest : public AudioTest, public testing::WithParamInterface<BlockCase> {};

TEST_P(LevelBlockTest, EachWordIsThePeakOfTheNext20Milliseconds)
{
    const BlockCase& sound = GetParam();
    const Samples samples = edgePeakedBlocks(sound.blocks, sound.blockFrames, sound.lastBlockFrames);
    const HSTREAM stream = openMemory(soundFileBytes(samples, 2, sound.rate), BASS_STREAM_DECODE);
    ASSERT_NE(stream, 0u);

    const std::vector<DWORD> levels = levelsOf(stream);
    ASSERT_EQ(levels.size(), size_t(sound.blocks));
    for (int block = 0; block < sound.blocks; ++block) {
        const int peak = block % 2 ? 20000 : 100 + block;
        EXPECT_EQ(levels[size_t(block)], word(peak, peak / 2)) << "block " << block;
    }
    // The end stays the end, and the position has come to the length.
    EXPECT_EQ(BASS_ChannelGetLevel(stream), BASS_ERROR_WORD);
    EXPECT_EQ(BASS_ChannelGetPosition(stream, BASS_POS_BYTE), BASS_ChannelGetLength(stream, BASS_POS_BYTE));
}

INSTANTIATE_TEST_SUITE_P(Rates, LevelBlockTest,
                         testing::Values(BlockCase{"OneSecondAt44100", 44100, 882, 50, 882},
                                         BlockCase{"OneSecondAt8000", 8000, 160, 50, 160},
                                         BlockCase{"OneSecondAt22050", 22050, 441, 50, 441},
                                         BlockCase{"ShortLastBlock", 44100, 882, 26, 441},
                                         BlockCase{"OneFrameLastBlock", 44100, 882, 3, 1},
                                         BlockCase{"ShorterThanABlock", 44100, 882, 1, 100}),
                         [](const testing::TestParamInfo<BlockCase>& info) { return std::string(info.param.name); });

// --- Peaks ------------------------------------------------------------------

struct PeakCase {
    const char* name;
    int channels;
    Samples frame; // repeated for 0.1 s
    DWORD expected;
    friend void PrintTo(const PeakCase& peak, std::ostream* out) { *out << peak.name; }
};

class LevelPeakTest : public AudioTest, public testing::WithParamInterface<PeakCase> {};

TEST_P(LevelPeakTest, HalvesHoldTheLeftAndRightPeaks)
{
    const PeakCase& sound = GetParam();
    Samples samples;
    for (int frame = 0; frame < 4410; ++frame)
        samples.insert(samples.end(), sound.frame.begin(), sound.frame.end());
    const HSTREAM stream = openMemory(soundFileBytes(samples, sound.channels, 44100), BASS_STREAM_DECODE);
    ASSERT_NE(stream, 0u);
    EXPECT_EQ(levelsOf(stream), std::vector<DWORD>(5, sound.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Frames, LevelPeakTest,
    testing::Values(PeakCase{"Silence", 2, {0, 0}, 0},
                    PeakCase{"MonoInBothHalves", 1, {1234}, word(1234, 1234)},
                    PeakCase{"LeftOnly", 2, {1234, 0}, word(1234, 0)},
                    PeakCase{"RightOnly", 2, {0, -1234}, word(0, 1234)},
                    PeakCase{"NegativeFullScaleIs32768", 2, {-32768, -32768}, word(32768, 32768)},
                    PeakCase{"PositiveFullScale", 1, {32767}, word(32767, 32767)}),
    [](const testing::TestParamInfo<PeakCase>& info) { return std::string(info.param.name); });

TEST_F(AudioTest, Mp3LevelsFollowTheTone)
{
    const Tone tone{.seconds = 1.0, .channels = 2, .amplitude = 0.5, .rightAmplitude = 0.25};
    const HSTREAM stream = openMemory(toneBytes(tone, SoundFormat::Mp3), BASS_STREAM_DECODE);
    ASSERT_NE(stream, 0u);
    const std::vector<DWORD> levels = levelsOf(stream);
    // A frame of encoder delay either way is fine.
    EXPECT_NEAR(double(levels.size()), 50, 2);
    for (size_t block = 1; block + 1 < levels.size(); ++block) {
        EXPECT_NEAR(double(levels[block] & 0xFFFF), 16384, 1600) << "block " << block;
        EXPECT_NEAR(double(levels[block] >> 16), 8192, 800) << "block " << block;
    }
}

TEST_F(AudioTest, OnlyDecodingStreamsHaveLevels)
{
    ASSERT_TRUE(BASS_Init(-1, 44100, 0, nullptr, nullptr));
    const HSTREAM playing = openMemory(toneBytes({}));
    ASSERT_NE(playing, 0u);
    EXPECT_EQ(BASS_ChannelGetLevel(playing), BASS_ERROR_WORD);
    EXPECT_EQ(BASS_ChannelGetLevel(0), BASS_ERROR_WORD);
    EXPECT_EQ(BASS_ChannelGetLevel(playing + 1000), BASS_ERROR_WORD);
}

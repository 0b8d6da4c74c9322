// Recording: the input list, and capture read by SDL's disk driver from a
// raw file of known samples.

#include "audio_fixture.h"

#include <atomic>
#include <cstring>
#include <mutex>

namespace {

// What a recording callback was given, from the capture thread.
struct Captured {
    std::mutex mutex;
    QByteArray bytes;
    std::atomic<int> calls{0};
    std::atomic<bool> oddBlock{false};
    // Answers false on this call (counting from 1); 0: never.
    int endOnCall = 0;
    // Set by the test once BASS_ChannelStop has returned.
    std::atomic<bool> stopped{false};
    std::atomic<bool> calledAfterStop{false};

    qsizetype size()
    {
        const std::lock_guard lock(mutex);
        return bytes.size();
    }

    static BOOL receive(HRECORD, const void* buffer, DWORD length, void* user)
    {
        auto* captured = static_cast<Captured*>(user);
        if (captured->stopped.load())
            captured->calledAfterStop = true;
        if (length % 4 != 0)
            captured->oddBlock = true;
        {
            const std::lock_guard lock(captured->mutex);
            captured->bytes.append(static_cast<const char*>(buffer), qsizetype(length));
        }
        return ++captured->calls != captured->endOnCall;
    }
};

// Half a second of stereo that never repeats a frame, so a dropped or
// doubled block shows.
Samples distinctStereo()
{
    Samples samples;
    for (int frame = 0; frame < 22050; ++frame) {
        samples.push_back(std::int16_t(frame - 11025));
        samples.push_back(std::int16_t(-3 * (frame % 10000) - 1));
    }
    return samples;
}

} // namespace

TEST_F(AudioTest, RecordingDeliversTheInputAsStereoBlocksUntilStopped)
{
    DiskAudio disk;
    const Samples input = distinctStereo();
    disk.setInput(input);
    ASSERT_TRUE(BASS_RecordInit(-1));

    Captured captured;
    const HRECORD recording = BASS_RecordStart(44100, 2, 0, &Captured::receive, &captured);
    ASSERT_GE(recording, 45u);
    EXPECT_NE(BASS_ChannelIsActive(recording), 0u);
    // The whole input and some of the silence after it.
    const qsizetype wanted = rawBytes(input).size() + 8192;
    ASSERT_TRUE(waitFor([&] { return captured.size() >= wanted; }));

    ASSERT_TRUE(BASS_ChannelStop(recording));
    captured.stopped = true;
    EXPECT_EQ(BASS_ChannelIsActive(recording), 0u);
    const int callsAtStop = captured.calls;
    // Time for a few more blocks, had the capture gone on.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(captured.calledAfterStop);
    EXPECT_EQ(captured.calls, callsAtStop);
    EXPECT_FALSE(captured.oddBlock);

    const std::lock_guard lock(captured.mutex);
    const QByteArray expected = rawBytes(input);
    EXPECT_TRUE(captured.bytes.startsWith(expected));
    EXPECT_EQ(captured.bytes.mid(expected.size()).count('\0'), captured.bytes.size() - expected.size());
    EXPECT_FALSE(BASS_ChannelStop(recording));
}

TEST_F(AudioTest, ACallbackAnsweringFalseEndsTheRecording)
{
    DiskAudio disk;
    disk.setInput(distinctStereo());
    ASSERT_TRUE(BASS_RecordInit(-1));
    Captured captured;
    captured.endOnCall = 3;
    const HRECORD recording = BASS_RecordStart(44100, 2, 0, &Captured::receive, &captured);
    ASSERT_NE(recording, 0u);
    ASSERT_TRUE(waitFor([&] { return BASS_ChannelIsActive(recording) == 0; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(captured.calls, 3);

    // An ended recording makes way for the next; a running one does not.
    Captured next;
    const HRECORD again = BASS_RecordStart(44100, 2, 0, &Captured::receive, &next);
    ASSERT_NE(again, 0u);
    EXPECT_NE(again, recording);
    EXPECT_EQ(BASS_RecordStart(44100, 2, 0, &Captured::receive, &next), 0u);
    EXPECT_TRUE(BASS_ChannelStop(again));
}

TEST_F(AudioTest, RecordingCannotStartWithoutCapture)
{
    Captured captured;
    // Not initialised.
    EXPECT_EQ(BASS_RecordStart(44100, 2, 0, &Captured::receive, &captured), 0u);

    // The disk driver with no file to read.
    DiskAudio disk;
    ASSERT_TRUE(BASS_RecordInit(-1));
    EXPECT_EQ(BASS_RecordStart(44100, 2, 0, &Captured::receive, &captured), 0u);
    EXPECT_EQ(BASS_RecordStart(44100, 2, 0, nullptr, nullptr), 0u);
    EXPECT_EQ(captured.calls, 0);
}

TEST_F(AudioTest, InputsAreListedAndOneCanBeSwitchedOn)
{
    EXPECT_EQ(BASS_RecordGetInputName(0), nullptr);
    EXPECT_FALSE(BASS_RecordSetInput(0, BASS_INPUT_ON, -1));
    ASSERT_TRUE(BASS_RecordInit(-1));

    // The dummy driver has one input.
    const char* name = BASS_RecordGetInputName(0);
    ASSERT_NE(name, nullptr);
    EXPECT_STRNE(name, "");
    for (const int missing : {1, -1})
        EXPECT_EQ(BASS_RecordGetInputName(missing), nullptr);

    float volume = -5;
    DWORD flags = BASS_RecordGetInput(0, &volume);
    EXPECT_EQ(flags & BASS_INPUT_TYPE_MASK, 3u << 24);
    EXPECT_TRUE(flags & BASS_INPUT_OFF) << "none is on until one is switched on";
    EXPECT_EQ(volume, 1.0f);

    EXPECT_TRUE(BASS_RecordSetInput(0, BASS_INPUT_ON, -1));
    flags = BASS_RecordGetInput(0, &volume);
    EXPECT_EQ(flags & BASS_INPUT_OFF, 0u);
    EXPECT_EQ(flags & BASS_INPUT_TYPE_MASK, 3u << 24);
    EXPECT_TRUE(BASS_RecordSetInput(0, BASS_INPUT_OFF, -1));
    EXPECT_TRUE(BASS_RecordGetInput(0, &volume) & BASS_INPUT_OFF);

    for (const int missing : {1, -1}) {
        volume = -5;
        EXPECT_EQ(BASS_RecordGetInput(missing, &volume), BASS_ERROR_WORD);
        EXPECT_EQ(volume, -5.0f);
        EXPECT_FALSE(BASS_RecordSetInput(missing, BASS_INPUT_ON, -1));
        EXPECT_FALSE(BASS_RecordSetInput(missing, BASS_INPUT_OFF, -1));
    }
    // The name handed out first is still there.
    EXPECT_STREQ(name, BASS_RecordGetInputName(0));
}

TEST_F(AudioTest, RecordingUsesTheInputSwitchedOn)
{
    DiskAudio disk;
    disk.setInput(distinctStereo());
    ASSERT_TRUE(BASS_RecordInit(-1));
    ASSERT_TRUE(BASS_RecordSetInput(0, BASS_INPUT_ON, -1));
    Captured captured;
    const HRECORD recording = BASS_RecordStart(44100, 2, 0, &Captured::receive, &captured);
    ASSERT_NE(recording, 0u);
    ASSERT_TRUE(waitFor([&] { return captured.size() >= 4096; }));
    EXPECT_TRUE(BASS_ChannelStop(recording));
    const std::lock_guard lock(captured.mutex);
    EXPECT_TRUE(rawBytes(distinctStereo()).startsWith(captured.bytes.left(4096)));
}

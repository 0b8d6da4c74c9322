/*
 * Checks that startWav writes a 44-byte WAV header for 16-bit stereo at 44100 Hz with placeholder
 * sizes, and that patchSizes, called after samples are appended, rewrites the RIFF and data sizes.
 */
#include "audio/record_buffer.h"

#include <QtEndian>
#include <gtest/gtest.h>

namespace {

TEST(RecordBuffer, HeaderIsWrittenForRecordingAndPatchedWithTheRealSizes)
{
    RecordBuffer buffer;
    buffer.startWav();
    QByteArray wav = buffer.snapshot();
    ASSERT_EQ(wav.size(), 44);
    EXPECT_EQ(wav.left(4), "RIFF");
    EXPECT_EQ(wav.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(wav.mid(36, 4), "data");
    // The RIFF size counts everything after its own 8 bytes, so an empty recording gives 44 - 8 =
    // 36, and 4000 sample bytes later 4036.
    EXPECT_EQ(qFromLittleEndian<quint32>(wav.constData() + 4), 36u);
    EXPECT_EQ(qFromLittleEndian<quint32>(wav.constData() + 40), 0u);
    EXPECT_EQ(qFromLittleEndian<quint16>(wav.constData() + 22), 2);
    EXPECT_EQ(qFromLittleEndian<quint32>(wav.constData() + 24), 44100u);
    // 176400 bytes a second is 44100 frames of 2 channels of 2 bytes; block align 4 is one such
    // frame.
    EXPECT_EQ(qFromLittleEndian<quint32>(wav.constData() + 28), 176400u);
    EXPECT_EQ(qFromLittleEndian<quint16>(wav.constData() + 32), 4);
    EXPECT_EQ(qFromLittleEndian<quint16>(wav.constData() + 34), 16);

    const QByteArray samples(4000, '\x11');
    buffer.append(samples.constData(), samples.size());
    buffer.patchSizes();
    wav = buffer.snapshot();
    EXPECT_EQ(wav.size(), 4044);
    EXPECT_EQ(qFromLittleEndian<quint32>(wav.constData() + 4), 4036u);
    EXPECT_EQ(qFromLittleEndian<quint32>(wav.constData() + 40), 4000u);
    EXPECT_EQ(wav.mid(44), samples);
}

} // namespace

// Decoding streams over any bytes: opening never crashes, a stream that
// opens has a length in whole frames (none when a damaged file holds no
// sound), and its levels come to an end within that length. A file holding
// the same bytes gives the same stream.

#include "fuzz_support.h"
#include "platform/bass/bass.h"

namespace {

struct Measured {
    QWORD length = 0;
    QWORD blocks = 0;
};

Measured measure(HSTREAM stream)
{
    Measured measured;
    measured.length = BASS_ChannelGetLength(stream, BASS_POS_BYTE);
    FUZZ_CHECK(measured.length != ~QWORD(0) && measured.length % 4 == 0);
    FUZZ_CHECK(BASS_ChannelGetPosition(stream, BASS_POS_BYTE) == 0);
    // A block is 20 ms, 882 frames at 44100 Hz: rounding adds at most one.
    const QWORD bound = measured.length / 4 / 882 + 2;
    for (;;) {
        const DWORD level = BASS_ChannelGetLevel(stream);
        if (level == BASS_ERROR_WORD)
            break;
        FUZZ_CHECK((level & 0xFFFF) <= 32768 && (level >> 16) <= 32768);
        FUZZ_CHECK(++measured.blocks <= bound);
    }
    FUZZ_CHECK((measured.blocks > 0) == (measured.length > 0));
    FUZZ_CHECK(BASS_ChannelGetPosition(stream, BASS_POS_BYTE) == measured.length);
    FUZZ_CHECK(BASS_ChannelGetLevel(stream) == BASS_ERROR_WORD);
    return measured;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const HSTREAM fromMemory = BASS_StreamCreateFile(true, data, 0, size, BASS_STREAM_DECODE);
    const QString path = writeInput(QStringLiteral("input.snd"), data, size);
    const QByteArray narrowPath = QFile::encodeName(path);
    const HSTREAM fromFile = BASS_StreamCreateFile(false, narrowPath.constData(), 0, 0, BASS_STREAM_DECODE);
    FUZZ_CHECK((fromMemory == 0) == (fromFile == 0));
    if (fromMemory == 0)
        return 0;
    FUZZ_CHECK(fromMemory >= 45 && fromFile >= 45 && fromMemory != fromFile);

    const Measured memory = measure(fromMemory);
    const Measured file = measure(fromFile);
    FUZZ_CHECK(memory.length == file.length && memory.blocks == file.blocks);

    FUZZ_CHECK(BASS_StreamFree(fromMemory) && BASS_StreamFree(fromFile));
    FUZZ_CHECK(!BASS_StreamFree(fromMemory));
    FUZZ_CHECK(BASS_ChannelGetLevel(fromFile) == BASS_ERROR_WORD);
    return 0;
}

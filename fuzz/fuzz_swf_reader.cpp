// The movie reader on any bytes: a summary that holds together, or an
// error that says what is wrong; never a crash, whatever the header claims.

#include "fuzz_support.h"
#include "swf_reader.h"

#include <QSet>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const swf::MovieReading reading = swf::readMovie(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!reading.ok()) {
        FUZZ_CHECK(!reading.error.isEmpty());
        return 0;
    }
    const swf::MovieSummary& movie = reading.movie;
    FUZZ_CHECK(movie.frameCount == movie.tagCounts.value(1));
    FUZZ_CHECK(movie.tagCounts.value(0) == 1);
    const QSet<quint16> defined(movie.definedIds.begin(), movie.definedIds.end());
    FUZZ_CHECK(defined.size() == movie.definedIds.size());
    for (quint16 id : movie.soundSamples.keys())
        FUZZ_CHECK(defined.contains(id));
    for (quint16 id : movie.shapeFills.keys())
        FUZZ_CHECK(defined.contains(id));
    return 0;
}

// The stroke data on any bytes: either an error naming the source and
// nothing kept, or characters in code point order, each found by itself,
// with one median of two points or more for every outline.

#include "characters/stroke_data.h"
#include "fuzz_support.h"

namespace {

void checkCharacters(const StrokeData& data)
{
    const CharacterStrokes* previous = nullptr;
    for (const CharacterStrokes& character : data.characters()) {
        FUZZ_CHECK(data.find(character.character) == &character);
        FUZZ_CHECK(!character.outlines.empty() && character.outlines.size() == character.medians.size());
        for (const QPolygonF& median : character.medians)
            FUZZ_CHECK(median.size() >= 2);
        if (previous)
            FUZZ_CHECK(previous->character.toUcs4() < character.character.toUcs4());
        previous = &character;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QString error;
    const StrokeData strokes = StrokeData::parse(bytes, QStringLiteral("strokes.txt"), &error);
    if (error.isEmpty())
        checkCharacters(strokes);
    else
        FUZZ_CHECK(strokes.characters().empty() && error.startsWith(QStringLiteral("\"strokes.txt\"")));

    // The whole input as one outline.
    const QPainterPath outline = strokeOutline(QString::fromUtf8(bytes), &error);
    FUZZ_CHECK(outline.isEmpty() || outline.elementCount() >= 2);
    return 0;
}

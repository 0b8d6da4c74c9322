// The readers of content files on any bytes: they never crash, and what they
// give back keeps the promises the rest of the program builds on.

#include "content/text_readers.h"
#include "fuzz_support.h"

namespace {

bool hasLineBreak(const QString& text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

// Every break is CR LF: no CR without LF after it, no LF without CR before.
bool onlyCrLfBreaks(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\r') && (i + 1 == text.size() || text[i + 1] != QLatin1Char('\n')))
            return false;
        if (text[i] == QLatin1Char('\n') && (i == 0 || text[i - 1] != QLatin1Char('\r')))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString path = writeInput(QStringLiteral("input.txt"), data, size);

    // A table file: the code units after the FF FE mark, a last odd byte dropped.
    const QString table = LoadUnicodeText(path);
    const bool marked = size >= 2 && data[0] == 0xFF && data[1] == 0xFE;
    FUZZ_CHECK(table.size() == (marked ? qsizetype(size - 2) / 2 : 0));
    if (marked && table.size() > 0)
        FUZZ_CHECK(table[0].unicode() == char16_t(data[2] | (data[3] << 8)));
    const QString descrambled = Descramble(table);
    FUZZ_CHECK(descrambled.size() == table.size());
    FUZZ_CHECK(Descramble(descrambled) == table);

    // A text file: decoded, cut at NUL, split into lines.
    const QString text = decodeText(bytes);
    FUZZ_CHECK(!text.contains(QChar(0)));
    const QStringList lines = splitLines(text);
    for (const QString& line : lines)
        FUZZ_CHECK(!hasLineBreak(line));
    FUZZ_CHECK(LoadLineList(path) == lines);

    const QString memo = LoadMemoText(path);
    FUZZ_CHECK(onlyCrLfBreaks(memo));
    FUZZ_CHECK(splitLines(memo) == lines);
    FUZZ_CHECK(memo.isEmpty() == text.isEmpty());
    return 0;
}

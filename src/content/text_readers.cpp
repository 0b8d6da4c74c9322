#include "content/text_readers.h"

#include "platform/errors/app_error.h"
#include "platform/paths/path_resolver.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <iconv.h>

namespace {

// The whole file; raises an error naming it when it cannot be read.
QByteArray readWholeFile(const QString& resolvedPath)
{
    QFile file(resolvedPath);
    if (!file.open(QIODevice::ReadOnly))
        throw fileOpenError(resolvedPath, file.errorString());
    return file.readAll();
}

QString decodeWith(QStringConverter::Encoding encoding, QByteArrayView bytes)
{
    QStringDecoder decoder(encoding);
    return decoder.decode(bytes);
}

// GB18030 through the C library's converter; a byte it cannot place becomes
// U+FFFD and decoding goes on after it.
QString decodeGb18030(QByteArrayView bytes)
{
    iconv_t converter = iconv_open("UTF-16LE", "GB18030");
    if (converter == iconv_t(-1))
        return decodeWith(QStringConverter::Latin1, bytes);

    QString result;
    QByteArray output(4096, Qt::Uninitialized);
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = size_t(bytes.size());
    while (inLeft > 0) {
        char* out = output.data();
        size_t outLeft = size_t(output.size());
        const size_t converted = iconv(converter, &in, &inLeft, &out, &outLeft);
        result.append(QStringView(reinterpret_cast<const char16_t*>(output.constData()),
                                  (output.size() - qsizetype(outLeft)) / 2));
        if (converted == size_t(-1) && errno != E2BIG) {
            result.append(QChar::ReplacementCharacter);
            ++in;
            --inLeft;
        }
    }
    iconv_close(converter);
    return result;
}

QString decodeWithoutMark(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? decodeGb18030(bytes) : text;
}

QString cutAtNul(QString text)
{
    const qsizetype nul = text.indexOf(QChar(0));
    if (nul >= 0)
        text.truncate(nul);
    return text;
}

} // namespace

QString LoadUnicodeText(const QString& path)
{
    const QString resolved = resolvePath(path);
    if (!QFileInfo(resolved).isFile())
        return {};
    const QByteArray bytes = readWholeFile(resolved);
    if (bytes.size() < 2 || uchar(bytes[0]) != 0xFF || uchar(bytes[1]) != 0xFE)
        return {};
    const qsizetype units = (bytes.size() - 2) / 2;
    QString text(units, Qt::Uninitialized);
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData()) + 2;
    for (qsizetype i = 0; i < units; ++i)
        text[i] = QChar(char16_t(data[2 * i] | (data[2 * i + 1] << 8)));
    return text;
}

QString Descramble(const QString& text)
{
    QString result(text.size(), Qt::Uninitialized);
    const QChar* source = text.constData();
    QChar* target = result.data();
    for (qsizetype i = 0; i < text.size(); ++i)
        target[i] = QChar(char16_t(source[i].unicode() ^ ScrambleKey));
    return result;
}

QString decodeText(const QByteArray& bytes)
{
    const QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF"))
        return cutAtNul(decodeWith(QStringConverter::Utf8, view.sliced(3)));
    if (view.startsWith("\xFF\xFE"))
        return cutAtNul(decodeWith(QStringConverter::Utf16LE, view.sliced(2)));
    if (view.startsWith("\xFE\xFF"))
        return cutAtNul(decodeWith(QStringConverter::Utf16BE, view.sliced(2)));
    return cutAtNul(decodeWithoutMark(view));
}

QStringList splitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype length = text.size();
    for (qsizetype i = 0; i < length; ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines.append(text.mid(start, i - start));
        if (c == QLatin1Char('\r') && i + 1 < length && text[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < length)
        lines.append(text.mid(start));
    return lines;
}

QStringList LoadLineList(const QString& path)
{
    return splitLines(decodeText(readWholeFile(resolvePath(path))));
}

QString LoadMemoText(const QString& path)
{
    const QString text = decodeText(readWholeFile(resolvePath(path)));
    QString memo = splitLines(text).join(QStringLiteral("\r\n"));
    if (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
        memo += QStringLiteral("\r\n");
    return memo;
}

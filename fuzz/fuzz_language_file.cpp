// Language texts of any bytes: decoded as a language file is, then searched
// for the captions of a handful of components.

#include "content/text_readers.h"
#include "fuzz_support.h"
#include "i18n/apply_language.h"

#include <QStringList>

#include <optional>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // The text a window keeps: decoded, every break as CR LF.
    const QString text = splitLines(decodeText(bytes)).join(QStringLiteral("\r\n"));

    QStringList names{QStringLiteral("Label2"),     QStringLiteral("TntLabel2"), QStringLiteral("Form1"),
                      QStringLiteral("lbl_hint"),   QStringLiteral("Button1"),   QStringLiteral("TntLabel10"),
                      QString(),                    QStringLiteral(u"标签")};
    // And the names the input itself brings: whatever stands before a '.'
    // at the start of a line.
    for (const QString& line : splitLines(text).mid(0, 8)) {
        const qsizetype dot = line.indexOf(QLatin1Char('.'));
        if (dot > 0)
            names.append(line.left(dot));
    }

    for (const QString& name : names) {
        const std::optional<QString> caption = captionFor(text, name);
        const QString key = name + QStringLiteral(".Caption =");
        const qsizetype first = text.indexOf(key);
        FUZZ_CHECK(caption.has_value() == (first >= 0));
        if (!caption)
            continue;
        // The caption is the text right after the first entry, up to a break.
        FUZZ_CHECK(!caption->contains(QStringLiteral("\r\n")));
        FUZZ_CHECK(QStringView(text).mid(first + key.size()).startsWith(*caption));
        const qsizetype end = first + key.size() + caption->size();
        FUZZ_CHECK(end == text.size() || QStringView(text).mid(end).startsWith(QStringLiteral("\r\n")));
        // A name found inside a longer one finds the same entry as that name.
        const std::optional<QString> longer = captionFor(text, QStringLiteral("Tnt") + name);
        if (longer && text.indexOf(QStringLiteral("Tnt") + key) + 3 == first)
            FUZZ_CHECK(*longer == *caption);
    }
    return 0;
}

// tonavo-reading-titles: writes the reading corner's built-in texts.
//
//   tonavo-reading-titles READING_FOLDER POEMS_FILE OUTPUT_CPP
//
// The program shows the title lists of the idiom stories, poems and jokes
// and a built-in tongue-twister text; they come from the same sources as
// the content pack's files, so list entry i and text i always belong
// together. The output is C++ that the program's library compiles.

#include "reading_sources.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <cstdio>

namespace {

// A C++ UTF-16 literal of the text.
QByteArray literal(const QString& text)
{
    QByteArray out("u\"");
    for (const char c : text.toUtf8()) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '"': out += "\\\""; break;
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        default: out += c;
        }
    }
    return out + '"';
}

QByteArray titleList(const char* function, const QList<ReadingRecord>& records)
{
    QByteArray out = QByteArray("const QStringList& ") + function + "()\n{\n    static const QStringList titles = {\n";
    for (const ReadingRecord& record : records)
        out += "        QStringLiteral(" + literal(record.title) + "),\n";
    return out + "    };\n    return titles;\n}\n\n";
}

// Long texts go line by line, as adjacent literals.
QByteArray text(const char* function, const QString& value)
{
    QByteArray out = QByteArray("const QString& ") + function + "()\n{\n    static const QString text = QStringLiteral(";
    const QStringList lines = value.split(QStringLiteral("\r\n"));
    for (int i = 0; i < lines.size(); ++i)
        out += "\n        " + literal(i + 1 < lines.size() ? lines[i] + QStringLiteral("\r\n") : lines[i]);
    return out + ");\n    return text;\n}\n\n";
}

QByteArray source(const ReadingSources& sources)
{
    QByteArray out = "// Written by tonavo-reading-titles from course/reading/ and the Tang poems\n"
                     "// collection. Do not edit: change the sources and build again.\n\n"
                     "#include \"characters/reading_titles.h\"\n\n";
    out += titleList("idiomTitles", sources.idioms);
    out += titleList("poemTitles", sources.poems);
    out += titleList("jokeTitles", sources.jokes);
    out += text("builtInTongueTwisters", sources.tongueTwisters);
    out += text("designedIdiomStory", sources.idioms.first().text);
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 4) {
        std::fprintf(stderr, "usage: tonavo-reading-titles READING_FOLDER POEMS_FILE OUTPUT_CPP\n");
        return 2;
    }
    try {
        const QByteArray out = source(readReadingSources(arguments[1], arguments[2]));
        QFile file(arguments[3]);
        if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size() || !file.flush())
            throw ReadingSourceError(QStringLiteral("Cannot write \"%1\": %2").arg(file.fileName(), file.errorString()));
    } catch (const std::exception& error) {
        QFile::remove(arguments[3]);
        std::fprintf(stderr, "tonavo-reading-titles: %s\n", error.what());
        return 1;
    }
    return 0;
}

// Renders every entry of the artwork catalogue at its own size into
// <lower-case name>.png, for the program to load instead of drawing the SVGs
// at start-up.
//   tonavo-render-artwork BITMAP_FOLDER OUTPUT_FOLDER

#include "widgets/artwork_drawing.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace {

QTextStream& errors()
{
    static QTextStream stream(stderr);
    return stream;
}

bool fail(const QString& message)
{
    errors() << "tonavo-render-artwork: " << message << Qt::endl;
    return false;
}

bool readFile(const QString& path, QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    bytes = file.readAll();
    return true;
}

bool renderEntry(const QDir& bitmaps, const QDir& output, const QString& name, const QJsonValue& value)
{
    const QString catalogue = bitmaps.filePath(QStringLiteral("catalog.json"));
    const QJsonObject entry = value.toObject();
    const QString drawing = entry.value(QStringLiteral("drawing")).toString();
    if (drawing.isEmpty())
        return fail(QStringLiteral("%1: entry \"%2\" names no drawing").arg(catalogue, name));
    const QString svgPath = bitmaps.filePath(drawing + QStringLiteral(".svg"));
    QByteArray svg;
    if (!readFile(svgPath, svg))
        return false;
    const QImage image = renderDrawing(colouredDrawing(svg, entry));
    if (image.isNull())
        return fail(QStringLiteral("%1: not a drawing Qt can render (entry \"%2\")").arg(svgPath, name));
    const QString pngPath = output.filePath(name.toLower() + QStringLiteral(".png"));
    QImageWriter writer(pngPath, "png");
    // Light compression: these are decoded on every start.
    writer.setQuality(80);
    if (!writer.write(image))
        return fail(QStringLiteral("cannot write %1: %2").arg(pngPath, writer.errorString()));
    return true;
}

bool renderCatalogue(const QDir& bitmaps, const QDir& output)
{
    const QString path = bitmaps.filePath(QStringLiteral("catalog.json"));
    QByteArray json;
    if (!readFile(path, json))
        return false;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (!document.isObject())
        return fail(QStringLiteral("%1: not a JSON object (%2 at offset %3)")
                        .arg(path, error.errorString())
                        .arg(error.offset));
    if (!QDir().mkpath(output.path()))
        return fail(QStringLiteral("cannot make %1").arg(output.path()));
    const QJsonObject entries = document.object();
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (!renderEntry(bitmaps, output, it.key(), it.value()))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    // Text in the drawings needs fonts, so a GUI application, but no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3) {
        errors() << "usage: tonavo-render-artwork BITMAP_FOLDER OUTPUT_FOLDER" << Qt::endl;
        return 2;
    }
    return renderCatalogue(QDir(arguments[1]), QDir(arguments[2])) ? 0 : 1;
}

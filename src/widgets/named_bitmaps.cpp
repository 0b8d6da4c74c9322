#include "widgets/named_bitmaps.h"

#include "widgets/artwork_drawing.h"

#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The artwork catalogue: name → { "drawing": svg file stem, "colors": { token: colour } }.
const QJsonObject& catalogue()
{
    static const QJsonObject entries = [] {
        QFile file(QStringLiteral(":/bitmaps/catalog.json"));
        file.open(QIODevice::ReadOnly);
        QJsonObject byName;
        const QJsonObject raw = QJsonDocument::fromJson(file.readAll()).object();
        for (auto it = raw.begin(); it != raw.end(); ++it)
            byName.insert(it.key().toLower(), it.value());
        return byName;
    }();
    return entries;
}

// The drawing rendered at run time, for a name not rendered ahead.
QPixmap renderEntry(const QJsonObject& entry)
{
    QFile file(QStringLiteral(":/bitmaps/%1.svg").arg(entry.value(QStringLiteral("drawing")).toString()));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QPixmap::fromImage(renderDrawing(colouredDrawing(file.readAll(), entry)));
}

} // namespace

QPixmap NamedBitmap(const QString& name)
{
    static QHash<QString, QPixmap> rendered;
    const QString key = name.toLower();
    if (const auto found = rendered.constFind(key); found != rendered.constEnd())
        return *found;
    // Rendered ahead by the build, which saves drawing each SVG at start-up.
    QPixmap pixmap(QStringLiteral(":/artwork/%1.png").arg(key));
    if (pixmap.isNull()) {
        const QJsonValue entry = catalogue().value(key);
        if (entry.isObject())
            pixmap = renderEntry(entry.toObject());
    }
    rendered.insert(key, pixmap);
    return pixmap;
}

QStringList namedBitmapNames()
{
    return catalogue().keys();
}

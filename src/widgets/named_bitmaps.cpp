#include "widgets/named_bitmaps.h"

#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSvgRenderer>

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

// The drawing's SVG text with the entry's colour tokens filled in.
QByteArray drawingFor(const QJsonObject& entry)
{
    QFile file(QStringLiteral(":/bitmaps/%1.svg").arg(entry.value(QStringLiteral("drawing")).toString()));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray svg = file.readAll();
    const QJsonObject colours = entry.value(QStringLiteral("colors")).toObject();
    for (auto it = colours.begin(); it != colours.end(); ++it)
        svg.replace(it.key().toUtf8(), it.value().toString().toUtf8());
    return svg;
}

QPixmap render(const QByteArray& svg)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return {};
    QPixmap pixmap(renderer.defaultSize());
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}

} // namespace

QPixmap NamedBitmap(const QString& name)
{
    static QHash<QString, QPixmap> rendered;
    const QString key = name.toLower();
    if (const auto found = rendered.constFind(key); found != rendered.constEnd())
        return *found;
    const QJsonValue entry = catalogue().value(key);
    const QPixmap pixmap = entry.isObject() ? render(drawingFor(entry.toObject())) : QPixmap();
    rendered.insert(key, pixmap);
    return pixmap;
}

QStringList namedBitmapNames()
{
    return catalogue().keys();
}

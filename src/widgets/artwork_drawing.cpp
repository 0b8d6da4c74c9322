/*
 * Recolours an SVG drawing by plain text replacement, then renders it to an image at the drawing's
 * own size.
 */
#include "widgets/artwork_drawing.h"

#include <QPainter>
#include <QSvgRenderer>

QByteArray colouredDrawing(QByteArray svg, const QJsonObject& entry)
{
    const QJsonObject colours = entry.value(QStringLiteral("colors")).toObject();
    // Each key of the entry's colors object replaces every occurrence of that byte string, one key
    // after another; with no colors object the SVG is returned unchanged.
    for (auto it = colours.begin(); it != colours.end(); ++it)
        svg.replace(it.key().toUtf8(), it.value().toString().toUtf8());
    return svg;
}

QImage renderDrawing(const QByteArray& svg)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return {};
    QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

#pragma once

#include <QByteArray>
#include <QImage>
#include <QJsonObject>

// Drawing one artwork catalogue entry, shared by the program (for pictures
// not rendered ahead) and the build tool that renders them ahead, so that
// both give the same pixels.

// The drawing's SVG text with the entry's colour tokens filled in.
QByteArray colouredDrawing(QByteArray svg, const QJsonObject& entry);

// The SVG drawn at its own size on a transparent ground; a null image if the
// SVG cannot be read.
QImage renderDrawing(const QByteArray& svg);

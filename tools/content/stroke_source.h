#pragma once

// The stroke outlines and medians of hanzi-writer-data (one JSON file a
// character, its outlines drawn from an Arphic font) and the file the
// writing page reads them from, data/swf/strokes.txt (its format is in
// characters/stroke_data.h).

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

// One character as the source gives it: in its 1024-unit box, y up.
struct SourceStrokes {
    QString character;
    QStringList outlines;          // SVG path data, one a stroke
    QList<QList<QPoint>> medians;  // one a stroke, in writing direction, rounded to whole units
};

// The character's file under the sources folder's hanzi-writer-data; one
// that is missing or not the expected JSON raises an error naming it.
SourceStrokes readSourceStrokes(const QString& sourcesFolder, const QString& character);

// The licence the outlines come under, which goes with them into the pack.
QString strokeLicence(const QString& sourcesFolder);

// The source file's JSON text as the strokes of `character`; an error
// naming `source` when it is not the expected shape.
SourceStrokes parseSourceStrokes(const QByteArray& json, const QString& character, const QString& source);

// One line of strokes.txt, without its line break.
QString strokeDataLine(const SourceStrokes& strokes);

// The whole of strokes.txt: a line a character in code point order.
QByteArray strokeDataFile(QList<SourceStrokes> characters);

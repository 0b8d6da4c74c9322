#pragma once

#include <QByteArray>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>

#include <vector>

// The strokes of the characters the writing page teaches, from
// data\swf\strokes.txt: UTF-8, one line per character in code point order,
// "CHAR<TAB>outline|outline|…<TAB>median|median|…". An outline is SVG path
// data of absolute M, L, Q, C and Z commands; a median is "x,y x,y …", the
// stroke's centre line in writing direction. The file's coordinates lie in a
// 1024-unit box with y up, its top at y = 900.

// The size of the box both coordinate systems share.
inline constexpr double StrokeBoxSize = 1024;

struct CharacterStrokes {
    QString character;
    // Box coordinates with y down: the file's (x, y) is (x, 900 - y).
    std::vector<QPainterPath> outlines;
    // Same coordinates, one per outline, in writing direction.
    std::vector<QPolygonF> medians;
};

class StrokeData {
public:
    // Reads the whole file. A missing file or a malformed line leaves the
    // data empty and, when `error` is given, says why, naming the file and
    // the line; the caller decides what to do about it.
    static StrokeData load(const QString& path, QString* error = nullptr);
    // The same on bytes already read; `source` names them in the error.
    static StrokeData parse(const QByteArray& bytes, const QString& source, QString* error = nullptr);

    // The character's strokes, or nullptr when the file has none for it.
    const CharacterStrokes* find(const QString& character) const;
    const std::vector<CharacterStrokes>& characters() const { return characters_; }

private:
    std::vector<CharacterStrokes> characters_; // in code point order
};

// One outline's SVG path data in box coordinates; an empty path and, when
// `error` is given, the reason when it is not the subset described above.
QPainterPath strokeOutline(QStringView pathData, QString* error = nullptr);

/*
 * Reads one character's stroke outlines and medians from its JSON file in hanzi-writer-data,
 * checks their shape and writes them out as lines of strokes.txt. readSourceStrokes finds the file
 * and hands its text to parseSourceStrokes, which fails naming that path; strokeDataLine writes
 * one character and strokeDataFile sorts and joins the lines.
 */
#include "stroke_source.h"

#include "source_files.h"

#include "platform/errors/app_error.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

namespace {

const QString Package = QStringLiteral("node_modules/hanzi-writer-data/");

// Turns one median, a JSON list of [x, y] number pairs, into points rounded to the nearest unit
// (12.5 becomes 13); a malformed pair, a value that is not a list, or fewer than two points gives
// nothing.
std::optional<QList<QPoint>> medianPoints(const QJsonValue& value)
{
    QList<QPoint> points;
    for (const QJsonValue& point : value.toArray()) {
        const QJsonArray xy = point.toArray();
        if (xy.size() != 2 || !xy[0].isDouble() || !xy[1].isDouble())
            return std::nullopt;
        points.append(QPoint(int(std::lround(xy[0].toDouble())), int(std::lround(xy[1].toDouble()))));
    }
    if (points.size() < 2)
        return std::nullopt;
    return points;
}

} // namespace

SourceStrokes parseSourceStrokes(const QByteArray& json, const QString& character, const QString& source)
{
    const auto fail = [&source](const QString& why) {
        return AppError(QStringLiteral("%1: %2").arg(source, why));
    };
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (!document.isObject())
        throw fail(QStringLiteral("not a JSON object (%1)").arg(error.errorString()));
    // A missing strokes or medians key reads as an empty array, so it fails on the count check
    // below.
    const QJsonArray outlines = document[QStringLiteral("strokes")].toArray();
    const QJsonArray medians = document[QStringLiteral("medians")].toArray();
    if (outlines.isEmpty() || outlines.size() != medians.size())
        throw fail(QStringLiteral("%1 strokes but %2 medians").arg(outlines.size()).arg(medians.size()));

    SourceStrokes strokes{character, {}, {}};
    for (qsizetype i = 0; i < outlines.size(); ++i) {
        // A non-string outline reads as empty and fails here; strokes are numbered from 1 in the
        // messages.
        const QString outline = outlines[i].toString();
        // The separators of strokes.txt must not occur in the path data.
        if (outline.isEmpty() || outline.contains(u'|') || outline.contains(u'\t') || outline.contains(u'\n'))
            throw fail(QStringLiteral("stroke %1 is not SVG path data").arg(i + 1));
        const auto points = medianPoints(medians[i]);
        if (!points)
            throw fail(QStringLiteral("median %1 is not a list of two points or more").arg(i + 1));
        strokes.outlines.append(outline);
        strokes.medians.append(*points);
    }
    return strokes;
}

SourceStrokes readSourceStrokes(const QString& sourcesFolder, const QString& character)
{
    const QString path = Package + character + QStringLiteral(".json");
    return parseSourceStrokes(readSource(sourcesFolder, path).toUtf8(), character, path);
}

QString strokeLicence(const QString& sourcesFolder)
{
    return readSource(sourcesFolder, Package + QStringLiteral("ARPHICPL.TXT"));
}

// Tabs separate the fields, '|' the strokes, spaces the points and commas the coordinates: for 一
// with one stroke "M0 0L9 9" and median (10,20),(30,40) the line is 一, tab, M0 0L9 9, tab, 10,20
// 30,40.
QString strokeDataLine(const SourceStrokes& strokes)
{
    QStringList medians;
    for (const QList<QPoint>& median : strokes.medians) {
        QStringList points;
        for (const QPoint& point : median)
            points.append(QStringLiteral("%1,%2").arg(point.x()).arg(point.y()));
        medians.append(points.join(u' '));
    }
    return strokes.character + u'\t' + strokes.outlines.join(u'|') + u'\t' + medians.join(u'|');
}

// Sorts its own copy of the list by code points, so characters outside the basic plane order by
// their value and not by their UTF-16 units; every line, the last included, ends in a newline, and
// an empty list gives no bytes.
QByteArray strokeDataFile(QList<SourceStrokes> characters)
{
    std::sort(characters.begin(), characters.end(), [](const SourceStrokes& a, const SourceStrokes& b) {
        return a.character.toUcs4() < b.character.toUcs4();
    });
    QByteArray bytes;
    for (const SourceStrokes& strokes : characters)
        bytes += strokeDataLine(strokes).toUtf8() + '\n';
    return bytes;
}

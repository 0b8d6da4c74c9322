/*
 * Reads stroke data, one line per character: the character, its stroke outlines as path data, and
 * its medians as "x,y" points, with tabs between the three fields and '|' between strokes.
 * Outlines become QPainterPaths and medians become polygons, and both pass through boxPoint to
 * turn the file's y-up coordinates into y-down ones. parse decodes UTF-8, checks every line and
 * requires strictly rising code points, so find can binary search. The first bad line fails the
 * whole load, with the source, the 1-based line number and the reason. load only reads the file
 * and hands its bytes to parse.
 */
#include "characters/stroke_data.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The top of the box in the file's y-up coordinates.
constexpr double BoxTop = 900;
// Far outside the box: a number beyond it is garbage, not a stroke.
constexpr double CoordinateLimit = 8192;

QPointF boxPoint(double x, double y)
{
    // Flips y about BoxTop: file y 900 becomes 0 and file y 0 becomes 900.
    return {x, BoxTop - y};
}

bool isSeparator(QChar c)
{
    return c == u' ' || c == u',';
}

// A plain decimal ("-12", "3.5"), within the limit; no exponent, no inf or nan.
std::optional<double> coordinate(QStringView text)
{
    static const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    QStringView digits = text;
    // One leading sign is allowed, so "-12" is checked as the digits "12".
    if (!digits.isEmpty() && (digits.front() == u'-' || digits.front() == u'+'))
        digits = digits.mid(1);
    const qsizetype point = digits.indexOf(u'.');
    const QStringView whole = point < 0 ? digits : digits.left(point);
    const QStringView fraction = point < 0 ? QStringView() : digits.mid(point + 1);
    // Either side of the point may be empty, so "5." and ".5" pass, while ".", "-" and "" fail.
    const bool wellFormed = !digits.isEmpty() && digits != u"." && std::all_of(whole.begin(), whole.end(), isDigit)
                         && std::all_of(fraction.begin(), fraction.end(), isDigit);
    if (!wellFormed)
        return std::nullopt;
    const double value = text.toDouble();
    // Written as a negated test so that a NaN would also fail.
    if (!(std::abs(value) <= CoordinateLimit))
        return std::nullopt;
    return value;
}

// The path data as words: command letters and numbers, split at spaces and
// commas and between a letter and what touches it.
QList<QStringView> pathWords(QStringView data)
{
    QList<QStringView> words;
    qsizetype i = 0;
    while (i < data.size()) {
        if (isSeparator(data[i])) {
            ++i;
            continue;
        }
        qsizetype end = i + 1;
        // A letter is always a word on its own, so "M10,20" gives "M", "10", "20". A number runs
        // until a separator or a letter.
        if (!data[i].isLetter()) {
            while (end < data.size() && !isSeparator(data[end]) && !data[end].isLetter())
                ++end;
        }
        words.append(data.mid(i, end - i));
        i = end;
    }
    return words;
}

int argumentCount(QChar command)
{
    switch (command.unicode()) {
    case u'M':
    case u'L':
        return 2;
    case u'Q':
        return 4;
    case u'C':
        return 6;
    case u'Z':
        return 0;
    default:
        // Any other character gives -1, and that includes the lowercase relative commands.
        return -1;
    }
}

void addSegment(QPainterPath& path, QChar command, const double* a)
{
    switch (command.unicode()) {
    case u'M':
        path.moveTo(boxPoint(a[0], a[1]));
        break;
    case u'L':
        path.lineTo(boxPoint(a[0], a[1]));
        break;
    case u'Q':
        path.quadTo(boxPoint(a[0], a[1]), boxPoint(a[2], a[3]));
        break;
    case u'C':
        path.cubicTo(boxPoint(a[0], a[1]), boxPoint(a[2], a[3]), boxPoint(a[4], a[5]));
        break;
    default:
        // Only Z gets here, because strokeOutline rejects every command whose count is negative
        // before calling.
        path.closeSubpath();
    }
}

// The code point of a text that is one character.
char32_t codePoint(QStringView character)
{
    // Relies on isOneCharacter having held: two UTF-16 units can only be a surrogate pair.
    return character.size() == 2 ? QChar::surrogateToUcs4(character[0], character[1]) : character[0].unicode();
}

bool isOneCharacter(QStringView text)
{
    if (text.size() == 1)
        return !text[0].isSurrogate();
    return text.size() == 2 && text[0].isHighSurrogate() && text[1].isLowSurrogate();
}

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// "x,y x,y …": at least two points, or nothing and the reason.
std::optional<QPolygonF> median(QStringView text, QString* reason)
{
    QPolygonF points;
    // Splitting on single spaces means a doubled space yields an empty pair, which then fails as
    // not "x,y".
    for (QStringView pair : text.split(u' ')) {
        const qsizetype comma = pair.indexOf(u',');
        const auto x = comma < 0 ? std::nullopt : coordinate(pair.left(comma));
        const auto y = comma < 0 ? std::nullopt : coordinate(pair.mid(comma + 1));
        if (!x || !y) {
            *reason = QStringLiteral("the median point \"%1\" is not \"x,y\"").arg(pair);
            return std::nullopt;
        }
        points.append(boxPoint(*x, *y));
    }
    if (points.size() < 2) {
        *reason = QStringLiteral("a median needs two points or more");
        return std::nullopt;
    }
    return points;
}

// One line's character and strokes, or nothing and the reason.
std::optional<CharacterStrokes> strokeLine(QStringView line, QString* reason)
{
    const QList<QStringView> fields = line.split(u'\t');
    if (fields.size() != 3) {
        *reason = QStringLiteral("the line is not a character, its outlines and its medians, split by tabs");
        return std::nullopt;
    }
    const QStringView character = fields[0];
    if (!isOneCharacter(character)) {
        *reason = QStringLiteral("\"%1\" is not one character").arg(character);
        return std::nullopt;
    }
    CharacterStrokes strokes{character.toString(), {}, {}};
    for (QStringView data : fields[1].split(u'|')) {
        QString why;
        strokes.outlines.push_back(strokeOutline(data, &why));
        if (!why.isEmpty()) {
            *reason = QStringLiteral("outline %1: %2").arg(strokes.outlines.size()).arg(why);
            return std::nullopt;
        }
    }
    for (QStringView text : fields[2].split(u'|')) {
        // median fills in reason itself, and the next lines prefix it with the median's 1-based
        // number.
        auto points = median(text, reason);
        if (!points) {
            *reason = QStringLiteral("median %1: %2").arg(strokes.medians.size() + 1).arg(*reason);
            return std::nullopt;
        }
        strokes.medians.push_back(std::move(*points));
    }
    // Every stroke needs exactly one outline and one median.
    if (strokes.medians.size() != strokes.outlines.size()) {
        *reason = QStringLiteral("%1 outlines but %2 medians").arg(strokes.outlines.size()).arg(strokes.medians.size());
        return std::nullopt;
    }
    return strokes;
}

} // namespace

QPainterPath strokeOutline(QStringView pathData, QString* error)
{
    const QList<QStringView> words = pathWords(pathData);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill); // outlines of a font: non-zero winding
    for (qsizetype i = 0; i < words.size();) {
        const QStringView word = words[i];
        // Each command must be a single letter, so repeated arguments without a repeated letter
        // fail. For "L 1 2 3 4", the word "3" is read as a command and rejected.
        const int count = word.size() == 1 ? argumentCount(word[0]) : -1;
        if (count < 0) {
            setError(error, QStringLiteral("\"%1\" is not one of the commands M, L, Q, C, Z").arg(word));
            return {};
        }
        // The first word has to be M, so the path starts with a move.
        if (i == 0 && word != u"M") {
            setError(error, QStringLiteral("the path does not start with M"));
            return {};
        }
        // Six is the most any command takes, for C.
        double arguments[6];
        for (int k = 0; k < count; ++k) {
            // Running past the last word counts as a missing number.
            const auto value = i + 1 + k < words.size() ? coordinate(words[i + 1 + k]) : std::nullopt;
            if (!value) {
                setError(error, QStringLiteral("%1 needs %2 numbers").arg(word).arg(count));
                return {};
            }
            arguments[k] = *value;
        }
        addSegment(path, word[0], arguments);
        i += 1 + count;
    }
    // A lone M yields one element; at least a move and one segment are needed.
    if (path.elementCount() < 2) {
        setError(error, QStringLiteral("the path draws nothing"));
        return {};
    }
    return path;
}

StrokeData StrokeData::load(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(error, QStringLiteral("\"%1\" cannot be read: %2").arg(path, file.errorString()));
        return {};
    }
    return parse(file.readAll(), path, error);
}

StrokeData StrokeData::parse(const QByteArray& bytes, const QString& source, QString* error)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    // hasError reports any invalid UTF-8 sequence in the bytes.
    const QString text = utf8(bytes);
    if (utf8.hasError()) {
        setError(error, QStringLiteral("\"%1\" is not UTF-8 text").arg(source));
        return {};
    }
    QList<QStringView> lines = QStringView(text).split(u'\n');
    // Text ending in a newline splits into an empty last piece, which is dropped so it is not read
    // as a bad line. Empty input leaves no lines at all and returns empty data with no error.
    if (lines.back().isEmpty())
        lines.removeLast(); // the last line's own break

    StrokeData data;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString reason;
        auto strokes = strokeLine(lines[i], &reason);
        // The test is >=, so a repeated character is rejected as well as one out of order.
        if (strokes && !data.characters_.empty() && codePoint(data.characters_.back().character) >= codePoint(strokes->character))
            reason = QStringLiteral("\"%1\" is out of code point order").arg(strokes->character);
        if (!reason.isEmpty()) {
            setError(error, QStringLiteral("\"%1\", line %2: %3.").arg(source).arg(i + 1).arg(reason));
            return {};
        }
        // Only reached when strokes holds, because strokeLine always sets a reason when it returns
        // nothing.
        data.characters_.push_back(std::move(*strokes));
    }
    return data;
}

const CharacterStrokes* StrokeData::find(const QString& character) const
{
    // Rejecting other text here keeps codePoint from reading a single unit of a pair, or reading
    // into empty text.
    if (!isOneCharacter(character))
        return nullptr;
    // Compares by code point, the same order parse enforces; the equality test after the search
    // turns a near miss into null.
    const auto found = std::lower_bound(characters_.begin(), characters_.end(), character,
                                        [](const CharacterStrokes& entry, const QString& key) {
                                            return codePoint(entry.character) < codePoint(key);
                                        });
    return found != characters_.end() && found->character == character ? &*found : nullptr;
}

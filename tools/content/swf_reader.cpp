/*
 * Checks a finished movie's bytes against the structure the writer must produce, and summarises
 * them. The header is read, a compressed body is inflated under the header's stated length, and
 * then each tag is walked in turn with its own bounded Reader. MovieWalker keeps the state that is
 * shared across tags: the defined ids and their kinds, the occupied depths, the last defined id
 * and the furthest frame an action goes to. That lets it catch a use before a definition, a clash
 * at a depth, or a sound whose frames cannot hold its samples, at the tag where it happens. Shapes
 * are also traced into filled paths through FillCollector, and every failure throws a FormatError,
 * which readMovie turns into a message.
 */
#include "swf_reader.h"
#include "swf_format.h"

#include <zlib.h>

#include <QHash>
#include <QSet>

#include <vector>

namespace swf {
namespace {

// Movie coordinates are in twentieths of a pixel; dividing by this gives pixels, so 7040 stage
// units are 352 pixels.
constexpr double kTwips = 20;

// Thrown by fail and caught only in readMovie, so a malformed movie ends the whole reading with
// one message.
struct FormatError {
    QString message;
};

[[noreturn]] void fail(const QString& message)
{
    throw FormatError{message};
}

// Bounds-checked reading of a byte range: bits most significant first,
// numbers little-endian. Offsets are reported as bytes of the whole
// uncompressed movie.
class Reader {
public:
    // Reads the bytes from begin up to end; only a reference to bytes is kept, so it must outlive
    // the Reader, and what names the range in every message.
    Reader(const QByteArray& bytes, qsizetype begin, qsizetype end, QString what)
        : m_bytes(bytes), m_pos(begin), m_end(end), m_what(std::move(what))
    {
    }

    // Takes count bits, loading a new byte only when the current one is used up, so successive bit
    // fields pack across byte boundaries; a count of 0 gives 0 and reads nothing.
    quint32 bits(int count)
    {
        quint32 value = 0;
        for (int i = 0; i < count; ++i) {
            if (m_bit == 0) {
                need(1);
                m_current = uchar(m_bytes[m_pos++]);
                m_bit = 8;
            }
            --m_bit;
            value = value << 1 | (m_current >> m_bit & 1);
        }
        return value;
    }
    // Sign-extends a field of count bits: for count 3 and bits 110, (6 ^ 4) − 4 = −2, while 010
    // gives (2 ^ 4) − 4 = 2.
    qint32 signedBits(int count)
    {
        if (count == 0)
            return 0;
        const quint32 value = bits(count);
        const quint32 sign = 1u << (count - 1);
        return qint32((value ^ sign) - sign);
    }
    bool flag() { return bits(1) != 0; }
    // Drops the unread bits of the current byte, so the next read starts on a whole byte.
    void align() { m_bit = 0; }
    // Every byte-sized read aligns first, so a byte field that follows bit fields starts on the
    // next whole byte.
    int u8()
    {
        align();
        need(1);
        return uchar(m_bytes[m_pos++]);
    }
    int u16()
    {
        // The low byte is read in its own statement so that it is surely taken before the high
        // one.
        const int low = u8();
        return low | u8() << 8;
    }
    quint32 u32()
    {
        const quint32 low = quint32(u16());
        return low | quint32(u16()) << 16;
    }
    void skip(qsizetype count)
    {
        align();
        need(count);
        m_pos += count;
    }
    // Skips a zero-terminated string, terminator included; a string with no terminator inside the
    // range fails in need.
    void skipString()
    {
        while (u8() != 0) {
        }
    }
    qsizetype pos() const { return m_pos; }
    qsizetype remaining() const { return m_end - m_pos; }
    const uchar* data() const { return reinterpret_cast<const uchar*>(m_bytes.constData()) + m_pos; }
    const QString& what() const { return m_what; }

private:
    // Every advance goes through here, so no read passes the range's end, which may lie well
    // before the buffer's end.
    void need(qsizetype count)
    {
        if (count > m_end - m_pos)
            fail(QStringLiteral("%1 ends at byte %2 before its fields do").arg(m_what).arg(m_end));
    }

    const QByteArray& m_bytes;
    qsizetype m_pos;
    qsizetype m_end;
    QString m_what;
    quint8 m_current = 0;
    int m_bit = 0;
};

struct Rect {
    qint32 xMin, xMax, yMin, yMax;
};

// A rectangle is a 5-bit field width, then xMin, xMax, yMin and yMax at that width; a width of 14
// is enough for the stage's 7040. The bits left over in the last byte are dropped.
Rect readRect(Reader& in)
{
    const int bits = int(in.bits(5));
    Rect r{in.signedBits(bits), in.signedBits(bits), in.signedBits(bits), in.signedBits(bits)};
    in.align();
    return r;
}

// Read field by field because its length depends on which parts are present, and each optional
// part and the translation carries its own 5-bit width.
void skipMatrix(Reader& in)
{
    for (int part = 0; part < 2; ++part) { // scale, then rotation and skew
        if (in.flag()) {
            const int bits = int(in.bits(5));
            in.signedBits(bits);
            in.signedBits(bits);
        }
    }
    const int bits = int(in.bits(5));
    in.signedBits(bits);
    in.signedBits(bits);
    in.align();
}

// Two flags choose the added and the multiplied terms, four values each, all at one 4-bit width.
void skipColourTransform(Reader& in)
{
    const bool add = in.flag(), multiply = in.flag();
    const int bits = int(in.bits(4));
    for (int i = 0; i < 4 * (add + multiply); ++i)
        in.signedBits(bits);
    in.align();
}

// The bytes of an inflated body, no more than `limit`: more means the
// header's length is wrong, and garbage must not make us allocate what it
// claims.
QByteArray inflated(const QByteArray& compressed, qsizetype limit)
{
    // Fails at once if zlib cannot set up the stream.
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        fail(QStringLiteral("the decompressor could not start"));
    QByteArray out;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.constData()));
    stream.avail_in = uInt(compressed.size());
    int status = Z_OK;
    while (status == Z_OK) {
        // Output grows 64 KiB at a time and is trimmed to what inflate wrote, so it goes past
        // limit by at most one chunk before the loop stops.
        const qsizetype chunk = 1 << 16;
        const qsizetype done = out.size();
        out.resize(done + chunk);
        stream.next_out = reinterpret_cast<Bytef*>(out.data() + done);
        stream.avail_out = uInt(chunk);
        status = inflate(&stream, Z_NO_FLUSH);
        out.resize(done + chunk - qsizetype(stream.avail_out));
        if (out.size() > limit)
            break;
        if (status == Z_BUF_ERROR && stream.avail_in == 0)
            break;
    }
    inflateEnd(&stream);
    // Checked before the status, so an oversized body is always reported as such.
    if (out.size() > limit)
        fail(QStringLiteral("the compressed body holds more than the header's length of %1 bytes").arg(limit + 8));
    // Z_BUF_ERROR after the loop means the input ran out before the stream's end; 8 is added so
    // that positions count from the start of the file.
    if (status != Z_STREAM_END && status != Z_OK)
        fail(status == Z_BUF_ERROR ? QStringLiteral("the compressed body is cut off after %1 bytes").arg(out.size() + 8)
                                   : QStringLiteral("the compressed body is damaged"));
    return out;
}

// The tag's name where the writer makes it, for messages.
QString tagName(int code)
{
    // Only the tags the writer makes get names; any other tag shows as its code, for example "tag
    // 46".
    static const QHash<int, QString> names{
        {End, QStringLiteral("End")},
        {ShowFrame, QStringLiteral("ShowFrame")},
        {SetBackgroundColor, QStringLiteral("SetBackgroundColor")},
        {DoAction, QStringLiteral("DoAction")},
        {DefineSound, QStringLiteral("DefineSound")},
        {StartSound, QStringLiteral("StartSound")},
        {PlaceObject2, QStringLiteral("PlaceObject2")},
        {RemoveObject2, QStringLiteral("RemoveObject2")},
        {DefineShape3, QStringLiteral("DefineShape3")},
        {DefineBitsLossless2, QStringLiteral("DefineBitsLossless2")},
        {FileAttributes, QStringLiteral("FileAttributes")},
    };
    return names.value(code, QStringLiteral("tag %1").arg(code));
}

// The kinds decide which uses fit: bitmaps are taken only by fills and sounds only by StartSound,
// while Shape and Other may both be placed at a depth.
enum class Kind { Shape, Bitmap, Sound, Other };

// A tag's character id, for the tags that define one.
std::optional<Kind> definitionKind(int code)
{
    switch (code) {
    case DefineShape:
    case DefineShape2:
    case DefineShape3:
    case DefineShape4:
    case 46: // morph shapes
    case 84:
        return Kind::Shape;
    case 6: // JPEG bitmaps
    case 21:
    case 35:
    case 90:
    case DefineBitsLossless:
    case DefineBitsLossless2:
        return Kind::Bitmap;
    case DefineSound:
        return Kind::Sound;
    case 7: // buttons
    case 34:
    case 10: // fonts
    case 48:
    case 75:
    case 11: // texts
    case 33:
    case 37:
    case DefineSprite:
    case 60: // video
    case 87: // binary data
        return Kind::Other;
    default:
        return std::nullopt;
    }
}

// One edge in pixels.
struct Segment {
    // from and to are the ends of the edge; control is present only on a quadratic curve.
    QPointF from;
    std::optional<QPointF> control;
    QPointF to;
};

// The filled area of a shape: each run of edges between style changes is
// added as it goes where its fill lies on the right and reversed where it
// lies on the left, so that with the winding rule outer contours fill and
// holes cancel, and an edge with fill on both sides adds nothing. New
// styles start a layer painted over the ones before.
class FillCollector {
public:
    // Edges gather into the current run until a style change flushes it.
    void edge(const Segment& segment) { m_run.push_back(segment); }
    // The run gathered so far belongs to the previous sides, so it is flushed before they change.
    void setSides(bool left, bool right)
    {
        flush();
        m_left = left;
        m_right = right;
    }
    // Starts a fresh path for styles defined later, and keeps an empty path out of the list.
    void newLayer()
    {
        flush();
        if (!m_path.isEmpty())
            m_layers.append(std::exchange(m_path, {}));
    }
    // Flushes the last run and returns the layers in drawing order; a shape with no filled edges
    // gives an empty list.
    QList<QPainterPath> finish()
    {
        newLayer();
        return m_layers;
    }

private:
    void flush()
    {
        if (!m_run.empty()) {
            if (m_right)
                addRun(m_run);
            if (m_left) {
                std::vector<Segment> reversed;
                // Reversing swaps each edge's ends while a curve keeps its control point, which
                // traces the same curve backwards.
                for (auto it = m_run.rbegin(); it != m_run.rend(); ++it)
                    reversed.push_back({it->to, it->control, it->from});
                addRun(reversed);
            }
        }
        m_run.clear();
    }
    void addRun(const std::vector<Segment>& run)
    {
        m_path.setFillRule(Qt::WindingFill);
        // Each run becomes its own subpath, and closeSubpath joins the run's last point back to
        // its first.
        m_path.moveTo(run.front().from);
        for (const Segment& s : run) {
            if (s.control)
                m_path.quadTo(*s.control, s.to);
            else
                m_path.lineTo(s.to);
        }
        m_path.closeSubpath();
    }

    QList<QPainterPath> m_layers;
    QPainterPath m_path;
    std::vector<Segment> m_run;
    bool m_left = false;
    bool m_right = false;
};

// Walks the tags once, filling in the MovieSummary it was given and checking each tag against the
// definitions and placements that came before it.
class MovieWalker {
public:
    explicit MovieWalker(MovieSummary& movie) : m_movie(movie) {}

    // The furthest frame an action goes to, from 0; -1 for none.
    int furthestFrame() const { return m_furthestFrame; }

    // firstTag is the byte just past the header's stage, frame rate and frame count; the walk ends
    // at End, which must be the movie's last tag.
    void walk(const QByteArray& movie, qsizetype firstTag)
    {
        qsizetype at = firstTag;
        for (;;) {
            // The header Reader spans to the movie's end, and each tag body then gets a Reader of
            // exactly its length, so a field that runs past its tag fails there instead of reading
            // into the next tag.
            Reader header(movie, at, movie.size(), QStringLiteral("the movie"));
            if (header.remaining() < 2)
                fail(QStringLiteral("the movie ends at byte %1 without an End tag").arg(at));
            // The code sits in the top ten bits and the length in the low six, so 0x0040 is a
            // ShowFrame with no body; a length of 0x3f means a 32-bit length follows.
            const int codeAndLength = header.u16();
            const int code = codeAndLength >> 6;
            qsizetype length = codeAndLength & 0x3f;
            if (length == 0x3f) {
                if (header.remaining() < 4)
                    fail(QStringLiteral("the movie ends at byte %1 inside a tag header").arg(at));
                length = qsizetype(header.u32());
            }
            const QString what = QStringLiteral("%1 at byte %2").arg(tagName(code)).arg(at);
            if (length > header.remaining())
                fail(QStringLiteral("%1 runs %2 bytes past the end of the movie").arg(what).arg(length - header.remaining()));
            // Every tag is counted, known or not, before its body is read; readSummary then
            // compares the ShowFrame count with the header's frame count.
            ++m_movie.tagCounts[code];
            Reader body(movie, header.pos(), header.pos() + length, what);
            readTag(code, body);
            at = header.pos() + length;
            if (code == End) {
                if (at != movie.size())
                    fail(QStringLiteral("%1 bytes follow the End tag at byte %2").arg(movie.size() - at).arg(at - 2));
                return;
            }
        }
    }

private:
    // A definition tag has its new id read and registered first, so the reader for the rest of the
    // body starts after the id and can file its results under m_currentId; other tags are passed
    // over by their length.
    void readTag(int code, Reader& in)
    {
        if (const std::optional<Kind> kind = definitionKind(code))
            define(quint16(in.u16()), *kind, in);
        switch (code) {
        case DefineShape:
        case DefineShape2:
        case DefineShape3:
        case DefineShape4:
            readShape(code, in);
            break;
        case DefineSound:
            readSound(in);
            break;
        // PlaceObject gives the id before the depth, and reading the id in its own statement keeps
        // that order.
        case PlaceObject: {
            const quint16 id = quint16(in.u16());
            placeAt(in.u16(), id, in);
            break;
        }
        case PlaceObject2:
        case PlaceObject3:
            readPlaceObject(code, in);
            break;
        // RemoveObject names the character and then the depth; only the depth is checked.
        case RemoveObject:
            in.u16();
            removeAt(in.u16(), in);
            break;
        case RemoveObject2:
            removeAt(in.u16(), in);
            break;
        case StartSound:
            use(quint16(in.u16()), Kind::Sound, in);
            break;
        case DoAction:
            readActions(in);
            break;
        default:
            break;
        }
    }

    // The actions walk to their end within the tag; frames gone to are
    // checked against the frame count once it is known.
    void readActions(Reader& in)
    {
        // Each action is a code byte; codes from 0x80 carry a 16-bit length and that many bytes,
        // and a zero code ends the list.
        for (;;) {
            const int code = in.u8();
            if (code == 0)
                break;
            if (code < 0x80)
                continue; // an action without fields
            const int length = in.u16();
            // A two-byte go-to-frame action keeps its frame number, counted from 0, so going to
            // frame 1 needs a movie of at least two frames.
            if (code == 0x81 && length == 2)
                m_furthestFrame = std::max(m_furthestFrame, in.u16());
            else
                in.skip(length);
        }
        // Nothing may follow the end action inside the tag.
        if (in.remaining() != 0)
            fail(QStringLiteral("%1 has %2 bytes after the end of its actions").arg(in.what()).arg(in.remaining()));
    }

    // A second definition of an id fails; the id is recorded in definition order and becomes
    // m_currentId for the readers that follow.
    void define(quint16 id, Kind kind, const Reader& in)
    {
        if (m_kinds.contains(id))
            fail(QStringLiteral("%1 defines character %2 a second time").arg(in.what()).arg(id));
        m_kinds.insert(id, kind);
        m_movie.definedIds.append(id);
        m_currentId = id;
    }

    // The id must already be defined; wanting Shape accepts any placeable kind (Shape or Other),
    // while Bitmap and Sound must match exactly.
    void use(quint16 id, Kind wanted, const Reader& in)
    {
        const auto found = m_kinds.constFind(id);
        if (found == m_kinds.constEnd())
            fail(QStringLiteral("%1 uses character %2 before it is defined").arg(in.what()).arg(id));
        const bool fits = wanted == Kind::Sound ? *found == Kind::Sound
                        : wanted == Kind::Bitmap ? *found == Kind::Bitmap
                                                 : *found != Kind::Sound && *found != Kind::Bitmap;
        if (!fits)
            fail(QStringLiteral("%1 uses character %2, which is of another kind").arg(in.what()).arg(id));
    }

    // Flag 0x01 changes what is at the depth and 0x02 gives a character id; the optional fields
    // are read in their fixed order only to reach the id and the tag's end checks, and anything
    // after the clip depth is not read, since the walk moves on by the tag's length.
    void readPlaceObject(int code, Reader& in)
    {
        const int flags = in.u8();
        int flags2 = 0;
        if (code == PlaceObject3)
            flags2 = in.u8();
        const int depth = in.u16();
        const bool move = flags & 0x01, hasCharacter = flags & 0x02;
        if (code == PlaceObject3 && (flags2 & 0x08 || (flags2 & 0x10 && hasCharacter)))
            in.skipString(); // a class name
        std::optional<quint16> id;
        if (hasCharacter)
            id = quint16(in.u16());
        if (flags & 0x04)
            skipMatrix(in);
        if (flags & 0x08)
            skipColourTransform(in);
        if (flags & 0x10)
            in.u16(); // ratio
        if (flags & 0x20)
            in.skipString(); // name
        if (flags & 0x40)
            in.u16(); // clip depth
        // A change needs something already at the depth, and any new id it gives must be
        // placeable; a new placement needs an id and a free depth; a tag that is neither fails.
        if (move) {
            if (!m_depths.contains(depth))
                fail(QStringLiteral("%1 changes depth %2, where nothing is placed").arg(in.what()).arg(depth));
            if (id)
                use(*id, Kind::Shape, in);
        } else if (id) {
            placeAt(depth, *id, in);
        } else {
            fail(QStringLiteral("%1 places nothing at depth %2").arg(in.what()).arg(depth));
        }
    }

    // The depth must be free, so placing twice at one depth without a removal in between fails.
    void placeAt(int depth, quint16 id, const Reader& in)
    {
        use(id, Kind::Shape, in);
        if (m_depths.contains(depth))
            fail(QStringLiteral("%1 places character %2 at depth %3, which is taken").arg(in.what()).arg(id).arg(depth));
        m_depths.insert(depth);
    }

    // Fails when the depth holds nothing, so each removal pairs with an earlier placement.
    void removeAt(int depth, const Reader& in)
    {
        if (!m_depths.remove(depth))
            fail(QStringLiteral("%1 removes depth %2, where nothing is placed").arg(in.what()).arg(depth));
    }

    void readSound(Reader& in)
    {
        const int format = int(in.bits(4));
        in.bits(4); // rate, size, channels
        const quint32 stated = in.u32();
        // Format 2 is MP3; for any other format the stated sample count is stored without a check.
        if (format != 2) { // only MP3 is counted
            m_movie.soundSamples.insert(m_currentId, stated);
            return;
        }
        // The 16-bit field after the count is taken as the samples to skip; the rest of the tag
        // must be whole MP3 frames, back to back, with nothing left over.
        const int skipped = in.u16();
        quint32 counted = 0;
        while (in.remaining() > 0) {
            const std::optional<Mp3Frame> frame = mp3Frame(in.data(), in.remaining());
            if (!frame || frame->size > in.remaining())
                fail(QStringLiteral("%1 holds no whole MP3 frame at byte %2").arg(in.what()).arg(in.pos()));
            counted += quint32(frame->samples);
            in.skip(frame->size);
        }
        // The frames must hold the stated samples plus the skipped ones, and the stated count must
        // not be zero: ten 576-sample frames hold 5760, so 5000 stated after 500 skipped passes,
        // and 5500 after 500 fails.
        if (quint64(stated) + quint64(skipped) > counted || stated == 0)
            fail(QStringLiteral("%1 says sound %2 has %3 samples after %4 skipped, its MP3 frames hold %5")
                     .arg(in.what())
                     .arg(m_currentId)
                     .arg(stated)
                     .arg(skipped)
                     .arg(counted));
        m_movie.soundSamples.insert(m_currentId, stated);
    }

    // ---- Shapes ----

    struct ShapeVersion {
        // Versions 1 to 4 stand for DefineShape to DefineShape4; from version 3 on, colours carry
        // an alpha byte.
        int version;
        bool rgba() const { return version >= 3; }
    };

    int styleCount(Reader& in, ShapeVersion shape)
    {
        // A count byte of 0xff means a 16-bit count follows, but only from version 2 on; in
        // version 1, 0xff is itself the count.
        const int count = in.u8();
        return count == 0xff && shape.version >= 2 ? in.u16() : count;
    }

    void skipColour(Reader& in, ShapeVersion shape) { in.skip(shape.rgba() ? 4 : 3); }

    void readFillStyle(Reader& in, ShapeVersion shape)
    {
        // Each branch reads exactly its type's fields so the next style starts in the right place:
        // 0x00 is a solid colour, 0x10, 0x12 and 0x13 are gradients with a count of colour stops,
        // and 0x40 to 0x43 are bitmap fills. An unknown type fails because its length is not
        // known.
        const int type = in.u8();
        if (type == 0x00) {
            skipColour(in, shape);
        } else if (type == 0x10 || type == 0x12 || type == 0x13) {
            skipMatrix(in);
            in.bits(4); // spread and interpolation
            const int stops = int(in.bits(4));
            for (int i = 0; i < stops; ++i) {
                in.u8();
                skipColour(in, shape);
            }
            if (type == 0x13)
                in.u16(); // focal point
        } else if (type >= 0x40 && type <= 0x43) {
            const quint16 bitmap = quint16(in.u16());
            // 0xffff names no bitmap and is not checked.
            if (bitmap != 0xffff)
                use(bitmap, Kind::Bitmap, in);
            skipMatrix(in);
        } else {
            fail(QStringLiteral("%1 has a fill of unknown type %2").arg(in.what()).arg(type));
        }
    }

    // Before version 4 a line style is a width and a colour; from version 4, flags decide whether
    // a miter limit follows and whether a fill style takes the colour's place.
    void readLineStyle(Reader& in, ShapeVersion shape)
    {
        in.u16(); // width
        if (shape.version < 4) {
            skipColour(in, shape);
            return;
        }
        in.bits(2); // start cap
        const int join = int(in.bits(2));
        const bool hasFill = in.flag();
        in.bits(11); // scaling, hinting, reserved, no close, end cap
        if (join == 2)
            in.u16(); // miter limit
        if (hasFill)
            readFillStyle(in, shape);
        else
            skipColour(in, shape);
    }

    void readStyles(Reader& in, ShapeVersion shape)
    {
        for (int i = styleCount(in, shape); i > 0; --i)
            readFillStyle(in, shape);
        for (int i = styleCount(in, shape); i > 0; --i)
            readLineStyle(in, shape);
    }

    // Parses the styles only to find the edge records, then traces the edges into fills, which are
    // stored under the shape's id.
    void readShape(int code, Reader& in)
    {
        const ShapeVersion shape{code == DefineShape ? 1 : code == DefineShape2 ? 2 : code == DefineShape3 ? 3 : 4};
        readRect(in);
        if (shape.version == 4) {
            readRect(in); // edge bounds
            in.u8();
        }
        readStyles(in, shape);
        // Style indices in the records are fillBits and lineBits wide, and both widths are read
        // again after a set of new styles.
        int fillBits = int(in.bits(4)), lineBits = int(in.bits(4));
        FillCollector fills;
        QPointF pen;
        // pen, left and right carry over from record to record until a record changes them.
        bool left = false, right = false;
        for (;;) {
            if (in.flag()) {
                pen = readEdge(in, pen, fills);
                continue;
            }
            const int flags = int(in.bits(5));
            if (flags == 0)
                break; // the end of the shape
            // A move gives an absolute position at its own 5-bit width, converted to pixels.
            if (flags & 0x01) {
                const int bits = int(in.bits(5));
                const qint32 x = in.signedBits(bits);
                pen = QPointF(x, in.signedBits(bits)) / kTwips;
            }
            // Only whether a side has a fill style matters, not which one; index 0 means none.
            if (flags & 0x02)
                left = in.bits(fillBits) != 0;
            if (flags & 0x04)
                right = in.bits(fillBits) != 0;
            if (flags & 0x08)
                in.bits(lineBits);
            // New styles start byte-aligned, begin a new layer and bring fresh index widths.
            if (flags & 0x10) {
                if (shape.version < 2)
                    fail(QStringLiteral("%1 has new styles, which its shape version lacks").arg(in.what()));
                in.align();
                fills.newLayer();
                readStyles(in, shape);
                fillBits = int(in.bits(4));
                lineBits = int(in.bits(4));
            }
            // Called after every style change record, so the edges before it are added with the
            // sides that held while they were drawn.
            fills.setSides(left, right);
        }
        m_movie.shapeFills.insert(m_currentId, fills.finish());
    }

    // The pen in pixels: doubles, so that no run of deltas can overflow.
    static QPointF readEdge(Reader& in, QPointF pen, FillCollector& fills)
    {
        // Edge fields use a 4-bit width plus 2, so from 2 to 17 bits. A straight edge has both
        // deltas or, chosen by a second flag, only y or only x.
        const bool straight = in.flag();
        const int bits = int(in.bits(4)) + 2;
        if (straight) {
            QPointF delta;
            if (in.flag()) {
                const qint32 x = in.signedBits(bits);
                delta = QPointF(x, in.signedBits(bits));
            } else if (in.flag()) {
                delta.setY(in.signedBits(bits));
            } else {
                delta.setX(in.signedBits(bits));
            }
            const QPointF to = pen + delta / kTwips;
            fills.edge({pen, std::nullopt, to});
            return to;
        }
        // A curve gives its control point relative to the pen and its anchor relative to the
        // control point.
        const qint32 cx = in.signedBits(bits), cy = in.signedBits(bits);
        const qint32 ax = in.signedBits(bits), ay = in.signedBits(bits);
        const QPointF control = pen + QPointF(cx, cy) / kTwips, anchor = control + QPointF(ax, ay) / kTwips;
        fills.edge({pen, control, anchor});
        return anchor;
    }

    MovieSummary& m_movie;
    // Every id defined so far, with its kind.
    QHash<quint16, Kind> m_kinds;
    // The depths that hold something now.
    QSet<int> m_depths;
    // The id of the latest definition tag, under which readShape and readSound file their results.
    quint16 m_currentId = 0;
    int m_furthestFrame = -1;
};

// Reads the header, inflates a compressed body, walks the tags and then checks the frame totals;
// any FormatError leaves by a throw.
MovieSummary readSummary(const QByteArray& bytes)
{
    MovieSummary movie;
    if (bytes.size() < 8)
        fail(QStringLiteral("the file is too short for a movie header (%1 bytes)").arg(bytes.size()));
    const QByteArray signature = bytes.left(3);
    if (signature != "FWS" && signature != "CWS")
        fail(QStringLiteral("the file does not start as a movie (FWS or CWS)"));
    movie.compressed = signature == "CWS";
    Reader header(bytes, 3, 8, QStringLiteral("the header"));
    movie.version = header.u8();
    // The length counts the whole uncompressed file, header included, so a value below 8 cannot
    // even hold the header.
    const quint32 length = header.u32();
    if (length < 8)
        fail(QStringLiteral("the header's length %1 is shorter than the header").arg(length));

    // Only the body after the 8-byte header is compressed; putting the raw header in front keeps
    // every offset in the messages counted from the file's start, and the limit is the length
    // minus the header.
    const QByteArray whole =
        movie.compressed ? bytes.left(8) + inflated(bytes.mid(8), qsizetype(length) - 8) : bytes;
    // An uncompressed file must match the stated length exactly too, so a stated 1000 bytes with
    // 1020 present fails.
    if (quint32(whole.size()) != length)
        fail(QStringLiteral("the header says %1 bytes, the movie holds %2").arg(length).arg(whole.size()));

    Reader in(whole, 8, whole.size(), QStringLiteral("the header"));
    const Rect stage = readRect(in);
    if (stage.xMax <= stage.xMin || stage.yMax <= stage.yMin)
        fail(QStringLiteral("the stage is empty"));
    movie.stage = QSizeF(stage.xMax - stage.xMin, stage.yMax - stage.yMin) / kTwips;
    // The frame rate is 8.8 fixed point: 20 frames a second is stored as 5120, and 5120 / 256 =
    // 20.
    movie.frameRate = in.u16() / 256.0;
    movie.frameCount = in.u16();

    MovieWalker walker(movie);
    walker.walk(whole, in.pos());
    // Each ShowFrame is one frame, so the count must match the header's, and a go-to-frame to
    // frame n needs more than n frames.
    const int shown = movie.tagCounts.value(ShowFrame);
    if (shown != movie.frameCount)
        fail(QStringLiteral("the header says %1 frames, the movie shows %2").arg(movie.frameCount).arg(shown));
    if (walker.furthestFrame() >= shown)
        fail(QStringLiteral("an action goes to frame %1 (from 0) of a movie of %2").arg(walker.furthestFrame()).arg(shown));
    return movie;
}

} // namespace

// Turns a FormatError into a message beside a default summary; on success the message part is
// default-constructed.
MovieReading readMovie(const QByteArray& bytes)
{
    try {
        return {readSummary(bytes), {}};
    } catch (const FormatError& error) {
        return {{}, error.message};
    }
}

} // namespace swf

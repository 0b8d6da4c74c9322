#pragma once

// A small writer of Flash movies (.swf): shapes, glyph text as shapes,
// lossless bitmaps, MP3 sounds, a display list and frames. Everything is
// given in stage pixels, y down; the movie stores twips (20 a pixel).
// The same calls always give the same bytes.

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QTransform>

#include <optional>
#include <stdexcept>

namespace swf {

// What the writer refuses: a sound it cannot carry, a coordinate out of
// range, too many characters.
class WriteError : public std::runtime_error {
public:
    explicit WriteError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

struct LineStyle {
    double width = 1; // pixels
    QColor colour = Qt::black;
};

// Ids and depths are taken as given; readMovie() checks that each id is
// defined before it is used and each depth is taken before it is changed.
class MovieWriter {
public:
    MovieWriter(QSize stagePixels, double framesPerSecond, QColor background);

    // A shape from a path in stage pixels. Cubic curves become quadratic
    // edges within a small tolerance; the path's fill rule decides which
    // side of each contour is filled, so holes stay holes however the
    // contours wind. Contours that cross each other keep their curves when
    // the winding rule fills their union (strokes laid over each other, all
    // wound the same way); other crossings are resolved into an outline of
    // straight edges. Without a fill only the line is drawn.
    quint16 defineShape(const QPainterPath& path, std::optional<QColor> fill, std::optional<LineStyle> line = {});
    // Text as the glyph outlines of an installed font, so the movie needs
    // no font of its own.
    quint16 defineText(const QString& text, const QFont& font, QColor fill, QPointF baselineOrigin);
    // A lossless bitmap; answers a shape of the bitmap's size, its top left
    // corner at the origin, filled with it.
    quint16 defineBitmap(const QImage& image);
    // MP3 data, 22,050 Hz mono (what the format carries at that rate); its
    // frames are counted from the data. ID3 tags and an encoder's info
    // frame are left out; the encoder's delay and padding, where LAME's
    // info frame gives them, are skipped when it plays.
    quint16 defineSound(const QByteArray& mp3);

    // clipDepth > 0 makes the character a mask for the depths above it up
    // to clipDepth.
    void place(quint16 id, int depth, const QTransform& transform = {}, int clipDepth = 0);
    // Another character at an occupied depth.
    void replace(quint16 id, int depth, const QTransform& transform = {});
    void move(int depth, const QTransform& transform);
    void remove(int depth);
    void startSound(quint16 soundId);
    // When the player reaches the frame being built it goes on at frame
    // `frameIndex` (0 the first) and plays, without showing this frame:
    // after the last frame's showFrame(), a loop that leaves out the frames
    // before `frameIndex` (a sound started in them plays once).
    void goToAndPlay(int frameIndex);
    void showFrame();

    // The whole movie, its body compressed; a last frame is shown when
    // anything came after the last showFrame() (or none was shown).
    QByteArray finish();

private:
    quint16 nextId();
    void addTag(int code, const QByteArray& body);
    void placeObject(bool move, std::optional<quint16> id, int depth, const std::optional<QTransform>& transform,
                     int clipDepth);

    QSize m_stage;
    double m_rate;
    QByteArray m_body;
    int m_frames = 0;
    bool m_pendingFrame = false;
    quint16 m_lastId = 0;
};

} // namespace swf

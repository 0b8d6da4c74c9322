#pragma once

// Reads a Flash movie back the way a player walks it, to check what the
// writer made: the header, every tag up to End, the frames, and that each
// character is defined once and before it is used.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPainterPath>
#include <QSizeF>
#include <QString>

namespace swf {

struct MovieSummary {
    bool compressed = false;
    int version = 0;
    QSizeF stage; // pixels
    double frameRate = 0;
    int frameCount = 0;                    // the header's, equal to the frames shown
    QMap<int, int> tagCounts;              // tag code → how many
    QList<quint16> definedIds;             // in the order they are defined
    QMap<quint16, quint32> soundSamples;   // sound id → samples it plays, within what its MP3 frames hold
    // Shape id → its filled area in pixels, layer by layer (each painted over
    // the ones before): every edge turned to have its fill on the right. A
    // layer whose edges agree on their sides fills the same under either
    // fill rule.
    QMap<quint16, QList<QPainterPath>> shapeFills;
};

struct MovieReading {
    MovieSummary movie;
    QString error; // empty when the movie was read whole

    bool ok() const { return error.isEmpty(); }
};

// Never throws; garbage and cut-off data give an error saying what is wrong
// and at which byte of the uncompressed movie.
MovieReading readMovie(const QByteArray& bytes);

} // namespace swf

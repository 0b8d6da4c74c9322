#pragma once

#include "audio/level_meter.h"

#include <QImage>
#include <QWidget>

// A paint box showing a level strip: its whole picture stretched over the
// whole box, nothing else.
class LevelStrip : public QWidget {
    Q_OBJECT
public:
    LevelStrip(const QString& name, QWidget* parent);

    void setPicture(const QImage& picture);
    // The strip picture of the levels at this box's height.
    void showLevels(const LevelSequence& levels);
    const QImage& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};

// The strip picture of a sequence: one column per word on a yellow ground,
// the left peak reaching up from the middle line and the right one down,
// stripHeight − 5 pixels high.
QImage RenderLevelStrip(const LevelSequence& levels, int stripHeight);

#pragma once

#include <QImage>
#include <QWidget>

// A paint box showing a level strip: its whole picture stretched over the
// whole box, nothing else.
class LevelStrip : public QWidget {
    Q_OBJECT
public:
    LevelStrip(const QString& name, QWidget* parent);

    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};

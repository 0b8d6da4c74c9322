#include "widgets/level_strip.h"

#include <QPainter>

LevelStrip::LevelStrip(const QString& name, QWidget* parent) : QWidget(parent)
{
    setObjectName(name);
}

void LevelStrip::setPicture(const QImage& picture)
{
    picture_ = picture;
    repaint();
}

void LevelStrip::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(rect(), picture_);
}

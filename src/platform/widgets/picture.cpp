/*
 * Paints one stored pixmap, either stretched over the whole widget with smooth scaling or drawn at
 * its own size from the top-left corner. Nothing is painted for a null pixmap, and the background
 * stays translucent.
 */
#include "platform/widgets/picture.h"

#include <QPainter>

Picture::Picture(const QString& name, QWidget* parent, bool stretch) : QWidget(parent), stretch_(stretch)
{
    setObjectName(name);
    setAttribute(Qt::WA_TranslucentBackground);
}

void Picture::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    update();
}

void Picture::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, stretch_);
    if (stretch_)
        painter.drawPixmap(rect(), picture_);
    else
        painter.drawPixmap(0, 0, picture_);
}

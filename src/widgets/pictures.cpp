/*
 * Creates picture controls that show a named bitmap at given bounds, plus a variant that adds a
 * pointing-hand cursor and a tooltip.
 */
#include "widgets/pictures.h"

#include "platform/widgets/picture.h"
#include "widgets/named_bitmaps.h"

Picture* createPicture(const QString& name, const QString& bitmap, QWidget* parent, QRect bounds)
{
    auto* picture = new Picture(name, parent, true);
    picture->setPicture(NamedBitmap(bitmap));
    picture->setGeometry(bounds);
    return picture;
}

Picture* createPictureButton(const QString& name, const QString& bitmap, QWidget* parent, QRect bounds,
                             const QString& tip)
{
    Picture* button = createPicture(name, bitmap, parent, bounds);
    button->setCursor(Qt::PointingHandCursor);
    // With the default empty tip no tooltip appears.
    button->setToolTip(tip);
    return button;
}

/*
 * Turns a picture into a button by swapping its bitmap on mouse move, press and release; each look
 * is fetched through NamedBitmap every time it is shown.
 */
#include "widgets/hover_button.h"

#include "platform/widgets/mouse_events.h"
#include "widgets/named_bitmaps.h"

HoverButton::HoverButton(const QString& name, const Looks& looks, const QString& tip, QWidget* parent)
    : Picture(name, parent), looks_(looks)
{
    showRest();
    // The size comes from the rest bitmap just shown; a null rest bitmap gives an empty button.
    resize(picture().size());
    setCursor(Qt::PointingHandCursor);
    setToolTip(tip);
    MouseEvents* mouse = MouseEvents::of(this);
    connect(mouse, &MouseEvents::moved, this, [this] { showLook(looks_.hover); });
    connect(mouse, &MouseEvents::pressed, this, [this] { showLook(looks_.pressed); });
    // This is connected in the constructor, so it runs before any slot connected later to the same
    // released signal.
    connect(mouse, &MouseEvents::released, this, &HoverButton::showRest);
}

void HoverButton::setLooks(const Looks& looks)
{
    looks_ = looks;
    showRest();
}

void HoverButton::showRest()
{
    showLook(looks_.rest);
}

void HoverButton::showLook(const QString& bitmap)
{
    setPicture(NamedBitmap(bitmap));
}

/*
 * Gives every page the same "page" background bitmap, kept at the back, and calls firstShown once,
 * on the first show event.
 */
#include "widgets/page.h"

#include "platform/widgets/picture.h"
#include "widgets/named_bitmaps.h"

#include <utility>

Page::Page(const QString& caption, const QString& backgroundName, QWidget* parent)
    : QWidget(parent), caption_(caption), background_(new Picture(backgroundName, this, true))
{
    setObjectName(caption);
    // The bitmap is always the one named page; backgroundName only names the control.
    background_->setPicture(NamedBitmap(QStringLiteral("page")));
    background_->lower();
}

void Page::resizeEvent(QResizeEvent*)
{
    background_->resize(width() + 5, height());
}

void Page::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // std::exchange sets the flag and returns its old value, so only the first show reaches
    // firstShown.
    if (!std::exchange(shownBefore_, true))
        firstShown();
}

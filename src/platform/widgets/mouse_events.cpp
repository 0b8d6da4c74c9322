/*
 * Attaches one MouseEvents object to a widget as its direct child. It watches the widget's mouse
 * events and re-emits them as signals without consuming them. of() reuses an existing child
 * watcher, so repeated calls share one set of signals.
 */
#include "platform/widgets/mouse_events.h"

#include <QMouseEvent>
#include <QWidget>

MouseEvents* MouseEvents::of(QWidget* widget)
{
    if (auto* existing = widget->findChild<MouseEvents*>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new MouseEvents(widget);
}

MouseEvents::MouseEvents(QWidget* widget) : QObject(widget), widget_(widget)
{
    // Mouse tracking makes moved fire even when no button is held.
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
}

bool MouseEvents::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != widget_)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        emit pressed(mouse->button(), mouse->position().toPoint());
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint position = mouse->position().toPoint();
        emit released(mouse->button(), position);
        // A click is any left-button release inside the widget's rectangle; where the press
        // happened is not checked.
        if (mouse->button() == Qt::LeftButton && widget_->rect().contains(position))
            emit clicked();
        break;
    }
    case QEvent::MouseButtonDblClick:
        emit doubleClicked();
        break;
    case QEvent::MouseMove:
        emit moved(static_cast<QMouseEvent*>(event)->position().toPoint());
        break;
    default:
        break;
    }
    // Returning false lets the widget still handle every event itself.
    return false;
}

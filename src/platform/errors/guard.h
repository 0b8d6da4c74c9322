#pragma once

#include "platform/dialogs/message_box.h"
#include "platform/errors/app_error.h"

#include <QWidget>
#include <exception>
#include <utility>

// Runs a handler; an error it raises is shown in the standard error box and
// its remaining steps are skipped. Exceptions never cross the event loop.
template <typename Handler>
bool runGuarded(QWidget* owner, Handler&& handler)
{
    try {
        std::forward<Handler>(handler)();
        return true;
    } catch (const std::exception& error) {
        showErrorBox(owner, QString::fromStdString(error.what()));
    }
    return false;
}

// The form used where handlers are connected: connect(sender, signal, guarded(this, ...)).
template <typename Handler>
auto guarded(QWidget* owner, Handler handler)
{
    return [owner, handler = std::move(handler)](auto&&...) { runGuarded(owner, handler); };
}

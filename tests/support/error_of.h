#pragma once

#include "platform/errors/app_error.h"

#include <QString>

// The message of the AppError a call raises, or an empty text when it
// raises none.
template <typename Call>
QString errorOf(Call&& call)
{
    try {
        call();
    } catch (const AppError& error) {
        return error.message();
    }
    return {};
}

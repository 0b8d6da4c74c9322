#include "platform/errors/app_error.h"

AppError fileOpenError(const QString& path, const QString& reason)
{
    return AppError(QStringLiteral("Cannot open file \"%1\". %2").arg(path, reason));
}

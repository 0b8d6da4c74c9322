#pragma once

#include <QString>
#include <stdexcept>

// An error a handler may raise; the guard shows its message in the standard
// error box and the program goes on.
class AppError : public std::runtime_error {
public:
    explicit AppError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// The error raised when a file cannot be opened; the message names the file.
AppError fileOpenError(const QString& path, const QString& reason);

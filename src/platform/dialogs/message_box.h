#pragma once

#include <QString>

class QWidget;

// Message boxes worded and shaped exactly as the caller asks.
bool askYesNo(QWidget* owner, const QString& caption, const QString& text);
void showPlainMessage(QWidget* owner, const QString& text);
void showErrorBox(QWidget* owner, const QString& message);

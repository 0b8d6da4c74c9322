#pragma once

#include <QString>

class QPlainTextEdit;

// A memo's text as the program handles it: every line break as CR LF.
QString memoText(const QPlainTextEdit* memo);

// Replaces a memo's text; CR LF, LF and CR all break lines.
void setMemoText(QPlainTextEdit* memo, const QString& text);

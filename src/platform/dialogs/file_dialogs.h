#pragma once

#include <QString>

class QWidget;

// The open and save dialogs, without a file-type filter unless one is given
// ("*.bmp"). Each answers the path the learner gave, or an empty text when
// the learner cancelled. The open dialog takes any name, as typed: a file
// that cannot be read is the caller's to report. The save dialog replaces a
// file without asking and adds no extension to the name.
QString runOpenDialog(QWidget* owner);
QString runSaveDialog(QWidget* owner, const QString& nameFilter = {});

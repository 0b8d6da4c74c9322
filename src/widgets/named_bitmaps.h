#pragma once

#include <QPixmap>
#include <QString>
#include <QStringList>

// Pictures of the menu, frame and windows, looked up by name without regard
// to case ("ZDH2" and "zdh2" are one picture). Each name is a drawing of the
// artwork catalogue, optionally recoloured; a name the catalogue lacks gives
// a null pixmap (the artwork test makes that a build failure).
QPixmap NamedBitmap(const QString& name);

// Every name the catalogue knows, in lower case.
QStringList namedBitmapNames();

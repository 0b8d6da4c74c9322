#pragma once

#include <QFont>
#include <QString>

// Maps the families the windows were designed with to the fonts installed
// here: "MS Song" to Noto Serif CJK SC, "Times New Roman" to Liberation
// Serif, "Arial" to Liberation Sans. Run once at start-up.
void installFontSubstitutions();

// A font of a designed family at a designed pixel size.
QFont designFont(const QString& family, int pixelSize, bool bold = false);

// A font of a designed family at a designed point size.
QFont designPointFont(const QString& family, int pointSize);

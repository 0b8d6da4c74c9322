#pragma once

#include <QString>

// Plays AppDir + relativePath as the click of a menu header or entry,
// asynchronously; a click still sounding is cut off. It never touches the
// model recording's channel.
void ClickSound(const QString& relativePath);

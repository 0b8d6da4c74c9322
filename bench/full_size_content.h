#pragma once

#include <QString>

// Writes a program folder with content tables of full size (about 1 MB
// each) and the course's language files.
void writeFullSizeContent(const QString& folder);

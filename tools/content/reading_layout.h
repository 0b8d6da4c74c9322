#pragma once

#include "reading_sources.h"

#include <QString>

// The texts of the poems file and the jokes file: each text behind its key,
// padded with line breaks so that it starts exactly where the page looks
// for it, one line break after it, and after the last text the key of the
// next number. Raises an error when a text would not be found by its key:
// the key occurs earlier in the file, or the text is too long for the
// window the page searches.
QString poemsFileText(const QList<ReadingRecord>& poems);
QString jokesFileText(const QList<ReadingRecord>& jokes);

#pragma once

#include <QString>

// The six content tables, each the whole text of one file, kept for the
// program's life once read. A missing table is empty.
struct ContentStrings {
    QString PinyinTable;
    QString WordTable;
    QString CharacterNotes;
    QString HskTable;
    QString CommonCharacters;
    QString CharacterReadings;
};

// The process's tables, read first if start-up left that to their first use.
ContentStrings& contentStrings();

// Loads the six tables from AppDir in their start-up order.
void LoadContentStrings();

// Start-up: the tables are read from AppDir on their next use, so that the
// first screen, which shows none of them, does not wait for them.
void LoadContentStringsOnFirstUse();

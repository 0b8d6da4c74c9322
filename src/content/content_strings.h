#pragma once

#include <QString>

// The six content tables, each the whole text of one file, loaded once at
// start-up and kept for the program's life. A missing table is empty.
struct ContentStrings {
    QString PinyinTable;
    QString WordTable;
    QString CharacterNotes;
    QString HskTable;
    QString CommonCharacters;
    QString CharacterReadings;
};

// The process's tables.
ContentStrings& contentStrings();

// Loads the six tables from AppDir in their start-up order.
void LoadContentStrings();

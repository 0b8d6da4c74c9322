#pragma once

#include <QList>
#include <QString>

// Reading the pronunciation notes: sections that start with "|" + key and
// run to the next "|", a description and an optional example list
// "[word+pinyin,word+pinyin,…]" with the pinyin's syllables joined by "_".

// The text shown for a key: everything after the first "|" + key's "|" up
// to the next "|" (so it begins with the key itself); empty when the key
// does not occur.
QString noteSection(const QString& notes, const QString& key);

struct ExampleWord {
    QString word;   // the first two characters of the entry
    QString pinyin; // the rest, syllables separated by blanks
};

struct SectionContent {
    QString description;
    QList<ExampleWord> examples;
};

// Splits a section's text at its example list, when "[" stands at its second
// character or later; otherwise the whole text is the description.
SectionContent splitSection(const QString& section);

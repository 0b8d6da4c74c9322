#pragma once

#include <QString>
#include <QStringList>

// The reading corner's texts built into the program, written at build time
// from the same sources as the content pack's reading files: entry i of a
// list belongs to text i of its file.

// The idiom stories' titles, in the order of data\cygs\0.txt, 1.txt, …
const QStringList& idiomTitles();
// "(poet)title" of each poem, in the order of the keys in data\Poems\poems.txt.
const QStringList& poemTitles();
// The jokes' titles, in the order of the keys [0], [1], … in data\xiaohua\joke.txt.
const QStringList& jokeTitles();
// The tongue twisters shown until data\cygs\rkl.txt replaces them.
const QString& builtInTongueTwisters();
// The first idiom story, which the page shows before anything is chosen.
const QString& designedIdiomStory();

#pragma once

#include <QString>

// Finding a poem in the poems file and a joke in the jokes file. Both files
// mark each text with a key in front of it and end with one more key after
// the last text.

// Where a text starts, counted from the start of its key, and how much of
// the file after that start is searched for the next key.
inline constexpr int PoemTextOffset = 4;
inline constexpr int JokeTextOffset = 5;
inline constexpr int MarkedTextWindow = 4000;

// The key of poem n (n counted from 1): "001" … "009", then "10", "11", …
QString poemKey(int n);
// The key of joke i (i counted from 0): "[0]", "[1]", …
QString jokeKey(int i);

// The text of the poem at list index i: from 4 code units after its key to
// 2 code units before the next poem's key. Empty when the key is missing or
// the next key is not within the 4000 code units that follow the start.
QString poemText(const QString& poems, int index);

// The text of the joke at list index i: from 5 code units after its key to
// 2 code units before the next "[". Empty like a poem's.
QString jokeText(const QString& jokes, int index);
